// The save service against a fake disk: the file's exact form both ways, the backup, damaged
// files, a failure at every step of a write, the retry of a failed save, and when it saves by
// itself.
#include "framework/save/SaveManager.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "tests/framework/FakePlatform.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Marrowkit::SaveManager;
using Json = nlohmann::ordered_json;

namespace
{
// The backup lies in the same folder under the same name with an underscore in front. The tests
// compare logged writes with these full paths, so both have to match exactly what the save service
// builds.
const std::string MainPath = "/data/Save/mwovjtpamcjaytifnhyqlbprths";
const std::string BackupPath = "/data/Save/_mwovjtpamcjaytifnhyqlbprths";

// A saveable driven entirely by the test: it sets the data, the changed flag and the failure, and
// the record notes what the service calls on it.
class Record : public Marrowkit::ISaveable
{
public:
    explicit Record(std::string key, std::vector<std::string>* journal = nullptr)
        : key(std::move(key)), journal(journal)
    {
    }

    std::string key;
    // Optional and not owned. Several records may share one journal, which makes the order of
    // calls between them visible.
    std::vector<std::string>* journal;
    Json data = Json::object();
    bool changed = false;
    bool failToTakeData = false;
    // One entry for each successful delivery, so its size also tells how often data arrived.
    std::vector<std::string> received;
    int allLoaded = 0;

    // Sets the flag together with the data, as a save is only made when some record reports a
    // change. Assigning data directly leaves the flag alone.
    void Change(Json value)
    {
        data = std::move(value);
        changed = true;
    }

    std::string SaveKey() const override { return key; }
    bool DataChanged() const override { return changed; }
    void SetDataChanged(bool value) override { changed = value; }
    Json GetData() override { return data; }
    void SetData(const std::string& text) override
    {
        if (journal)
            journal->push_back(key + " data");
        // Thrown after the journal entry but before the text is kept: a failed delivery is still
        // seen as a call, but not as received data.
        if (failToTakeData)
            throw std::runtime_error("the record cannot take its data");
        received.push_back(text);
    }
    void OnAllDataLoaded() override
    {
        if (journal)
            journal->push_back(key + " loaded");
        ++allLoaded;
    }
};

// A record that is also a component, so its life ends with its scene object and not with the test.
class RecordComponent : public Component, public Record
{
public:
    RecordComponent() : Record("Gone") {}
};

// The scramble as a reader outside the game would undo it.
std::string Xor(std::string bytes, const std::string& key)
{
    // The key repeats over the text, and since XOR undoes itself the same function scrambles and
    // unscrambles. The key must not be empty when there are bytes, because its length is the
    // divisor.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    return bytes;
}

// Builds the exact text of a file with one record. The record's own JSON sits inside the container
// as a string, so its quotes are escaped: for 7 the value reads {\"cash\":7}.
std::string Container(int cash)
{
    return R"({"_keyValues":["UserData"],"_keys":["UserData"],"_values":["{\"cash\":)" + std::to_string(cash) +
           R"(}"]})";
}

class SaveFiles : public Testing::FrameworkTest
{
protected:
    void SetUp() override
    {
        // The base goes first, as the steps after it need what it sets up. The profile registers
        // first of all records, which makes its text the first value in the files the service
        // writes.
        FrameworkTest::SetUp();
        auto object = SceneObject::Create("SaveManager");
        manager = &object->AddComponent<SaveManager>();
        SaveManager::RegisterSaveData(profile);
    }

    // Scrambles with the device identifier as it is at the time of the call. A test that changes
    // or empties the identifier has to place its files before or after with that in mind.
    void PlaceFile(const std::string& path, const std::string& text)
    {
        files.folders.insert("/data/Save");
        files.files[path] = Xor(text, device.id);
    }
    std::string Unscrambled(const std::string& path) { return Xor(files.files.at(path), device.id); }
    // Parses twice, first the container and then the text of its first value. It depends on
    // UserData being the first key, and it throws when the file is missing.
    int CashIn(const std::string& path)
    {
        return Json::parse(Json::parse(Unscrambled(path))["_values"][0].get<std::string>())["cash"];
    }

    // What a load would hand the profile now: its cash, or -1 when nothing is stored.
    int LoadedCash()
    {
        // The probe takes over the profile's key for a single load, so the profile itself receives
        // nothing. The profile is registered again before the probe goes out of scope, as the
        // service must not be left with a record that no longer exists.
        Record probe("UserData");
        SaveManager::RegisterSaveData(probe);
        manager->Load(false);
        SaveManager::RegisterSaveData(profile);
        if (probe.received.size() != 1 || probe.received[0].empty())
            return -1;
        return Json::parse(probe.received[0])["cash"];
    }

    int MainWrites()
    {
        // Counts the writes logged since the list of changes was last cleared, so it includes
        // every save of the test and not just the latest.
        return static_cast<int>(std::count(files.changes.begin(), files.changes.end(), "write " + MainPath));
    }

    SaveManager* manager = nullptr;
    Record profile{"UserData"};
};
}

TEST_F(SaveFiles, AFilePutTogetherByHandLoadsAndEveryRecordHearsOnceAllIsLoaded)
{
    std::vector<std::string> journal;
    Record user("UserData", &journal), sound("SoundManager", &journal);
    // Takes the place of the fixture's profile, which uses the same key.
    SaveManager::RegisterSaveData(user);
    SaveManager::RegisterSaveData(sound);
    PlaceFile(MainPath,
              R"({"_keyValues":["UserData"],"_keys":["UserData"],"_values":["{\"cash\":250,\"levelIndex\":3}"]})");

    manager->Load(true);

    EXPECT_EQ(user.received, (std::vector<std::string>{R"({"cash":250,"levelIndex":3})"}));
    EXPECT_EQ(sound.received, (std::vector<std::string>{""})) << "a key absent from the file gives the empty text";
    // All records get their data before the first one hears that loading is complete, so at that
    // moment a record can rely on the others.
    EXPECT_EQ(journal, (std::vector<std::string>{"UserData data", "SoundManager data", "UserData loaded",
                                                 "SoundManager loaded"}));
    manager->Load(false);
    EXPECT_EQ(user.allLoaded, 1) << "no notification without asking";
}

TEST_F(SaveFiles, AFileTheGameWroteReadsBackTheSameWay)
{
    Record sound("SoundManager");
    SaveManager::RegisterSaveData(sound);
    // The quotes in the name are escaped twice on the way to the file, once in the record's own
    // text and again when that text becomes a string in the container.
    profile.Change(Json{{"cash", 7}, {"name", "Ada \"the\" Bold"}});
    // Set without the changed flag: the profile's change alone triggers the save, and the file
    // still has to contain every record.
    sound.data = Json{{"music", 1}};

    ASSERT_TRUE(manager->Save(true));

    EXPECT_NE(files.files.at(MainPath), Unscrambled(MainPath)) << "the bytes on disk are scrambled";
    EXPECT_EQ(Unscrambled(MainPath),
              R"({"_keyValues":["UserData","SoundManager"],"_keys":["UserData","SoundManager"],)"
              R"("_values":["{\"cash\":7,\"name\":\"Ada \\\"the\\\" Bold\"}","{\"music\":1}"]})");
    EXPECT_FALSE(profile.changed);
    EXPECT_FALSE(files.files.contains(BackupPath)) << "there was no earlier save to keep";

    // Registered in the profile's place to compare what is read with what the profile wrote.
    Record reader("UserData");
    SaveManager::RegisterSaveData(reader);
    manager->Load(true);
    EXPECT_EQ(reader.received, (std::vector<std::string>{profile.data.dump()}));
}

TEST_F(SaveFiles, NothingChangedMeansNoSaveAndNoDiskAccess)
{
    profile.Change(Json{{"cash", 1}});
    ASSERT_TRUE(manager->Save(true));
    auto before = files.files;
    // Both logs start from zero, so that even a read or a check of the folder would be noticed,
    // not just a write.
    files.steps = 0;
    files.changes.clear();

    EXPECT_FALSE(manager->Save(true));
    EXPECT_EQ(files.steps, 0);
    EXPECT_EQ(files.files, before);
}

TEST_F(SaveFiles, TheBackupHoldsThePreviousSave)
{
    profile.Change(Json{{"cash", 1}});
    ASSERT_TRUE(manager->Save(true));
    profile.Change(Json{{"cash", 2}});
    ASSERT_TRUE(manager->Save(true));
    EXPECT_EQ(CashIn(MainPath), 2);
    EXPECT_EQ(CashIn(BackupPath), 1);

    profile.Change(Json{{"cash", 3}});
    // Without a backup asked for, the main file goes to 3 while the backup keeps 1 and falls two
    // saves behind.
    ASSERT_TRUE(manager->Save(false));
    EXPECT_EQ(CashIn(MainPath), 3);
    EXPECT_EQ(CashIn(BackupPath), 1) << "a save without backup leaves it";
}

TEST_F(SaveFiles, WithTheMainFileMissingTheBackupLoadsAndStays)
{
    PlaceFile(BackupPath, Container(40));
    EXPECT_EQ(LoadedCash(), 40);

    profile.Change(Json{{"cash", 41}});
    ASSERT_TRUE(manager->Save(true));
    EXPECT_EQ(CashIn(MainPath), 41);
    EXPECT_EQ(CashIn(BackupPath), 40);
    // Exactly one write in the whole test: loading from the backup does not restore the main file,
    // and the save has no main file to copy.
    EXPECT_EQ(files.changes, (std::vector<std::string>{"write " + MainPath}));
}

TEST_F(SaveFiles, ADamagedMainFileGivesWayToTheBackupAndNeverReplacesIt)
{
    struct Case
    {
        const char* what;
        std::function<void()> damage;
    };
    // Returns a function that places the text later. The text is captured by copy, since the
    // argument is gone by the time the damage is done.
    auto container = [&](const std::string& text) { return [this, text] { PlaceFile(MainPath, text); }; };
    std::vector<Case> cases = {
        {"bytes that are not the container", [&] { files.files[MainPath] = "\x01\x7f garbage"; }},
        {"a file from another device", [&] { files.files[MainPath] = Xor(Container(99), "another-device"); }},
        {"a file that cannot be read", [&] { files.unreadable.insert(MainPath); }},
        {"an empty file", [&] { files.files[MainPath] = ""; }},
        {"a record's text that does not parse",
         container(R"({"_keyValues":["UserData"],"_keys":["UserData"],"_values":["{\"cash\":"]})")},
        {"keys and values that differ in number",
         container(R"({"_keyValues":["UserData"],"_keys":["UserData","SoundManager"],"_values":["{}"]})")},
        {"values of the wrong kind", container(R"({"_keys":["UserData"],"_values":[5]})")},
        {"keys of the wrong kind", container(R"({"_keys":"UserData","_values":["{}"]})")},
        {"a container that is no object", container(R"(["UserData"])")},
    };
    // Each case starts with a sound main file of 5 and a sound backup of 100, and only then is the
    // main file damaged. The different numbers show which file a load really used.
    for (auto& each : cases)
    {
        SCOPED_TRACE(each.what);
        files.files.clear();
        files.unreadable.clear();
        PlaceFile(BackupPath, Container(100));
        PlaceFile(MainPath, Container(5));
        each.damage();
        // The raw bytes are kept, so the comparison after the save notices any rewrite of the
        // backup.
        auto soundBackup = files.files.at(BackupPath);

        EXPECT_EQ(LoadedCash(), 100);
        profile.Change(Json{{"cash", 101}});
        // Asks for a backup although the main file is damaged. Copying that file would overwrite
        // the only good save, so the backup has to stay as it was while the new main file is
        // written.
        ASSERT_TRUE(manager->Save(true));
        EXPECT_EQ(files.files.at(BackupPath), soundBackup);
        EXPECT_EQ(CashIn(MainPath), 101);
        EXPECT_EQ(LoadedCash(), 101);
    }
}

TEST_F(SaveFiles, AFileCopiedFromAnotherDeviceLoadsAsDefaults)
{
    Record sound("SoundManager");
    SaveManager::RegisterSaveData(sound);
    files.folders.insert("/data/Save");
    files.files[MainPath] = Xor(Container(7), "another-device");
    files.files[BackupPath] = Xor(Container(6), "another-device");

    // Neither file can be read with this device's key, so each record gets the empty text, just as
    // when there is no file.
    manager->Load(true);
    EXPECT_EQ(profile.received, (std::vector<std::string>{""}));
    EXPECT_EQ(sound.received, (std::vector<std::string>{""}));
}

TEST_F(SaveFiles, AFreshInstallStartsFromDefaultsAndTheFirstSaveMakesTheFolder)
{
    // Only the parent folder exists, so the first save has to make the Save folder before it can
    // write.
    files.folders = {"/data"};
    manager->Load(true);
    EXPECT_EQ(profile.received, (std::vector<std::string>{""}));
    files.changes.clear();

    profile.Change(Json{{"cash", 0}});
    ASSERT_TRUE(manager->Save(true));
    EXPECT_TRUE(files.folders.contains("/data/Save"));
    EXPECT_EQ(CashIn(MainPath), 0);
    EXPECT_FALSE(files.files.contains(BackupPath));
}

TEST_F(SaveFiles, TheLastCompletedSaveSurvivesAFailureAtEveryStepAndTheChangeReachesTheDiskNextTime)
{
    profile.Change(Json{{"cash", 1}});
    ASSERT_TRUE(manager->Save(true));
    profile.Change(Json{{"cash", 2}});
    ASSERT_TRUE(manager->Save(true));
    auto before = files.files;

    // Before this the main file holds 2 and the backup 1. An undisturbed save is made first only
    // to count its disk steps, so the loop below follows if the number of steps changes.
    profile.Change(Json{{"cash", 3}});
    files.steps = 0;
    ASSERT_TRUE(manager->Save(true));
    int steps = files.steps;
    ASSERT_GE(steps, 3) << "the folder, the old main file, the backup and the new main file";

    for (bool crash : {false, true})
        for (int step = 1; step <= steps; ++step)
        {
            SCOPED_TRACE((crash ? "a power cut at step " : "a failure at step ") + std::to_string(step));
            // Every round starts from the same two files, with 3 as the change waiting to be
            // saved.
            files.files = before;
            profile.Change(Json{{"cash", 3}});
            files.steps = 0;
            files.failAt = step;
            files.crash = crash;

            bool saved = manager->Save(true);
            files.Heal();

            // A plain failure at an early step may still let the save finish, and then 3 must
            // load. If the save reports failure, one of the two files must still give 2.
            EXPECT_EQ(LoadedCash(), saved ? 3 : 2) << "one of the files holds the last completed save";
            // The flag is cleared only by a completed save; while it is set the next save tries
            // again.
            EXPECT_EQ(profile.changed, !saved);
            // A power cut at any step stops all later ones, and writing the main file is the last.
            // Failing at that last step prevents it in either mode.
            if (crash || step == steps)
            {
                EXPECT_FALSE(saved) << "the new main file was never written";
            }
            if (!saved)
            {
                EXPECT_TRUE(manager->Save(true));
                EXPECT_EQ(LoadedCash(), 3);
                // Whatever the failed attempt left behind, the retry has to end with the last
                // completed save as the backup and not with a half-written file or the older 1.
                EXPECT_EQ(CashIn(BackupPath), 2);
            }
            EXPECT_EQ(CashIn(MainPath), 3);
        }
}

TEST_F(SaveFiles, AFailedAutosaveIsTriedAgainOnceTheDiskIsBack)
{
    profile.Change(Json{{"cash", 9}});
    files.failAt = 1;
    files.crash = true;
    // Just past one autosave interval of five seconds, while every disk step fails.
    Run(5.1f);
    EXPECT_FALSE(files.files.contains(MainPath));
    EXPECT_TRUE(profile.changed);

    files.Heal();
    // Nothing changes the record again, so this save comes only from the flag that the failed
    // attempt left set.
    Run(5);
    EXPECT_EQ(CashIn(MainPath), 9);
    EXPECT_FALSE(profile.changed);
}

TEST_F(SaveFiles, AnEmptyDeviceIdentifierNeitherWritesNorReads)
{
    // Placed while the identifier still exists, because scrambling needs a key that is not empty.
    PlaceFile(MainPath, Container(12));
    auto stored = files.files;
    device.id = "";
    files.changes.clear();

    profile.Change(Json{{"cash", 13}});
    // Without a key the save is refused before it touches the disk, and the change stays pending.
    // The load below treats the file as unreadable and hands out the empty text.
    EXPECT_FALSE(manager->Save(true));
    EXPECT_TRUE(files.changes.empty());
    EXPECT_EQ(files.files, stored);
    EXPECT_TRUE(profile.changed);

    manager->Load(true);
    EXPECT_EQ(profile.received, (std::vector<std::string>{""}));
}

TEST_F(SaveFiles, TheKeyIsReadFromTheDeviceAtEverySaveAndLoad)
{
    profile.Change(Json{{"cash", 5}});
    ASSERT_TRUE(manager->Save(true));
    device.id = "a-new-identifier";
    // The file was written under the old identifier and there is no backup, so nothing can be
    // loaded.
    EXPECT_EQ(LoadedCash(), -1);
    profile.Change(Json{{"cash", 6}});
    ASSERT_TRUE(manager->Save(true));
    // Unscrambled with the new identifier, so reading 6 proves that the save used it as well.
    EXPECT_EQ(CashIn(MainPath), 6);
}

TEST_F(SaveFiles, InsideTheEditorFilesArePlainJson)
{
    Application::SetIsEditor(true);
    device.id = "";
    files.folders.insert("/data/Save");
    // Written without scrambling. In the editor the identifier is not needed, which is why an
    // empty one prevents neither the load nor the save.
    files.files[MainPath] = Container(31);
    EXPECT_EQ(LoadedCash(), 31);
    profile.Change(Json{{"cash", 32}});
    ASSERT_TRUE(manager->Save(true));
    EXPECT_EQ(files.files.at(MainPath), Container(32));
}

TEST_F(SaveFiles, ARecordRegisteredAgainUnderItsKeyReplacesTheEarlierOneInItsPlace)
{
    Record sound("SoundManager"), newer("UserData");
    SaveManager::RegisterSaveData(sound);
    SaveManager::RegisterSaveData(newer);
    newer.Change(Json{{"cash", 77}});
    ASSERT_TRUE(manager->Save(true));
    auto json = Json::parse(Unscrambled(MainPath));
    // UserData stays first although its new record was registered after SoundManager: the key
    // keeps its place and only the record behind it changes.
    EXPECT_EQ(json["_keys"], Json({"UserData", "SoundManager"}));
    EXPECT_EQ(CashIn(MainPath), 77);
    manager->Load(true);
    EXPECT_TRUE(profile.received.empty());
    EXPECT_EQ(newer.allLoaded, 1);
}

TEST_F(SaveFiles, ARecordThatCannotTakeItsDataKeepsNoOtherFromTheirs)
{
    ExpectError("cannot take its data");
    Record sound("SoundManager");
    SaveManager::RegisterSaveData(sound);
    // The profile is registered ahead of the other record, so its exception comes before the
    // other's turn and would cut it off if it were not caught for each record.
    profile.failToTakeData = true;
    PlaceFile(MainPath, Container(3));
    manager->Load(true);
    EXPECT_EQ(sound.received, (std::vector<std::string>{""}));
    EXPECT_EQ(sound.allLoaded, 1);
}

TEST_F(SaveFiles, ARecordThatIsGoneKeepsItsLastTextInTheFileAndIsNeverCalled)
{
    auto object = SceneObject::Create("Gone");
    auto& gone = object->AddComponent<RecordComponent>();
    SaveManager::RegisterSaveData(gone);
    gone.Change(Json{{"level", 4}});
    // This save takes the component's text while it still exists, and that text is all that later
    // saves have to go on.
    ASSERT_TRUE(manager->Save(true));
    Destroy(*object);
    Frames(1);

    profile.Change(Json{{"cash", 8}});
    ASSERT_TRUE(manager->Save(true));
    // The load also has to pass over the destroyed component instead of calling it.
    manager->Load(true);
    auto json = Json::parse(Unscrambled(MainPath));
    EXPECT_EQ(json["_keys"], Json({"UserData", "Gone"}));
    EXPECT_EQ(json["_values"][1], R"({"level":4})");
}

TEST_F(SaveFiles, TheAutosaveRunsOnRealTimeEveryIntervalWhileItIsOn)
{
    // Game time stands still, so an autosave that waited in scaled time would never come.
    Time::SetTimeScale(0);
    profile.Change(Json{{"cash", 1}});
    Run(4.9f);
    EXPECT_EQ(MainWrites(), 0);
    // 5.1 seconds have now passed, just beyond the first interval.
    Run(0.2f);
    EXPECT_EQ(MainWrites(), 1);
    Run(5);
    EXPECT_EQ(MainWrites(), 1) << "nothing changed";
    profile.Change(Json{{"cash", 2}});
    manager->_autoSave = false;
    // The wait that began at about 10 seconds ends at about 15, inside this run. The switch is
    // therefore only looked at between waits, and in the ten seconds after that no more saves
    // follow.
    Run(5);
    EXPECT_EQ(MainWrites(), 2) << "the wait under way still ends in a save";
    profile.Change(Json{{"cash", 3}});
    Run(10);
    EXPECT_EQ(MainWrites(), 2);
}

TEST_F(SaveFiles, OneSavePerTripToTheBackgroundAndOneOnQuit)
{
    // Switched off so that the writes counted below come from focus, pause and quit alone.
    manager->_autoSave = false;
    Frames(1);
    // One trip to the background and back. Losing focus and pausing both arrive, in either order,
    // and together they may cause only one save.
    auto trip = [&](bool focusFirst) {
        profile.Change(Json{{"cash", MainWrites()}});
        if (focusFirst)
            world().Focus(false);
        world().Pause(true);
        if (!focusFirst)
            world().Focus(false);
        world().Pause(false);
        world().Focus(true);
    };
    trip(true);
    EXPECT_EQ(MainWrites(), 1) << "a focus loss then a pause";
    trip(false);
    EXPECT_EQ(MainWrites(), 2) << "re-armed on return";

    profile.Change(Json{{"cash", 50}});
    // Quitting saves a pending change even with the autosave off.
    world().Quit();
    EXPECT_EQ(MainWrites(), 3);
    EXPECT_EQ(CashIn(MainPath), 50);
}

TEST_F(SaveFiles, ThePreferenceVariantKeepsTheScrambledBytesAsBase64)
{
    ASSERT_TRUE(manager->SaveToPlayerPrefs("{}"));
    EXPECT_EQ(Preferences::GetString(SaveManager::SAVE_NAME), "Gk4=") << "'{' ^ 'a', '}' ^ '3'";
    // This variant goes to the preferences only and leaves the files alone.
    EXPECT_TRUE(files.changes.empty());

    std::string loaded;
    // The three texts differ by one byte in length, so between them they cover each case of base64
    // padding.
    for (auto& text : {Container(1), Container(12), Container(123)})
    {
        ASSERT_TRUE(manager->SaveToPlayerPrefs(text));
        ASSERT_TRUE(manager->LoadFromPlayerPrefs(loaded));
        EXPECT_EQ(loaded, text);
    }
    // An empty entry, characters outside the base64 alphabet, and a text whose missing padding
    // leaves its length no multiple of four: each must be reported as a failed load.
    for (auto stored : {"", "not base64!", "Gk4"})
    {
        Preferences::SetString(SaveManager::SAVE_NAME, stored);
        EXPECT_FALSE(manager->LoadFromPlayerPrefs(loaded)) << stored;
    }
}
