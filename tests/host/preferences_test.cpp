// The preferences file under bad conditions: a file that does not parse is set aside and the
// defaults apply; a folder that cannot be written is reported once and written when it can be.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "host/common/LocalFiles.h"
#include "host/common/PreferenceWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <unistd.h>

namespace
{
// Files that refuse to be written while `broken` is set.
class FlakyFiles : public Host::LocalFiles
{
public:
    FlakyFiles() : LocalFiles(false) {}
    bool broken = false;
    bool WriteAtomic(const std::string& path, const std::string& content) override
    {
        // While broken is set the base class is not called, so the disk stays untouched and the
        // caller is told of the failure.
        return !broken && LocalFiles::WriteAtomic(path, content);
    }
};

struct Folder
{
    // Each test its own folder: the tests run side by side.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        (std::string("korvane-preferences-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
         std::to_string(::getpid()));
    Folder()
    {
        // Clears whatever an earlier run with the same test name and process number left behind,
        // so each test starts from an empty folder.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

std::string Read(const std::filesystem::path& path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}
}

TEST(PreferencesFile, AFileThatDoesNotParseIsSetAsideAndTheDefaultsApply)
{
    Folder folder;
    // The text ends after a comma with no closing brace, so it is not valid JSON. The unnamed
    // stream closes at the end of the statement, which puts the whole text on disk before the
    // world begins.
    std::ofstream(folder.path / "preferences.json") << "{\"LIVES_COUNT\": 3,";
    FlakyFiles files;
    Host::DirectPreferenceWriter writer(files);
    // The platform is given the addresses of locals, so files and writer must live until the empty
    // Install at the end of the test.
    Engine::Platform::Install({&files, nullptr, nullptr, nullptr, &writer, nullptr, nullptr, folder.path.string(), ""});
    std::vector<std::string> warnings;
    // The lambda writes to warnings by reference, so the sink has to be removed before that vector
    // goes out of scope.
    int sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Warning)
            warnings.emplace_back(line);
    });
    Engine::World::Begin();
    // Getting 5 and not 3 shows that nothing is salvaged from the readable part of the broken
    // file.
    EXPECT_EQ(Engine::Preferences::GetInt("LIVES_COUNT", 5), 5);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder.path / "preferences.json.unreadable-1"));
    EXPECT_EQ(Read(folder.path / "preferences.json.unreadable-1"), "{\"LIVES_COUNT\": 3,") << "kept as it was";
    Engine::Preferences::SetInt("LIVES_COUNT", 4);
    Engine::Preferences::Save();
    Engine::World::Current().RunFrame(0.016f);
    // Looked at only after Save and a frame have run. The search is for the one entry, so the rest
    // of the file's layout does not matter.
    EXPECT_NE(Read(folder.path / "preferences.json").find("\"LIVES_COUNT\": 4"), std::string::npos);
    Engine::World::End();
    Engine::Log::RemoveSink(sink);
    Engine::Platform::Install({});
}

TEST(PreferencesFile, AFolderThatCannotBeWrittenIsWrittenWhenItCanBeAgain)
{
    Folder folder;
    FlakyFiles files;
    files.broken = true;
    Host::DirectPreferenceWriter writer(files);
    Engine::Platform::Install({&files, nullptr, nullptr, nullptr, &writer, nullptr, nullptr, folder.path.string(), ""});
    Engine::World::Begin();
    // Two failed saves in a row, so the later recovery is tested after repeated failure and not
    // just one.
    for (int lives : {4, 3})
    {
        Engine::Preferences::SetInt("LIVES_COUNT", lives);
        Engine::Preferences::Save();
        Engine::World::Current().RunFrame(0.016f);
    }
    EXPECT_FALSE(writer.LastWriteSucceeded());
    EXPECT_FALSE(std::filesystem::exists(folder.path / "preferences.json"));
    files.broken = false;
    // 2 differs from the 4 and 3 that failed to reach the disk, so finding it in the file proves
    // that this last save was the one written.
    Engine::Preferences::SetInt("LIVES_COUNT", 2);
    Engine::Preferences::Save();
    Engine::World::Current().RunFrame(0.016f);
    EXPECT_TRUE(writer.LastWriteSucceeded());
    EXPECT_NE(Read(folder.path / "preferences.json").find("\"LIVES_COUNT\": 2"), std::string::npos);
    Engine::World::End();
    Engine::Platform::Install({});
}
