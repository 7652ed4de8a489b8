// The player profile and the hub of the game's shared state. Three faces: a saved record of 38
// integers (currencies, level progress, ammunition stocks, analytics counters) whose setters act
// only on a real change, mark the record and raise an event; static accessors for the values kept
// in the preferences store; and static fields that are the per-run state and the game-wide event
// bus through which the stage and the meta screens talk without holding each other.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Event.h"
#include "engine/platform/Application.h"
#include "framework/core/SingletonMono.h"
#include "framework/save/ISaveable.h"
#include "game/Prelude.h"
#include "game/meta/chest/ChestData.h"

#include <string>
#include <vector>

namespace Korvane
{
// The record belongs to the profile object and travels through the save protocol, while the
// preference entries bypass both: their static accessors use no field of the object and do not set
// its changed flag. When adding a value, choose the side first, since that decides how it is
// stored and who is told of a change.
class UserData : public SingletonMono<UserData>, public ISaveable
{
public:
    // The saved record; member order is the order of the JSON members.
    struct SaveData
    {
        // A fresh record holds -1 so that the first CheckNewDay, which works with day numbers from
        // 0 up, counts as a new day.
        int lastCheckDay = -1;
        // These initializers are also the load defaults: FromJson starts from a fresh SaveData and
        // overwrites what it can read.
        int cash = 0;
        int gem = 0;
        int normalTicket = 0;
        int premiumTicket = 0;
        int money_1 = 0;
        int levelMax = 0;
        // The hard fields are the counterparts of levelMax and levelIndex for a game mode other
        // than 0. LevelMax() and LevelIndex() choose between them, so code that reads the record
        // directly has to choose as well.
        int levelHardMax = 0;
        int levelIndex = 0;
        int levelHardIndex = 0;
        int levelType = 0;
        int tripleAmmo = 0;
        int spreadAmmo = 0;
        int homingAmmo = 0;
        // This spelling is also the JSON key, so correcting it would lose the stock in existing
        // saves. The accessors are called GuidedAmmo and SetGuidedAmmo.
        int guidedAmmon = 0;
        int normalAmmo = 0;
        // From here on the fields are counters. A new one also needs a line in EachField, to be
        // saved, and one in the accessor list further down.
        int GA_Triple = 0;
        int GA_Scattered = 0;
        int GA_Homing = 0;
        int GA_Guided = 0;
        int GA_Normal = 0;
        int GA_Gauge = 0;
        int GA_Standard = 0;
        int GA_Premium = 0;
        int GA_Roulette = 0;
        int GA_OutOfCoin = 0;
        int GA_IG_Normal = 0;
        int GA_IG_Triple = 0;
        int GA_IG_Homing = 0;
        int GA_IG_Guided = 0;
        int GA_HOME_Guided = 0;
        int GA_HOME_Homing = 0;
        int GA_HOME_Triple = 0;
        int GA_HOME_Normal = 0;
        int GA_Continue_UI = 0;
        int GA_Continue_Video = 0;
        int GA_Click_Video_Ship = 0;
        int GA_Show_Video_Ship = 0;

        // One JSON object with no whitespace; a text that does not parse is none (nullopt).
        std::string ToJson() const;
        // Only a text that is no JSON object gives nullopt; one bad member does not, so a returned
        // record is always complete.
        static std::optional<SaveData> FromJson(const std::string& text);
    };

    struct NameListWrapper
    {
        std::vector<std::string> Names;
    };
    struct IntListWrapper
    {
        std::vector<int> values;
    };

    static constexpr int SUPER_TORPEDO_LEVEL = 30;
    static constexpr int ISLAND_QUEST_LEVEL = 25;
    // The default of the LIVES_COUNTDOWN entry is the same 900, but written as its own literal, so
    // changing one leaves the other as it was.
    static constexpr int LIVES_COOLDOWN = 900;

    // The keys of the preference entries; a key ending in an underscore is followed by a number.
    static constexpr const char* STAGE_RATING_ = "STAGE_RATING_";
    // The text of a key is what is stored on the device. The constant may be renamed freely, but
    // with a new text the getter no longer finds the old value and returns its default.
    static constexpr const char* SHOW_TUTORIAL_IM = "SHOW_TUTORIAL_IM";
    static constexpr const char* SHOW_TUTORIAL_SUPER = "SHOW_TUTORIAL_SUPER";
    static constexpr const char* SHOW_TUTORIAL_AMMO = "SHOW_TUTORIAL_AMMO";
    static constexpr const char* SHOW_TUTORIAL_GACHA = "SHOW_TUTORIAL_GACHA";
    static constexpr const char* SHOW_TUTORIAL_ROULETTE = "SHOW_TUTORIAL_ROULETTE";
    static constexpr const char* SHOW_TUTORIAL_QUEST = "SHOW_TUTORIAL_QUEST";
    static constexpr const char* SHOW_TUTORIAL_MISSION = "SHOW_TUTORIAL_MISSION";
    static constexpr const char* DAILY_TUTORIAL_STEP = "DAILY_TUTORIAL_STEP";
    static constexpr const char* UNLOCK_AMMO = "UNLOCK_AMMO";
    static constexpr const char* GAME_MODE = "GAME_MODE";
    static constexpr const char* GAME_MODE_TUTORIAL = "GAME_MODE_TUTORIAL";
    static constexpr const char* HARD_MODE = "HARD_MODE";
    static constexpr const char* TEST_MODE = "TEST_MODE";
    static constexpr const char* DATA_MODE = "DATA_MODE";
    static constexpr const char* DATA_VALUE = "DATA_VALUE";
    // Spelled this way in the store too; a corrected text would reset the upgrade levels to 0.
    static constexpr const char* UPGRAGE_AMMO_ = "UPGRAGE_AMMO_";
    static constexpr const char* STAGE_PLAY_COUNT_ = "STAGE_PLAY_COUNT_";
    static constexpr const char* STAGE_VIDEO_COUNT_ = "STAGE_VIDEO_COUNT_";
    static constexpr const char* LIVES_COUNT = "LIVES_COUNT";
    static constexpr const char* LIVES_COUNTDOWN = "LIVES_COUNTDOWN";
    static constexpr const char* PLAYER_RANK = "PLAYER_RANK";
    // Holds a JSON object with the names, whereas PLAYER_RANK holds a plain integer.
    // ClearRankingData removes both.
    static constexpr const char* RANKING_NAMES = "RANKING_NAMES";
    static constexpr const char* CLEAR_STAGE = "CLEAR_STAGE";
    // The five chest entries are written together by SaveChestData. The dates are stored as text
    // and the counts as integers.
    static constexpr const char* NormalLastOpen = "NormalLastOpen";
    static constexpr const char* PremiumLastOpen = "PremiumLastOpen";
    static constexpr const char* NormalDailyCount = "NormalDailyCount";
    static constexpr const char* PremiumDailyCount = "PremiumDailyCount";
    static constexpr const char* LastResetDate = "LastResetDate";
    static constexpr const char* OBJECT_STATUS_ = "OBJECT_STATUS_";
    static constexpr const char* SELECTED_SHIP = "SELECTED_SHIP";
    // Followed by an id like the keys that end in an underscore, only without a separator.
    static constexpr const char* OBJECT_VIDEO_COUNT = "OBJECT_VIDEO_COUNT";
    static constexpr const char* CURRENT_HP = "CURRENT_HP";
    // Read and written as a float, so the integer helpers do not fit this key.
    static constexpr const char* CURRENT_RATE = "CURRENT_RATE";
    static constexpr const char* ISLAND_QUEST_INDEX = "ISLAND_QUEST_INDEX";
    static constexpr const char* ISLAND_QUEST_STATUS = "ISLAND_QUEST_STATUS";
    static constexpr const char* ISLAND_QUEST_PLAYER = "ISLAND_QUEST_PLAYER";
    // The entrants' avatar ids share the entrant count's key, which then holds the list.
    static constexpr const char* ISLAND_QUEST_IDS = "ISLAND_QUEST_PLAYER";
    static constexpr const char* WIN_STREAK = "WIN_STREAK";
    // Holds the date's binary form as decimal text, unlike the chest dates, so the two kinds of
    // entry cannot be read by the same parser.
    static constexpr const char* EndTime = "EndTime";
    static constexpr const char* FREE_CONTINUE = "FREE_CONTINUE";
    static constexpr const char* SE_SETTING = "SE_SETTING";
    static constexpr const char* BGM_SETTING = "BGM_SETTING";

    // ----- per-run state: back at these values when a run starts -----
    static inline int RealIndex = 0;
    // A static added to this group also needs a line in ResetStatics. Without one, a second run in
    // the same process would start with the value the first run left.
    static inline int TornadoNumber = 12;
    static inline int RemainTornado = 0;
    static inline int Rating = 1;
    static inline int SelectedLevel = 1;
    static inline int CritCount = 0;
    static inline int ShootCount = 0;
    static inline bool ShowIsland = false;
    static inline bool ShowRanking = false;
    static inline bool ShowTornadoFail = false;
    static inline bool HideVideo = false;
    static inline bool _continue = false;

    // ----- the event bus -----
    static inline Event<bool> OnGuiding;
    // An event added here must be cleared in ResetStatics too, or handlers from an earlier run
    // stay subscribed and may be called on objects that are gone.
    static inline Event<Engine::Transform*> OnGuidingEnd;
    static inline Event<int> OnAmmoChange;
    static inline Event<int, int> OnAddedAmmo;
    static inline Event<Vector3> OnHit;
    static inline Event<> OnReduceHP;
    static inline Event<> OnShoot;
    // SetLives raises this on each call, also when the count is the same as before.
    static inline Event<> OnLiveChange;
    static inline Event<std::string> OnMissionDataChange;
    static inline Event<> OnHitTargetTutorial;
    static inline Event<int> OnCanvasChange;
    static inline Event<> OnContinueGame;
    static inline Event<> OnNewDay;
    // Passes the new balance, not the difference. A listener that needs the difference has to
    // remember the last value.
    static inline Event<int> OnCashChanged;
    static inline Event<int> OnGemChanged;
    static inline Event<> OnTicketChange;
    // Separate from OnCashChanged because the shown value may follow later. A cash label that
    // listens here moves with the display, and a check on what can be bought belongs with the real
    // balance.
    static inline Event<int> OnDisplayCashChanged;
    static inline Event<std::string> OnDisplayNameChanged;
    // Also raised by SetLevelMax when the maximum rises.
    static inline Event<int> OnLevelIndexChanged;
    static inline Event<int> OnMoneyOneChanged;
    // Covers both SE and BGM.
    static inline Event<> OnSoundChange;

    // Everything static back at its start value, for a new run in the same process.
    static void ResetStatics();

    // ----- the record -----
    int Cash() const { return _saveData.cash; }
    void SetCash(int value);
    int Gem() const { return _saveData.gem; }
    void SetGem(int value);
    int NormalTicket() const { return _saveData.normalTicket; }
    void SetNormalTicket(int value);
    int PremiumTicket() const { return _saveData.premiumTicket; }
    void SetPremiumTicket(int value);
    int Money_1() const { return _saveData.money_1; }
    void SetMoney_1(int value);
    // Depends on the stored game mode, not on the record alone, so set the mode before reading or
    // writing a level.
    int LevelIndex() const;
    void SetLevelIndex(int value);
    int LevelMax() const;
    void SetLevelMax(int value);
    int LevelType() const { return _saveData.levelType; }
    // Goes through Change, which marks the record but raises no event; whoever has to know of the
    // new type must be told by the caller.
    void SetLevelType(int value) { Change(_saveData.levelType, value); }
    int NormalAmmo() const { return _saveData.normalAmmo; }
    // The ammunition setters raise no event either. OnAmmoChange and OnAddedAmmo are left to the
    // code that changes a stock.
    void SetNormalAmmo(int value) { Change(_saveData.normalAmmo, value); }
    int TripleAmmo() const { return _saveData.tripleAmmo; }
    void SetTripleAmmo(int value) { Change(_saveData.tripleAmmo, value); }
    int SpreadAmmo() const { return _saveData.spreadAmmo; }
    void SetSpreadAmmo(int value) { Change(_saveData.spreadAmmo, value); }
    int HomingAmmo() const { return _saveData.homingAmmo; }
    void SetHomingAmmo(int value) { Change(_saveData.homingAmmo, value); }
    int GuidedAmmo() const { return _saveData.guidedAmmon; }
    void SetGuidedAmmo(int value) { Change(_saveData.guidedAmmon, value); }

    // The 22 analytics counters: `Counter(&SaveData::GA_Gauge)` reads, `SetCounter` changes.
    int Counter(int SaveData::*field) const { return _saveData.*field; }
    // The pointer can name any int of the record, not just a counter. Used on cash it would change
    // the balance without OnCashChanged, so keep it to the GA_ fields.
    void SetCounter(int SaveData::*field, int value) { Change(_saveData.*field, value); }
    // Each counter also by name: `GA_Gauge()` reads, `SetGA_Gauge` changes.
#define KORVANE_GA_COUNTER(Name)                                                                                       \
    int GA_##Name() const                                                                                              \
    {                                                                                                                  \
        return _saveData.GA_##Name;                                                                                    \
    }                                                                                                                  \
    void SetGA_##Name(int value)                                                                                       \
    {                                                                                                                  \
        Change(_saveData.GA_##Name, value);                                                                            \
    }
    // The macro argument is the field name without its GA_ prefix, and a name that is no field of
    // SaveData does not compile.
    KORVANE_GA_COUNTER(Triple)
    KORVANE_GA_COUNTER(Scattered)
    KORVANE_GA_COUNTER(Homing)
    KORVANE_GA_COUNTER(Guided)
    KORVANE_GA_COUNTER(Normal)
    KORVANE_GA_COUNTER(Gauge)
    KORVANE_GA_COUNTER(Standard)
    KORVANE_GA_COUNTER(Premium)
    KORVANE_GA_COUNTER(Roulette)
    KORVANE_GA_COUNTER(OutOfCoin)
    KORVANE_GA_COUNTER(IG_Normal)
    KORVANE_GA_COUNTER(IG_Triple)
    KORVANE_GA_COUNTER(IG_Homing)
    KORVANE_GA_COUNTER(IG_Guided)
    KORVANE_GA_COUNTER(HOME_Guided)
    KORVANE_GA_COUNTER(HOME_Homing)
    KORVANE_GA_COUNTER(HOME_Triple)
    KORVANE_GA_COUNTER(HOME_Normal)
    KORVANE_GA_COUNTER(Continue_UI)
    KORVANE_GA_COUNTER(Continue_Video)
    KORVANE_GA_COUNTER(Click_Video_Ship)
    KORVANE_GA_COUNTER(Show_Video_Ship)
#undef KORVANE_GA_COUNTER

    int DisplayCash() const
    {
        return _displayCash;
    }
    // Used directly, this can step the shown value towards the balance, for example through 110
    // and 120 on the way to 150, without changing the money itself.
    void SetDisplayCash(int value);
    // Neither saved nor reset by ResetStatics; it lasts as long as this object.
    bool CanUpgradeVideo = false;

    // Pass false when the shown value is to catch up later, and call SyncDisplayCash at that
    // point.
    void AddCash(int amount, bool syncDisplay);
    void SpendCash(int amount, bool syncDisplay);
    void AddGem(int amount, bool syncDisplay);
    void SpendGem(int amount, bool syncDisplay);
    void SyncDisplayCash()
    {
        SetDisplayCash(Cash());
    }
    // Does its work only when called; the day is not watched in between, so a session that runs
    // past midnight needs another call.
    void CheckNewDay();

    // A reference to the live record, not a snapshot: later setter calls and loads show through
    // it. Copy it to compare before and after.
    const SaveData& Record() const
    {
        return _saveData;
    }

    // ----- the save protocol -----
    std::string SaveKey() const override
    {
        return "UserData";
    }
    // True after a real change to the record and after a load that fell back to defaults.
    // Preference writes and the shown cash do not count.
    bool DataChanged() const override
    {
        return _dataChanged;
    }
    // The methods of this class only ever set the flag to true, so clearing it after a save is up
    // to the caller.
    void SetDataChanged(bool changed) override
    {
        _dataChanged = changed;
    }
    nlohmann::ordered_json GetData() override;
    // Expects the text of one SaveData object, as GetData produces it, and replaces the whole
    // record. Changes that were not saved before the call are lost.
    void SetData(const std::string& data) override;
    void OnAllDataLoaded() override {}

    // ----- preference entries -----
    static void SetRating(int stage, int rating);
    static int GetRating(int stage);
    // This and the other plain integer pairs come from the entry macro in the source file, where
    // their defaults stand.
    static void SetTutorialIM(int value);
    static int GetTutorialIM();
    static void SetTutorialSuper(int value);
    static int GetTutorialSuper();
    static void SetTutorialAmmo(int value);
    static int GetTutorialAmmo();
    static void SetTutorialGacha(int value);
    static int GetTutorialGacha();
    static void SetTutorialRoulette(int value);
    static int GetTutorialRoulette();
    static void SetTutorialQuest(int value);
    static int GetTutorialQuest();
    static void SetTutorialMission(int value);
    static int GetTutorialMission();
    // Kept under DAILY_TUTORIAL_STEP, not under a SHOW_TUTORIAL key like the other tutorial
    // entries.
    static void SetTutorialDaily(int value);
    static int GetTutorialDaily();
    static void SetUnlockAmmo(int value);
    static int GetUnlockAmmo();
    // Switches which level fields and which ratings are in use, yet raises no event, so a screen
    // that shows them has to be refreshed by the caller.
    static void SetGameMode(int value);
    static int GetGameMode();
    static void SetGameModeTutorial(int value);
    static int GetGameModeTutorial();
    static void SetHardMode(int value);
    static int GetHardMode();
    // Reads 1 until something is stored, so a new profile counts as having this mode set.
    static void SetTestMode(int value);
    static int GetTestMode();
    static void SetDataMode(int value);
    static int GetDataMode();
    static void SetDataValue(int value);
    static int GetDataValue();
    static void SetUpgradeLevel(int type, int level);
    static int GetUpgradeLevel(int type);
    static void SetStagePlayCount(int level, int count);
    static int GetStagePlayCount(int level);
    static void SetStageVideoCount(int level, int count);
    static int GetStageVideoCount(int level);
    static void SetLives(int count);
    static int GetLives();
    static void SetLivesCountdown(int count);
    static int GetLivesCountdown();
    // An unranked player reads 999, which is also the last index of the ladder from
    // GenerateRanking.
    static void SetUserRanking(int value);
    static int GetUserRanking();
    static void SaveNames(const std::vector<std::string>& names);
    static std::vector<std::string> LoadNames();
    // The caller supplies the key and must load with LoadRankingFromPrefs, as the text format
    // differs from that of SaveList.
    static void SaveRankingToPrefs(const std::vector<int>& list, const std::string& key);
    static std::vector<int> LoadRankingFromPrefs(const std::string& key);
    static void SetClearStage(int value);
    static int GetClearStage();
    static void SetObjectStatus(int id, int value);
    static int GetObjectStatus(int id);
    static void SetSelectedShip(int value);
    static int GetSelectedShip();
    static void SetObjectVideoCount(int id, int value);
    static int GetObjectVideoCount(int id);
    static void SetHP(int value);
    static int GetHP();
    static void SetReloadRate(float value);
    static float GetReloadRate();
    static void SetIslandQuestIndex(int value);
    static int GetIslandQuestIndex();
    static void SetIslandQuestStatus(int value);
    static int GetIslandQuestStatus();
    static void SetIslandQuestPlayer(int value);
    static int GetIslandQuestPlayer();
    static void SetIslandQuestIDs(const std::vector<int>& ids);
    static std::vector<int> GetIslandQuestIDs();
    static void SetWinStreak(int value);
    static int GetWinStreak();
    static void SetIslandQuestTime();
    // Despite being a read, this writes a new deadline when none can be read, so calling it just
    // to look can start the countdown.
    static Engine::DateTime LoadIslandQuestTime();
    static int FreeContinue();
    static void SetFreeContinue(int value);
    static int SE();
    static void SetSE(int value);
    static int BGM();
    static void SetBGM(int value);

    static void SaveList(const std::vector<int>& list, const std::string& key);
    static std::vector<int> LoadList(const std::string& key);

    ChestData GetChestDate(ChestType type) const;
    // Writes both chests and the reset date at once. To change one chest, pass the other as read
    // from GetChestDate and the date from GetResetDay, or their stored values are replaced.
    void SaveChestData(const ChestData& normal, const ChestData& premium, const Engine::DateTime& reset);
    Engine::DateTime GetResetDay() const;
    void ClearRankingData();

    static Engine::Application::SystemLanguage GetDeviceLanguage();
    static int GetUnlockAmmoLevel()
    {
        return 4;
    }
    // Derived from the current level index and so from the game mode as well; nothing is stored
    // for it.
    static int GetSkin();
    // Returns a new random ladder on each call and does not store it. Keep the result if the same
    // ranking is to be shown again.
    static std::vector<int> GenerateRanking();

private:
    // For fields of _saveData that have no event. The field must belong to the record, because any
    // change to it marks the record as unsaved.
    void Change(int& field, int value)
    {
        if (field == value)
            return;
        field = value;
        _dataChanged = true;
    }

    SaveData _saveData;
    // Starts at 0 and is set from the record by SetData, so before the first load it does not
    // reflect saved cash.
    int _displayCash = 0;
    // One flag for the whole record: it tells that something changed, not which field.
    bool _dataChanged = false;
};
}
