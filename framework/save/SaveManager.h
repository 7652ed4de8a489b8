// The save service: every persisted record of the game in one file, "Save/" +
// "mwovjtpamcjaytifnhyqlbprths" under the persistent data folder, with the previous save beside
// it under the same name behind an underscore. Records register by key, receive their stored text
// at load and are written whenever one of them reports a change: every few seconds of real time,
// once per trip to the background, on quit, and after a stage result.
//
// The file's bytes are XOR-ed with the device's identifier, read from the device at every save and
// load and never stored, so a file only reads on the device that wrote it. Inside an authoring
// editor files are plain JSON.
//
// The file is replaced safely. A main file that cannot be read or unscrambled, whose container or
// a registered record's text does not parse, counts as damaged: the load then takes the backup,
// and a damaged main file never replaces the backup. The previous save is copied to the backup
// before the new one replaces the main file, each file whole, so at every instant one of the two
// holds the last completed save. A save that fails leaves the changed flags set and is retried.
// Failures are quiet: nothing is shown and nothing is logged, and the records fall back to their
// defaults.
#pragma once

#include "framework/core/SingletonMono.h"
#include "framework/save/ISaveable.h"

#include <string>

namespace Marrowkit
{
class SaveManager : public SingletonMono<SaveManager>
{
public:
    class LoadDictionary;

    static constexpr const char* SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr const char* BACKUP_SAVE_NAME = "_mwovjtpamcjaytifnhyqlbprths";

    // Set by the scene.
    bool _autoSave = true;
    // Real seconds, read once when the autosave starts.
    float _autoSaveInterval = 5;

    // A record with a key already registered replaces the earlier one in its place. Records stay
    // registered for the run; one that is a component is never called once it is gone, and its
    // last text stays in the file. Any other record must outlive the run.
    static void RegisterSaveData(ISaveable& data);

    // Hands every registered record its stored text ("" when there is none), then, with
    // `notification`, tells each that all data is loaded.
    void Load(bool notification);
    // True when a file was written; false when no record had changed or the write failed.
    bool Save(bool hasBackup);

    // The storage steps. Bytes travel in strings.
    bool SaveToFile(std::string data, bool hasBackup);
    // The unscrambled content of the main file, or of the backup when the main one is missing or
    // damaged.
    bool LoadFromFile(std::string& data);
    // The same bytes as Base64 text in the preferences store, for a platform without files.
    bool SaveToPlayerPrefs(std::string data);
    bool LoadFromPlayerPrefs(std::string& data);
    // Scrambles or unscrambles in place. False, with nothing changed, when the device identifier
    // is empty.
    static bool SimpleEncrypt(std::string& data);

protected:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

private:
    Engine::Routine AutoSave();
    // Armed: the next trip to the background saves. The platform reports both a focus loss and a
    // pause for one trip.
    bool _needSaveInterupt = true;
};
}
