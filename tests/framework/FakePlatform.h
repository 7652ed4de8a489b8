// A machine for the framework's tests: a file system held in a map that can be told to fail at a
// given step (once, or from then on, as a power cut would), a device whose identifier, network and
// addresses the test sets, and a preference writer that keeps what it is given.
#pragma once

#include "engine/platform/Platform.h"
#include "tests/support/GameTest.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Testing
{
class FakeFiles : public Engine::IFileSystem
{
public:
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    // Present but refusing to be read.
    std::set<std::string> unreadable;

    // Every call is a step, counted from 1. The step `failAt` fails; with `crash` every later
    // one fails too. 0 fails nothing.
    int steps = 0;
    int failAt = 0;
    bool crash = false;
    // The calls that changed something, as "write <path>", "move <from> <to>", "delete <path>",
    // "folder <path>", "remove folder <path>".
    std::vector<std::string> changes;

    void Heal()
    {
        failAt = 0;
        crash = false;
    }

    bool Exists(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;
    bool WriteAtomic(const std::string& path, const std::string& content) override;
    bool Move(const std::string& from, const std::string& to) override;
    bool Delete(const std::string& path) override;
    bool CreateDirectory(const std::string& path) override;
    std::optional<std::vector<Engine::FolderEntry>> List(const std::string& folder) override;
    std::optional<std::uint64_t> FileSize(const std::string& path) override;
    bool DeleteFolder(const std::string& path) override;

private:
    bool Fails();
    static std::string FolderOf(const std::string& path);
};

class FakeDevice : public Engine::IDevice
{
public:
    std::string id = "a3f1-device";
    Engine::NetworkReachability reachability = Engine::NetworkReachability::NotReachable;
    std::vector<std::string> addresses;
    bool androidRuntime = false;
    std::vector<std::string> activities;
    std::vector<std::string> openedUrls;
    int identifierReads = 0;

    // The device's language code ("en", "ja", "pt", "zh-Hans", "zh-Hant").
    std::string language = "en";

    std::string SystemLanguage() override { return language; }
    std::string DeviceUniqueIdentifier() override
    {
        ++identifierReads;
        return id;
    }
    Engine::NetworkReachability InternetReachability() override { return reachability; }
    std::vector<std::string> LocalAddresses() override { return addresses; }
    bool OpenUrl(const std::string& url) override
    {
        openedUrls.push_back(url);
        return true;
    }
    bool StartAndroidActivity(const std::string& action) override
    {
        activities.push_back(action);
        return androidRuntime;
    }
};

class FakePreferenceWriter : public Engine::IPreferenceWriter
{
public:
    std::vector<std::string> writes;
    void Write(const std::string&, std::string content) override { writes.push_back(std::move(content)); }
    void WaitIdle() override {}
    bool LastWriteSucceeded() override { return true; }
};

// A fresh run on the fake machine, with the data folder "/data".
class FrameworkTest : public WorldTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    FakeFiles files;
    FakeDevice device;
    FakePreferenceWriter preferenceWriter;
};
}
