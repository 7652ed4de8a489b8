/*
 * Keeps two maps by name, in a world system while a world exists and in a static otherwise, and
 * chooses between them at each access. Values set before a world exists are therefore not seen
 * inside it, and a reference from Floats or Textures belongs to the store that was current at the
 * call.
 */
#include "engine/render/ShaderGlobals.h"

#include "engine/core/World.h"

namespace Engine::ShaderGlobals
{
namespace
{
struct Values
{
    std::map<std::string, float> floats;
    std::map<std::string, std::shared_ptr<const Engine::Texture>> textures;
};

class GlobalsOfTheRun : public WorldSystem
{
public:
    Values values;
};

Values& Current()
{
    if (World::Exists())
        return World::Current().System<GlobalsOfTheRun>().values;
    static Values outside;
    return outside;
}
}

void SetFloat(const std::string& name, float value)
{
    Current().floats[name] = value;
}

void SetTexture(const std::string& name, std::shared_ptr<const Engine::Texture> texture)
{
    Current().textures[name] = std::move(texture);
}

std::optional<float> Float(const std::string& name)
{
    const auto& floats = Current().floats;
    auto found = floats.find(name);
    if (found == floats.end())
        return std::nullopt;
    return found->second;
}

std::shared_ptr<const Engine::Texture> Texture(const std::string& name)
{
    const auto& textures = Current().textures;
    auto found = textures.find(name);
    // A name set to null and one never set look the same here.
    return found == textures.end() ? nullptr : found->second;
}

const std::map<std::string, float>& Floats()
{
    return Current().floats;
}

const std::map<std::string, std::shared_ptr<const Engine::Texture>>& Textures()
{
    return Current().textures;
}

void Clear()
{
    Current() = Values{};
}
}
