/*
 * Implements the profile over two stores. Values in the record change only in memory: a setter
 * compares, writes, sets the changed flag and then raises its event if it has one, and the record
 * leaves through GetData and comes back through SetData. The static accessors instead read and
 * write the preferences store directly and flush it after writing. GetGameMode links the two,
 * since the mode kept in preferences picks which level fields of the record are used and which
 * rating key is read. ResetStatics puts the static state back and empties the event bus without
 * touching the record.
 */
#include "game/profile/UserData.h"

#include "engine/base/Random.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/device/TimeUtils.h"
#include "game/profile/AdsController.h"
#include "game/profile/MissionCounters.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

namespace Korvane
{
namespace
{
using Engine::Preferences::GetFloat;
using Engine::Preferences::GetInt;
using Engine::Preferences::GetString;

// Every profile setter flushes the store right after its write.
void StoreInt(const std::string& key, int value)
{
    Engine::Preferences::SetInt(key, value);
    Engine::Preferences::Save();
}

void StoreString(const std::string& key, const std::string& value)
{
    Engine::Preferences::SetString(key, value);
    Engine::Preferences::Save();
}

void ReportFirebase(const char* name)
{
    // With no controller the report is dropped; the change that led here has already been made and
    // stands.
    if (auto ads = AdsController::I())
        ads->ReportFirebaseEvent(name);
}

void ReportBusiness(const char* name, int sum)
{
    if (auto ads = AdsController::I())
        ads->Report(name, sum);
}

// The record's members in JSON order.
template <class F>
void EachField(UserData::SaveData& data, F&& visit)
{
    // ToJson and FromJson both go through this list, so a new SaveData field is saved only once it
    // has a line here. The quoted name is the key in stored saves: after a rename, older saves
    // load the default for that field.
    visit("lastCheckDay", data.lastCheckDay);
    visit("cash", data.cash);
    visit("gem", data.gem);
    visit("normalTicket", data.normalTicket);
    visit("premiumTicket", data.premiumTicket);
    visit("money_1", data.money_1);
    visit("levelMax", data.levelMax);
    visit("levelHardMax", data.levelHardMax);
    visit("levelIndex", data.levelIndex);
    visit("levelHardIndex", data.levelHardIndex);
    visit("levelType", data.levelType);
    visit("tripleAmmo", data.tripleAmmo);
    visit("spreadAmmo", data.spreadAmmo);
    visit("homingAmmo", data.homingAmmo);
    visit("guidedAmmon", data.guidedAmmon);
    visit("normalAmmo", data.normalAmmo);
    visit("GA_Triple", data.GA_Triple);
    visit("GA_Scattered", data.GA_Scattered);
    visit("GA_Homing", data.GA_Homing);
    visit("GA_Guided", data.GA_Guided);
    visit("GA_Normal", data.GA_Normal);
    visit("GA_Gauge", data.GA_Gauge);
    visit("GA_Standard", data.GA_Standard);
    visit("GA_Premium", data.GA_Premium);
    visit("GA_Roulette", data.GA_Roulette);
    visit("GA_OutOfCoin", data.GA_OutOfCoin);
    visit("GA_IG_Normal", data.GA_IG_Normal);
    visit("GA_IG_Triple", data.GA_IG_Triple);
    visit("GA_IG_Homing", data.GA_IG_Homing);
    visit("GA_IG_Guided", data.GA_IG_Guided);
    visit("GA_HOME_Guided", data.GA_HOME_Guided);
    visit("GA_HOME_Homing", data.GA_HOME_Homing);
    visit("GA_HOME_Triple", data.GA_HOME_Triple);
    visit("GA_HOME_Normal", data.GA_HOME_Normal);
    visit("GA_Continue_UI", data.GA_Continue_UI);
    visit("GA_Continue_Video", data.GA_Continue_Video);
    visit("GA_Click_Video_Ship", data.GA_Click_Video_Ship);
    visit("GA_Show_Video_Ship", data.GA_Show_Video_Ship);
}

std::vector<int> ParseInts(const std::string& text)
{
    std::vector<int> values;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing comma still yields a last, empty piece, which
    // fails to parse. Thus "3,5" gives 3 and 5, while "3," gives an empty list: one bad piece
    // rejects the whole text.
    while (start <= text.size())
    {
        auto end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        int value = 0;
        auto piece = std::string_view(text).substr(start, end - start);
        auto [rest, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character that does not fit, so without the test on rest
        // "12a" would pass as 12.
        if (error != std::errc() || rest != piece.data() + piece.size())
            return {};
        values.push_back(value);
        // For the last piece end is the text's size, so this steps past it and ends the loop.
        start = end + 1;
    }
    return values;
}

Engine::DateTime ReadDate(const std::string& key)
{
    auto text = GetString(key, Engine::DateTime::MinValue().ToString());
    Engine::DateTime parsed;
    // An entry that does not parse reads as the minimum date, so callers get a very old time
    // instead of an error.
    return Engine::DateTime::TryParse(text, parsed) ? parsed : Engine::DateTime::MinValue();
}
}

// ----- the record -----

std::string UserData::SaveData::ToJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // The visitor takes non-const references, which a const method cannot give to its own fields,
    // so a copy is walked. The ordered JSON type keeps the members in visiting order.
    auto copy = *this;
    EachField(copy, [&](const char* name, int& value) { json[name] = value; });
    return json.dump();
}

std::optional<UserData::SaveData> UserData::SaveData::FromJson(const std::string& text)
{
    // With exceptions turned off, a text that is not JSON comes back as a discarded value. Valid
    // JSON of another kind, such as a bare number, is turned away by the object test.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    SaveData data;
    // A member of the wrong type or out of range keeps its default rather than failing the load.
    EachField(data, [&](const char* name, int& value) {
        // A missing member also keeps its default, so a save written before a field was added
        // still loads.
        auto found = json.find(name);
        if (found == json.end() || !found->is_number_integer())
            return;
        // Read wide so that the range can be tested before narrowing: 3000000000 is above the int
        // maximum of 2147483647, so that field keeps its default.
        auto wide = found->get<long long>();
        if (wide >= INT32_MIN && wide <= INT32_MAX)
            value = static_cast<int>(wide);
    });
    return data;
}

void UserData::ResetStatics()
{
    // These literals repeat the initializers in the class, so the two must change together.
    RealIndex = 0;
    TornadoNumber = 12;
    RemainTornado = 0;
    Rating = 1;
    SelectedLevel = 1;
    CritCount = 0;
    ShootCount = 0;
    ShowIsland = false;
    ShowRanking = false;
    ShowTornadoFail = false;
    HideVideo = false;
    _continue = false;
    // The pointers in this list must share one type, so only events without arguments fit; the
    // others are cleared one by one below. Objects that live on from an earlier run hear nothing
    // afterwards until they subscribe again.
    for (auto event : {&OnReduceHP, &OnShoot, &OnLiveChange, &OnHitTargetTutorial, &OnContinueGame, &OnNewDay,
                       &OnTicketChange, &OnSoundChange})
        event->Clear();
    OnGuiding.Clear();
    OnGuidingEnd.Clear();
    OnAmmoChange.Clear();
    OnAddedAmmo.Clear();
    OnHit.Clear();
    OnMissionDataChange.Clear();
    OnCanvasChange.Clear();
    OnCashChanged.Clear();
    OnGemChanged.Clear();
    OnDisplayCashChanged.Clear();
    OnDisplayNameChanged.Clear();
    OnLevelIndexChanged.Clear();
    OnMoneyOneChanged.Clear();
}

void UserData::SetCash(int value)
{
    if (_saveData.cash == value)
        return;
    // Stored before the event is raised, because handlers run inside this call and may read
    // Cash().
    _saveData.cash = value;
    _dataChanged = true;
    OnCashChanged(value);
}

void UserData::SetGem(int value)
{
    if (_saveData.gem == value)
        return;
    _saveData.gem = value;
    _dataChanged = true;
    OnGemChanged(value);
}

void UserData::SetNormalTicket(int value)
{
    if (_saveData.normalTicket == value)
        return;
    _saveData.normalTicket = value;
    _dataChanged = true;
    // Both ticket setters raise this event. It carries no value, so a listener reads the count it
    // wants.
    OnTicketChange();
}

void UserData::SetPremiumTicket(int value)
{
    if (_saveData.premiumTicket == value)
        return;
    _saveData.premiumTicket = value;
    _dataChanged = true;
    OnTicketChange();
}

void UserData::SetMoney_1(int value)
{
    if (_saveData.money_1 == value)
        return;
    _saveData.money_1 = value;
    _dataChanged = true;
    OnMoneyOneChanged(value);
}

int UserData::LevelIndex() const
{
    // Any mode other than 0 selects the hard field. The mode is read on each call, so the result
    // can change after SetGameMode with no level having moved.
    return GetGameMode() != 0 ? _saveData.levelHardIndex : _saveData.levelIndex;
}

void UserData::SetLevelIndex(int value)
{
    // Bound once so that the comparison and the write use the same field; the other mode's index
    // stays as it was.
    int& field = GetGameMode() != 0 ? _saveData.levelHardIndex : _saveData.levelIndex;
    if (field == value)
        return;
    field = value;
    _dataChanged = true;
    OnLevelIndexChanged(value);
}

int UserData::LevelMax() const
{
    return GetGameMode() != 0 ? _saveData.levelHardMax : _saveData.levelMax;
}

void UserData::SetLevelMax(int value)
{
    int& field = GetGameMode() != 0 ? _saveData.levelHardMax : _saveData.levelMax;
    // The maximum only rises: with 12 stored, 9 and 12 are ignored and 13 is taken.
    if (value <= field)
        return;
    field = value;
    _dataChanged = true;
    // Shares its event with SetLevelIndex but passes the new maximum, so a listener that needs the
    // current index reads LevelIndex().
    OnLevelIndexChanged(value);
}

void UserData::SetDisplayCash(int value)
{
    if (_displayCash == value)
        return;
    // The shown value is not a field of the record, so the changed flag is left alone.
    _displayCash = value;
    OnDisplayCashChanged(value);
}

void UserData::AddCash(int amount, bool syncDisplay)
{
    // With syncDisplay false only the real balance moves. If both values are 100, adding 50 gives
    // Cash() 150 while DisplayCash() stays 100 until SyncDisplayCash runs.
    SetCash(Cash() + amount);
    ReportFirebase("earn_virtual_currency");
    if (syncDisplay)
        SyncDisplayCash();
    MissionCounters::Bump(MissionCounters::CoinEarned, amount);
}

void UserData::SpendCash(int amount, bool syncDisplay)
{
    // The CoinEarned counter is left alone here, so spending does not lower what AddCash has
    // counted.
    SetCash(Cash() - amount);
    ReportFirebase("spend_virtual_currency");
    ReportBusiness("virtual_resource_transaction", amount);
    if (syncDisplay)
        SyncDisplayCash();
}

void UserData::AddGem(int amount, bool)
{
    // The flag is ignored, as gems have no separate shown value to bring into line.
    SetGem(Gem() + amount);
}

void UserData::SpendGem(int amount, bool)
{
    SetGem(Gem() - amount);
    ReportBusiness("virtual_resource_transaction", amount);
}

void UserData::CheckNewDay()
{
    int day = static_cast<int>(TimeUtils::GetCurrentTimeSpan().TotalDays());
    // Any difference counts, an earlier day as well as a later one, and several days missed raise
    // the event once.
    if (day == _saveData.lastCheckDay)
        return;
    _saveData.lastCheckDay = day;
    _dataChanged = true;
    OnNewDay();
}

nlohmann::ordered_json UserData::GetData()
{
    // Goes through the text form so that the member list stays in EachField alone; the ordered
    // type keeps its order.
    return nlohmann::ordered_json::parse(_saveData.ToJson());
}

void UserData::SetData(const std::string& data)
{
    auto parsed = data.empty() ? std::nullopt : SaveData::FromJson(data);
    // Assigned as a whole, so the per-field events are not raised by a load and the changed flag
    // keeps its value.
    if (parsed)
        _saveData = *parsed;
    else
    {
        // An empty or unreadable save starts a fresh record, marked as changed so that the
        // defaults count as unsaved data.
        _saveData = SaveData{};
        _dataChanged = true;
    }
    // The shown cash would otherwise still hold the value from before the load. Its event is
    // raised only if the two differ.
    SetDisplayCash(_saveData.cash);
}

// ----- preference entries -----

void UserData::SetRating(int stage, int rating)
{
    // A poorer replay cannot lower a stored rating. An unrated stage reads 0, so a rating of 0 is
    // not written for it.
    if (rating <= GetRating(stage))
        return;
    // Ratings are kept per mode: stage 7 uses STAGE_RATING_7_0 in mode 0 and STAGE_RATING_7_1 in
    // mode 1. GetRating must build the same text.
    auto key = fmt::format("{}{}_{}", STAGE_RATING_, stage, GetGameMode());
    Log::Info(key);
    StoreInt(key, rating);
}

int UserData::GetRating(int stage)
{
    auto key = fmt::format("{}{}_{}", STAGE_RATING_, stage, GetGameMode());
    Log::Info(key);
    return GetInt(key, 0);
}

// Expands to a setter and getter over one key. The default is what the getter returns while the
// entry is absent; it is not written, so a changed default reaches just the players who have
// nothing stored.
#define KORVANE_INT_ENTRY(Name, Key, Default)                                                                          \
    void UserData::Set##Name(int value)                                                                                \
    {                                                                                                                  \
        StoreInt(Key, value);                                                                                          \
    }                                                                                                                  \
    int UserData::Get##Name()                                                                                          \
    {                                                                                                                  \
        return GetInt(Key, Default);                                                                                   \
    }

// A new entry takes a line here, a key constant and two declarations in the class.
KORVANE_INT_ENTRY(TutorialIM, SHOW_TUTORIAL_IM, 0)
KORVANE_INT_ENTRY(TutorialSuper, SHOW_TUTORIAL_SUPER, 0)
KORVANE_INT_ENTRY(TutorialAmmo, SHOW_TUTORIAL_AMMO, 0)
KORVANE_INT_ENTRY(TutorialGacha, SHOW_TUTORIAL_GACHA, 0)
KORVANE_INT_ENTRY(TutorialRoulette, SHOW_TUTORIAL_ROULETTE, 0)
KORVANE_INT_ENTRY(TutorialQuest, SHOW_TUTORIAL_QUEST, 0)
KORVANE_INT_ENTRY(TutorialMission, SHOW_TUTORIAL_MISSION, 0)
KORVANE_INT_ENTRY(TutorialDaily, DAILY_TUTORIAL_STEP, 0)
KORVANE_INT_ENTRY(UnlockAmmo, UNLOCK_AMMO, 0)
KORVANE_INT_ENTRY(GameMode, GAME_MODE, 0)
KORVANE_INT_ENTRY(GameModeTutorial, GAME_MODE_TUTORIAL, 0)
KORVANE_INT_ENTRY(HardMode, HARD_MODE, 0)
KORVANE_INT_ENTRY(TestMode, TEST_MODE, 1)
KORVANE_INT_ENTRY(DataMode, DATA_MODE, -1)
KORVANE_INT_ENTRY(DataValue, DATA_VALUE, 16)
KORVANE_INT_ENTRY(LivesCountdown, LIVES_COUNTDOWN, 900)
KORVANE_INT_ENTRY(UserRanking, PLAYER_RANK, 999)
KORVANE_INT_ENTRY(ClearStage, CLEAR_STAGE, 0)
KORVANE_INT_ENTRY(SelectedShip, SELECTED_SHIP, 4)
KORVANE_INT_ENTRY(HP, CURRENT_HP, 1000)
KORVANE_INT_ENTRY(IslandQuestIndex, ISLAND_QUEST_INDEX, 0)
KORVANE_INT_ENTRY(IslandQuestStatus, ISLAND_QUEST_STATUS, 0)
KORVANE_INT_ENTRY(IslandQuestPlayer, ISLAND_QUEST_PLAYER, 100)
KORVANE_INT_ENTRY(WinStreak, WIN_STREAK, 0)
#undef KORVANE_INT_ENTRY

void UserData::SetUpgradeLevel(int type, int level)
{
    // The type completes the key, so type 3 is kept under UPGRAGE_AMMO_3. The report goes out on
    // each call, also when the level equals the stored one.
    StoreInt(UPGRAGE_AMMO_ + std::to_string(type), level);
    ReportFirebase("level_up");
}

int UserData::GetUpgradeLevel(int type)
{
    return GetInt(UPGRAGE_AMMO_ + std::to_string(type), 0);
}

void UserData::SetStagePlayCount(int level, int count)
{
    // The key holds no game mode, so unlike a rating this count is shared by the modes for the
    // same level number.
    StoreInt(STAGE_PLAY_COUNT_ + std::to_string(level), count);
}

int UserData::GetStagePlayCount(int level)
{
    return GetInt(STAGE_PLAY_COUNT_ + std::to_string(level), 0);
}

void UserData::SetStageVideoCount(int level, int count)
{
    StoreInt(STAGE_VIDEO_COUNT_ + std::to_string(level), count);
}

int UserData::GetStageVideoCount(int level)
{
    return GetInt(STAGE_VIDEO_COUNT_ + std::to_string(level), 0);
}

void UserData::SetLives(int count)
{
    // Stored first, since the event carries no count and listeners have to read GetLives().
    StoreInt(LIVES_COUNT, count);
    OnLiveChange();
    // Tested on the new count alone, so setting 0 twice reports twice.
    if (count == 0)
        ReportBusiness("energy_depleted", 0);
}

int UserData::GetLives()
{
    return GetInt(LIVES_COUNT, 5);
}

void UserData::SaveNames(const std::vector<std::string>& names)
{
    // Gives one object with one member, such as {"Names":["a","b"]}, the shape LoadNames checks
    // for.
    nlohmann::ordered_json json{{"Names", names}};
    StoreString(RANKING_NAMES, json.dump());
}

std::vector<std::string> UserData::LoadNames()
{
    auto json = nlohmann::json::parse(GetString(RANKING_NAMES, ""), nullptr, false);
    std::vector<std::string> names;
    // The order matters: on a JSON value that is no object the subscript can throw, and on a
    // missing key it would add a null member, so both are ruled out before the array test.
    if (json.is_discarded() || !json.is_object() || !json.contains("Names") || !json["Names"].is_array())
        return names;
    // Entries that are not strings are dropped, so the names after them move up one place.
    for (auto& name : json["Names"])
        if (name.is_string())
            names.push_back(name.get<std::string>());
    return names;
}

void UserData::SaveRankingToPrefs(const std::vector<int>& list, const std::string& key)
{
    // Builds the form ParseInts reads: 5, 3 and 1 become "5,3,1". No blanks are added, because
    // from_chars does not skip them and the load would come back empty.
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (i > 0)
            text += ',';
        text += std::to_string(list[i]);
    }
    StoreString(key, text);
}

std::vector<int> UserData::LoadRankingFromPrefs(const std::string& key)
{
    if (!Engine::Preferences::HasKey(key))
        return {};
    return ParseInts(GetString(key, ""));
}

void UserData::SetObjectStatus(int id, int value)
{
    StoreInt(OBJECT_STATUS_ + std::to_string(id), value);
}

int UserData::GetObjectStatus(int id)
{
    // Id 4 reads as 1 whatever is stored under its key; other ids read 0 until set.
    return id == 4 ? 1 : GetInt(OBJECT_STATUS_ + std::to_string(id), 0);
}

void UserData::SetObjectVideoCount(int id, int value)
{
    // This key has no closing underscore, so id 7 is kept under OBJECT_VIDEO_COUNT7.
    StoreInt(OBJECT_VIDEO_COUNT + std::to_string(id), value);
}

int UserData::GetObjectVideoCount(int id)
{
    return GetInt(OBJECT_VIDEO_COUNT + std::to_string(id), 0);
}

void UserData::SetReloadRate(float value)
{
    // The two store helpers take no float, so the write and its flush stand here.
    Engine::Preferences::SetFloat(CURRENT_RATE, value);
    Engine::Preferences::Save();
}

float UserData::GetReloadRate()
{
    return GetFloat(CURRENT_RATE, 2.0f);
}

void UserData::SaveList(const std::vector<int>& list, const std::string& key)
{
    // Not interchangeable with SaveRankingToPrefs: the numbers 1 and 2 give {"values":[1,2]} here
    // and "1,2" there, and each loader returns an empty list for the other's text.
    nlohmann::ordered_json json{{"values", list}};
    StoreString(key, json.dump());
}

std::vector<int> UserData::LoadList(const std::string& key)
{
    auto json = nlohmann::json::parse(GetString(key, ""), nullptr, false);
    std::vector<int> values;
    if (json.is_discarded() || !json.is_object() || !json.contains("values") || !json["values"].is_array())
        return values;
    for (auto& value : json["values"])
        if (value.is_number_integer())
            values.push_back(value.get<int>());
    return values;
}

void UserData::SetIslandQuestIDs(const std::vector<int>& ids)
{
    SaveList(ids, ISLAND_QUEST_IDS);
}

std::vector<int> UserData::GetIslandQuestIDs()
{
    return LoadList(ISLAND_QUEST_IDS);
}

void UserData::SetIslandQuestTime()
{
    // Kept in UTC, so a change of the device's time zone does not move the deadline.
    auto end = Engine::DateTime::UtcNow().AddHours(3);
    StoreString(EndTime, std::to_string(end.ToBinary()));
}

Engine::DateTime UserData::LoadIslandQuestTime()
{
    auto text = GetString(EndTime, "");
    long long binary = 0;
    auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The entry counts only if the whole text is one number; anything else falls through to a new
    // deadline.
    if (!text.empty() && error == std::errc() && rest == text.data() + text.size())
    {
        // A damaged entry that names no date at all counts as absent.
        try
        {
            return Engine::DateTime::FromBinary(binary);
        }
        catch (const std::invalid_argument&)
        {
        }
    }
    // The new deadline is written at once, as otherwise each call would return a later one. A
    // stored deadline is returned even when it has passed, so comparing it with the present time
    // is left to the caller.
    auto end = Engine::DateTime::UtcNow().AddHours(24);
    StoreString(EndTime, std::to_string(end.ToBinary()));
    return end;
}

int UserData::FreeContinue()
{
    return GetInt(FREE_CONTINUE, 0);
}

void UserData::SetFreeContinue(int value)
{
    StoreInt(FREE_CONTINUE, value);
}

int UserData::SE()
{
    return GetInt(SE_SETTING, 1);
}

void UserData::SetSE(int value)
{
    StoreInt(SE_SETTING, value);
    // Shared with SetBGM and without a value, so a listener reads both settings again.
    OnSoundChange();
}

int UserData::BGM()
{
    return GetInt(BGM_SETTING, 1);
}

void UserData::SetBGM(int value)
{
    StoreInt(BGM_SETTING, value);
    OnSoundChange();
}

ChestData UserData::GetChestDate(ChestType type) const
{
    bool normal = type == ChestType::Normal;
    ChestData data;
    data.lastOpenTime = ReadDate(normal ? NormalLastOpen : PremiumLastOpen);
    data.dailyOpenCount = GetInt(normal ? NormalDailyCount : PremiumDailyCount, 0);
    return data;
}

void UserData::SaveChestData(const ChestData& normal, const ChestData& premium, const Engine::DateTime& reset)
{
    // The five writes share one flush instead of going through the store helpers, which would
    // flush after each.
    Engine::Preferences::SetString(NormalLastOpen, normal.lastOpenTime.ToString("o"));
    Engine::Preferences::SetInt(NormalDailyCount, normal.dailyOpenCount);
    Engine::Preferences::SetString(PremiumLastOpen, premium.lastOpenTime.ToString("o"));
    Engine::Preferences::SetInt(PremiumDailyCount, premium.dailyOpenCount);
    Engine::Preferences::SetString(LastResetDate, reset.ToString("o"));
    Engine::Preferences::Save();
}

Engine::DateTime UserData::GetResetDay() const
{
    return ReadDate(LastResetDate);
}

void UserData::ClearRankingData()
{
    // With the keys gone the getters fall back to their defaults: GetClearStage() gives 0 and
    // GetUserRanking() gives 999.
    for (auto key : {CLEAR_STAGE, "RankingData", RANKING_NAMES, PLAYER_RANK})
        Engine::Preferences::DeleteKey(key);
    Engine::Preferences::Save();
}

Engine::Application::SystemLanguage UserData::GetDeviceLanguage()
{
    using Engine::Application::SystemLanguage;
    auto language = Engine::Application::Language();
    switch (language)
    {
    // The two Chinese scripts are kept apart; a language outside these four is answered with
    // English.
    case SystemLanguage::Japanese:
    case SystemLanguage::Portuguese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
        return language;
    default:
        return SystemLanguage::English;
    }
}

int UserData::GetSkin()
{
    auto user = I();
    // The index counts from 0 and the stage from 1. Without a profile object the stage is 1, which
    // gives skin 0.
    int stage = (user ? user->LevelIndex() : 0) + 1;
    if (stage < 15)
        return 0;
    // From stage 15 on, a stage ending in 5 gives skin 1 and one ending in 0 gives skin 2: 15
    // gives 1, 20 gives 2, 21 gives 0. Stage 10 is caught by the test above and gives 0.
    switch (stage % 10)
    {
    case 5:
        return 1;
    case 0:
        return 2;
    default:
        return 0;
    }
}

std::vector<int> UserData::GenerateRanking()
{
    // Index 0 is the top place and 999 the last. The ladder is filled from the bottom in blocks of
    // equal values, each one higher than the block below, and the blocks shrink towards the top.
    std::vector<int> ladder(1000, 0);
    int slot = 999;
    int value = 0;
    // The ranges take their upper bound exclusive, as the engine's integer range does.
    auto& random = Engine::Rng();
    while (slot >= 0)
    {
        int size;
        // The band is chosen by where a block starts, so a block may run past a limit: one of 40
        // starting at 705 goes down to 666.
        if (slot >= 700)
            size = random.Range(30, 50);
        else if (slot >= 300)
            size = random.Range(10, 29);
        else if (slot >= 100)
            size = random.Range(10, 19);
        else if (slot >= 10)
            size = random.Range(2, 10);
        else if (slot >= 7)
            size = random.Range(2, 5);
        else
            size = 1;
        // If the first block has size 40, places 999 to 960 get 0 and the next block starts at 959
        // with 1.
        for (int i = 0; i < size && slot - i >= 0; ++i)
            ladder[slot - i] = value;
        slot -= size;
        ++value;
    }
    // A block starting at 7 or above can reach into the top places and leave ties there. The top
    // eight are therefore rewritten to rise by one each: if place 7 holds 80, place 0 ends at 87.
    int top = ladder[7];
    for (int i = 7; i >= 0; --i)
        ladder[i] = top + (7 - i);
    return ladder;
}
}
