// The log front end's decoration and its build switch, the integer-keyed event bus, and the file
// helpers on the fake disk.
#include "framework/core/EventManager.h"
#include "framework/core/FileUtils.h"
#include "framework/core/Logger.h"

#include "engine/core/World.h"
#include "framework/core/ColorHelper.h"
#include "host/common/LocalFiles.h"
#include "tests/framework/FakePlatform.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

using namespace Engine;
namespace Logger = Marrowkit::Logger;
namespace EventManager = Marrowkit::EventManager;
namespace FileUtils = Marrowkit::FileUtils;

namespace
{
// Runs the log front end, the event bus and the file helpers, and captures what they do where a
// test can read it: in a log sink, in the lists the handlers fill, or on the fake disk. Handlers
// receive a base pointer and cast it to Payload, so an event raised here must carry that type. The
// last test does without this fixture, installs real file services itself and has to take them out
// again.
class Framework : public Testing::FrameworkTest
{
};

// The cast back from BaseEventData is a static_cast with no check at run time, so sender and
// handler must agree on this type by event number.
struct Payload : Marrowkit::BaseEventData
{
    explicit Payload(int value) : value(value) {}
    int value;
};

// Outlives the single test, so a test clears it before it counts on the contents.
std::vector<int> heard;
// Records -1 for an event without data, which keeps such a call distinguishable from no call at
// all.
void Hear(Marrowkit::BaseEventData* data)
{
    heard.push_back(data ? static_cast<Payload*>(data)->value : -1);
}
// Doubles the value so that the list shows which handler ran and in what order. It reads the data
// unconditionally and must not be registered for events raised with null.
void HearTwice(Marrowkit::BaseEventData* data)
{
    heard.push_back(2 * static_cast<Payload*>(data)->value);
}

class Listener : public Component
{
public:
    // Static, so it can still be read once the component that would have been called is freed.
    static inline int calls = 0;
    // Kept per component, to show which of two listeners an event reached.
    std::vector<int> got;
    void OnEvent(Marrowkit::BaseEventData* data)
    {
        ++calls;
        got.push_back(static_cast<Payload*>(data)->value);
    }
};
}

TEST_F(Framework, MessagesGetTheirContextAndColour)
{
    auto player = SceneObject::Create("Player");
    auto& component = player->AddComponent<Listener>();
    // The context goes in front of the text first and the colour tag then encloses both.
    EXPECT_EQ(Logger::FormatMessage("hello", player.Get(), Marrowkit::ColorHelper::Red),
              "<color=#FF0000>[Player] hello</color>");
    EXPECT_EQ(Logger::FormatMessage("hello", &component), "[Player] hello") << "a component goes by its object";
    EXPECT_EQ(Logger::FormatMessage(std::string("hello")), "hello");
    EXPECT_EQ(Logger::FormatMessage(42, nullptr, Marrowkit::ColorHelper::Lime), "<color=#00FF00>42</color>");
    // A literal null message gives an empty text without any decoration, whereas a null character
    // pointer, below, counts as empty text and keeps its context.
    EXPECT_EQ(Logger::FormatMessage(nullptr, player.Get(), Marrowkit::ColorHelper::Red), "");
    const char* missing = nullptr;
    EXPECT_EQ(Logger::FormatMessage(missing, player.Get()), "[Player] ");
}

TEST_F(Framework, TheLogWritesOnlyInBuildsThatAskForIt)
{
    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so it has to be removed before the test ends.
    int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto ship = SceneObject::Create("Ship");
    Logger::Log("afloat", ship.Get());
    Logger::LogWarning("listing");
#ifdef ENABLE_LOG
    // The error is announced before it is logged, and just in builds where it will really be
    // written.
    ExpectError("[Ship] sunk");
#endif
    Logger::LogError("sunk", ship.Get());
    // A failed condition leaves no line in either build, as the exact list below confirms.
    Logger::LogAssert(false, "never checked");
    Log::RemoveSink(sink);
#ifdef ENABLE_LOG
    EXPECT_EQ(lines, (std::vector<std::string>{"[Ship] afloat", "listing", "[Ship] sunk"}));
#else
    EXPECT_TRUE(lines.empty());
#endif
}

TEST_F(Framework, TheEventBusCallsEachRegistrationInOrder)
{
    heard.clear();
    Payload five(5);
    EventManager::TriggerEvent(1, &five);
    EXPECT_TRUE(heard.empty()) << "nobody registered";

    EventManager::Register(1, Hear);
    EventManager::Register(1, HearTwice);
    // The same handler may be registered twice and is then called twice.
    EventManager::Register(1, Hear);
    EventManager::TriggerEvent(1, &five);
    EXPECT_EQ(heard, (std::vector<int>{5, 10, 5}));

    heard.clear();
    // One call removes one registration, and it is the last: 5, 10 remains, where removing the
    // first would have left 10, 5.
    EventManager::Unregister(1, Hear);
    EventManager::TriggerEvent(1, &five);
    EXPECT_EQ(heard, (std::vector<int>{5, 10})) << "one registration of it is left";
    EventManager::TriggerEvent(2, &five);
    EXPECT_EQ(heard.size(), 2u) << "another identifier has nobody";

    heard.clear();
    EventManager::ClearEvent(1);
    EventManager::TriggerEvent(1, &five);
    EXPECT_TRUE(heard.empty());
    EventManager::Register(1, Hear);
    // Null data is passed on to the handler; it does not suppress the call.
    EventManager::TriggerEvent(1, nullptr);
    EXPECT_EQ(heard, (std::vector<int>{-1}));
}

TEST_F(Framework, AHandlerOnAComponentIsToldApartAndSkippedOnceTheComponentIsGone)
{
    auto one = SceneObject::Create("One");
    auto two = SceneObject::Create("Two");
    auto& first = one->AddComponent<Listener>();
    auto& second = two->AddComponent<Listener>();
    EventManager::Register(3, {&first, &Listener::OnEvent});
    EventManager::Register(3, {&second, &Listener::OnEvent});
    // A handler built afresh from the same component and method equals the registered one. The
    // component is part of the comparison, so the second listener stays.
    EventManager::Unregister(3, {&first, &Listener::OnEvent});
    Payload seven(7);
    EventManager::TriggerEvent(3, &seven);
    EXPECT_TRUE(first.got.empty());
    EXPECT_EQ(second.got, std::vector<int>{7});

    // Set back to zero because the event above has already been counted once.
    Listener::calls = 0;
    // The handler is deliberately left registered, so the bus itself must notice that its
    // component is gone.
    Destroy(*two);
    Frames(1);
    EventManager::TriggerEvent(3, &seven);
    EXPECT_EQ(Listener::calls, 0) << "the freed component is not called";
}

TEST_F(Framework, TheBusBelongsToTheRun)
{
    heard.clear();
    EventManager::Register(4, Hear);
    // Starting a new world drops the registrations of the previous one without a call to
    // Unregister.
    World::Begin();
    Payload one(1);
    EventManager::TriggerEvent(4, &one);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Framework, FileNamesKeepOnlyWhatEveryFileSystemTakes)
{
    struct Case
    {
        const char* name;
        const char* valid;
    };
    // Unwanted characters are removed, not replaced. This covers spaces and accented letters too:
    // "naïve café" shrinks to "navecaf". Different names can therefore end up the same.
    const Case cases[] = {
        {" my file?.txt ", "myfile.txt"},
        {"save_01.json", "save_01.json"},
        {"a/b\\c:d*e", "abcde"},
        {"\tnaïve café.png\n", "navecaf.png"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileUtils::GetValidFileName(c.name), c.valid) << c.name;
}

TEST_F(Framework, FoldersAreMeasuredAndDeletedWithEverythingInThem)
{
    files.CreateDirectory("/data/Download/pack/art");
    files.CreateDirectory("/data/Download/empty");
    files.files["/data/Download/list.json"] = "12345";
    files.files["/data/Download/pack/a.bin"] = std::string(100, 'a');
    files.files["/data/Download/pack/art/b.png"] = std::string(1000, 'b');
    files.files["/data/Download/pack/none.txt"] = "";
    files.files["/data/keep.txt"] = "kept";

    EXPECT_TRUE(FileUtils::IsValidFile("/data/Download/list.json"));
    EXPECT_FALSE(FileUtils::IsValidFile("/data/Download/pack/none.txt")) << "an empty file";
    EXPECT_FALSE(FileUtils::IsValidFile("/data/Download/missing.json"));
    EXPECT_FALSE(FileUtils::IsValidFile("/data/Download/pack")) << "a folder";

    // Subfolders are included: 5 + 100 + 1000 + 0 = 1105. A folder that does not exist measures 0,
    // while deleting one throws.
    EXPECT_EQ(FileUtils::GetDirectorySize("/data/Download"), 1105u);
    EXPECT_EQ(FileUtils::GetDirectorySize("/data/Download/pack/art"), 1000u);
    EXPECT_EQ(FileUtils::GetDirectorySize("/data/Nowhere"), 0u);

    FileUtils::DeleteDirectory("/data/Download");
    EXPECT_FALSE(files.Exists("/data/Download"));
    EXPECT_FALSE(files.Exists("/data/Download/pack/art"));
    EXPECT_FALSE(files.Exists("/data/Download/pack/art/b.png"));
    EXPECT_EQ(files.files.size(), 1u);
    EXPECT_TRUE(files.Exists("/data/keep.txt"));
    EXPECT_TRUE(files.Exists("/data"));

    EXPECT_THROW(FileUtils::DeleteDirectory("/data/Download"), std::runtime_error) << "it is gone";
}

TEST_F(Framework, AFileThatCannotBeDeletedStopsTheFolderDeletionLoudly)
{
    files.CreateDirectory("/data/Screenshot");
    files.files["/data/Screenshot/one.png"] = "1";
    // The failure is set relative to the steps the disk has already counted, so the setup above
    // does not use it up. It strikes at the second step of the deletion.
    files.failAt = files.steps + 2;
    EXPECT_THROW(FileUtils::DeleteDirectory("/data/Screenshot"), std::runtime_error);
    EXPECT_TRUE(files.Exists("/data/Screenshot"));
}

TEST(LocalFolders, TheMachinesFileSystemListsMeasuresAndRemovesFolders)
{
    namespace fs = std::filesystem;
    // The process number keeps test runs at the same time out of each other's folders.
    auto root = fs::temp_directory_path() / ("korvane-file-utils-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Download" / "pack");
    // The temporary stream closes at the end of its statement, so the bytes are written before
    // anything is measured.
    std::ofstream(root / "Download" / "list.json") << "12345";
    std::ofstream(root / "Download" / "pack" / "art.png") << std::string(300, 'x');
    std::ofstream(root / "Download" / "pack" / "empty.txt");

    Host::LocalFiles local(false);
    Engine::Platform::Services services;
    services.files = &local;
    // The services point at a local object, so they must be replaced before the test returns, as
    // the empty Install below does.
    Engine::Platform::Install(services);
    auto folder = (root / "Download").string();
    EXPECT_TRUE(FileUtils::IsValidFile(folder + "/list.json"));
    EXPECT_FALSE(FileUtils::IsValidFile(folder + "/pack/empty.txt"));
    EXPECT_FALSE(FileUtils::IsValidFile(folder + "/pack"));
    EXPECT_EQ(FileUtils::GetDirectorySize(folder), 305u);
    FileUtils::DeleteDirectory(folder);
    EXPECT_FALSE(fs::exists(folder));
    // Deletion takes the named folder and stops there; its parent stays.
    EXPECT_TRUE(fs::exists(root));
    Engine::Platform::Install({});
    fs::remove_all(root);
}
