/*
 * Keeps files and folders in memory and installs them, with a fake device and preference writer,
 * as the platform for a test. File operations first pass through one shared step counter, which
 * decides whether the call fails before any state is touched. Those that succeed in changing
 * something then append a line to a log, so a test can compare the order of changes. The fixture
 * installs the fakes before the world starts and removes them after it has stopped.
 */
#include "tests/framework/FakePlatform.h"

#include "engine/platform/Application.h"

namespace Testing
{
bool FakeFiles::Fails()
{
    ++steps;
    // Healing does not reset the counter, so a later failAt must allow for the calls already made.
    // With failAt 3, call 3 fails alone; with crash set, 4 and onwards fail as well.
    if (failAt > 0 && (steps == failAt || (crash && steps > failAt)))
        return true;
    return false;
}

// "/data/save" gives "/data"; both "/data" and a name with no slash give an empty string, which
// ends the walk in CreateDirectory.
std::string FakeFiles::FolderOf(const std::string& path)
{
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool FakeFiles::Exists(const std::string& path)
{
    if (Fails())
        return false;
    return files.contains(path) || folders.contains(path);
}

std::optional<std::string> FakeFiles::Read(const std::string& path)
{
    if (Fails() || unreadable.contains(path))
        return std::nullopt;
    auto found = files.find(path);
    if (found == files.end())
        return std::nullopt;
    return found->second;
}

bool FakeFiles::WriteAtomic(const std::string& path, const std::string& content)
{
    // A failed atomic write leaves the old file as it was.
    if (Fails() || !folders.contains(FolderOf(path)))
        return false;
    files[path] = content;
    // Replacing the content also makes an unreadable file readable again.
    unreadable.erase(path);
    changes.push_back("write " + path);
    return true;
}

bool FakeFiles::Move(const std::string& from, const std::string& to)
{
    if (Fails() || !files.contains(from) || !folders.contains(FolderOf(to)))
        return false;
    files[to] = files[from];
    files.erase(from);
    changes.push_back("move " + from + " " + to);
    return true;
}

bool FakeFiles::Delete(const std::string& path)
{
    // The erase sits in the condition, after the step check, so a scheduled failure leaves the
    // file in place.
    if (Fails() || files.erase(path) == 0)
        return false;
    changes.push_back("delete " + path);
    return true;
}

bool FakeFiles::CreateDirectory(const std::string& path)
{
    if (Fails())
        return false;
    // Parents are added too: "/data/a/b" also creates "/data/a" and "/data".
    for (auto folder = path; !folder.empty(); folder = FolderOf(folder))
        folders.insert(folder);
    changes.push_back("folder " + path);
    return true;
}

std::optional<std::vector<Engine::FolderEntry>> FakeFiles::List(const std::string& folder)
{
    if (Fails() || !folders.contains(folder))
        return std::nullopt;
    std::vector<Engine::FolderEntry> listed;
    // Only direct children are listed: folders first, then files, each in path order, with names
    // cut after the slash.
    for (auto& each : folders)
        if (each != folder && FolderOf(each) == folder)
            listed.push_back({each.substr(folder.size() + 1), true, 0});
    for (auto& [path, content] : files)
        if (FolderOf(path) == folder)
            listed.push_back({path.substr(folder.size() + 1), false, content.size()});
    return listed;
}

std::optional<std::uint64_t> FakeFiles::FileSize(const std::string& path)
{
    if (Fails())
        return std::nullopt;
    auto found = files.find(path);
    if (found == files.end())
        return std::nullopt;
    return found->second.size();
}

bool FakeFiles::DeleteFolder(const std::string& path)
{
    if (Fails() || !folders.contains(path))
        return false;
    // The added slash keeps "/data2" from counting as content of "/data".
    auto inside = [&](const std::string& other) { return other.size() > path.size() && other.starts_with(path + "/"); };
    for (auto& each : folders)
        if (inside(each))
            return false;
    for (auto& [file, content] : files)
        if (inside(file))
            return false;
    folders.erase(path);
    changes.push_back("remove folder " + path);
    return true;
}

void FrameworkTest::SetUp()
{
    // Inserted directly, so it uses no step and leaves no entry in the log.
    files.folders.insert("/data");
    Engine::Platform::Services services;
    services.files = &files;
    services.device = &device;
    services.preferences = &preferenceWriter;
    services.dataPath = "/data";
    Engine::Platform::Install(services);
    WorldTest::SetUp();
}

void FrameworkTest::TearDown()
{
    WorldTest::TearDown();
    Engine::Application::SetIsEditor(false);
    // The installed services point at members of this fixture, so they must be dropped before it
    // is destroyed.
    Engine::Platform::Install({});
}
}
