/*
 * Holds templates and maker functions in one process-wide set of maps, filled by the register
 * calls and searched by the load calls. Registering the same key again replaces what it held. An
 * asynchronous load only queues a request, which a world system later fulfils through the blocking
 * Load. The Assets functions stand apart: they go to files under the platform's assets path.
 */
#include "engine/storage/Resources.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

#include <map>
#include <stdexcept>

namespace Engine
{
namespace
{
struct Folder
{
    std::map<std::string, Template> templates;
    std::map<std::string, std::function<std::string()>> texts;
    std::map<std::pair<std::string, std::type_index>, std::function<std::shared_ptr<const void>()>> assets;
};

Folder& Shared()
{
    static Folder folder;
    return folder;
}

// Completes asynchronous loads at the end of the frame after the request.
class AsyncLoads : public WorldSystem
{
public:
    struct Pending
    {
        std::shared_ptr<Resources::Request> request;
        std::string path;
        int dueFrame;
    };
    std::vector<Pending> pending;

    void OnEndOfFrame() override
    {
        auto frame = Time::FrameCount();
        std::erase_if(pending, [&](Pending& each) {
            if (each.dueFrame > frame)
                return false;
            // A path with nothing registered still finishes: isDone becomes true with a null
            // asset, so a caller must check both.
            each.request->asset = Resources::Load(each.path);
            each.request->isDone = true;
            return true;
        });
    }
};
}

namespace Resources
{
void Register(const std::string& path, Template build)
{
    Shared().templates[path] = std::move(build);
}

void RegisterText(const std::string& path, std::function<std::string()> text)
{
    Shared().texts[path] = std::move(text);
}

const Template* Load(const std::string& path)
{
    auto& templates = Shared().templates;
    auto found = templates.find(path);
    // Points into the map itself. Map nodes do not move, so the pointer outlives later
    // registrations, though registering the same path again changes the template behind it.
    return found == templates.end() ? nullptr : &found->second;
}

std::optional<std::string> LoadText(const std::string& path)
{
    auto& texts = Shared().texts;
    auto found = texts.find(path);
    if (found == texts.end())
        return std::nullopt;
    return found->second();
}

void Detail::RegisterAsset(const std::string& path, std::type_index type,
                           std::function<std::shared_ptr<const void>()> make)
{
    Shared().assets.insert_or_assign({path, type}, std::move(make));
}

std::shared_ptr<const void> Detail::LoadAsset(const std::string& path, std::type_index type)
{
    auto& assets = Shared().assets;
    // The type is half of the key, so one path may hold assets of several types, and asking with
    // another type finds nothing.
    auto found = assets.find({path, type});
    return found == assets.end() ? nullptr : found->second();
}

std::shared_ptr<Request> LoadAsync(const std::string& path)
{
    auto request = std::make_shared<Request>();
    // A request made in frame 10 is due at 11, so an end-of-frame pass that still counts 10 leaves
    // it queued.
    World::Current().System<AsyncLoads>().pending.push_back({request, path, Time::FrameCount() + 1});
    return request;
}
}

namespace Assets
{
std::string FullPath(const std::string& relativePath)
{
    return Platform::Current().assetsPath + "/" + relativePath;
}

std::string ReadText(const std::string& relativePath)
{
    auto text = Platform::Files().Read(FullPath(relativePath));
    if (!text)
        throw std::runtime_error("the asset " + relativePath + " is missing from " + Platform::Current().assetsPath);
    return *text;
}
}
}
