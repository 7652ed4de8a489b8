/*
 * Draws a day's missions, keeps them in Preferences and handles their claims. Enabling the panel
 * reads or redraws the list, copies the chosen catalogue rows into the list items and then starts
 * listening for counter changes. A change to a listened key redraws the items, and each redrawn
 * item asks for the notification mark to be checked again. A claim comes back from an item through
 * Collect. Progress and claims live in Preferences under the row's key, so the items and this
 * class read the same stored values.
 */
#include "game/meta/missions/MIssionController.h"

#include "engine/base/Random.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/Shown.h"
#include "game/meta/EventCountdown.h"
#include "game/meta/FeatureLock.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/missions/MissionItem.h"
#include "game/profile/AdsController.h"
#include "game/profile/UserData.h"

#include <algorithm>
#include <charconv>

namespace Korvane
{
namespace
{
const Engine::TimeSpan Lifetime = Engine::TimeSpan::FromHours(24);

std::string StatusKey(const std::string& key)
{
    return key + "_STATUS";
}

void SetRenderMode(Engine::RenderMode mode)
{
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(mode);
}
}

int MIssionController::Progress(const std::string& key)
{
    return Engine::Preferences::GetInt(key, 0);
}

bool MIssionController::Claimed(const std::string& key)
{
    return Engine::Preferences::GetInt(StatusKey(key), 0) == 1;
}

bool MIssionController::Unlocked() const
{
    // The lock is read back from the open button and not stored separately; a missing button
    // counts as locked.
    return OpenButton && OpenButton->Interactable();
}

void MIssionController::OnEnable()
{
    auto user = UserData::I();
    // LevelIndex counts from zero: 12 is stage 13 and opens the panel, while 11 keeps it locked.
    const bool open = user && user->LevelIndex() >= OpenLevel;
    ShowLockLook(*this, OpenButton, open);
    if (open && UserData::GetTutorialMission() == 0)
    {
        if (auto home = Owner().GetComponentInParent<HomeMenu>())
            home->CloseAllTutorial();
        Show(Tutorial, true);
    }

    if (CloseButton)
        CloseButton->onClick.Subscribe(this, [this] { OnCloseClicked(); });
    if (OpenButton)
        OpenButton->onClick.Subscribe(this, [this] { OnOpenClicked(); });
    if (CloseReward)
        CloseReward->onClick.Subscribe(this, [this] { Show(PopupReward, false); });

    // Gathered once, since the items later move themselves to the top or bottom of the list.
    // Gathering them again would pair them with the missions in a different order.
    if (_itemList.empty())
        _itemList = Owner().GetComponentsInChildren<MissionItem>(true);

    // The drawing needs five different rows; the content refuses a smaller catalogue, so this
    // only guards a template that names none.
    if (!Data || Data->MissionList.size() < MissionCount)
    {
        Log::Error("the mission catalogue has fewer than {} rows", MissionCount);
        return;
    }
    // This fills _missionID, which the loop below uses as catalogue indices, so it has to come
    // first.
    LoadOrGenerateDailyMissions();
    _listeningKey.clear();
    for (int i = 0; i < MissionCount; ++i)
    {
        const auto& row = Data->MissionList[static_cast<std::size_t>(_missionID[i])];
        if (i < static_cast<int>(_itemList.size()) && _itemList[i])
        {
            auto& item = *_itemList[i];
            item.Name = row.Name;
            item.Key = row.Key;
            item.Target = row.Target;
            item.Controller = Ref<MIssionController>(this);
        }
        // The key is added even when there is no item to show the row.
        _listeningKey.push_back(row.Key);
    }
    CheckForNotification();

    UserData::OnMissionDataChange.Subscribe(this, [this](std::string id) { OnMissionDataUpdate(id); });
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
    // Marks that the event and update registrations were made. When OnEnable returned early for
    // lack of a catalogue, OnDisable removes the button handlers and stops there.
    _listening = true;
}

void MIssionController::OnDisable()
{
    for (auto* button : {CloseButton.Get(), OpenButton.Get(), CloseReward.Get()})
        if (button)
            button->onClick.Unsubscribe(this);
    if (!_listening)
        return;
    _listening = false;
    UserData::OnMissionDataChange.Unsubscribe(this);
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

std::optional<Engine::DateTime> MIssionController::StoredTime()
{
    const auto text = Engine::Preferences::GetString(LastMissionTimeKey, "");
    Engine::DateTime time;
    // A missing time and an unreadable one give the same empty result, which makes the missions be
    // drawn again and the countdown read zero.
    if (text.empty() || !Engine::DateTime::TryParse(text, time))
        return std::nullopt;
    return time;
}

std::optional<std::array<int, MIssionController::MissionCount>> MIssionController::StoredList() const
{
    const auto text = Engine::Preferences::GetString(DailyMissionKeysKey, "");
    std::array<int, MissionCount> list{};
    std::size_t start = 0;
    // The loop has no end condition of its own: it returns the list after the entry that has no
    // comma behind it, or nothing at the first bad entry. A sixth entry is refused before it could
    // be written past the array. A shorter text such as "0,4,2" is accepted and leaves the last
    // two places at 0.
    for (int position = 0;; ++position)
    {
        const auto comma = text.find(',', start);
        const auto end = comma == std::string::npos ? text.size() : comma;
        if (position >= MissionCount)
            return std::nullopt;
        int value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        // from_chars does not accept a leading plus sign, so it is stepped over here.
        if (first != last && *first == '+')
            ++first;
        auto [stop, error] = std::from_chars(first, last, value);
        // Refuses an empty entry (empty text or a trailing comma), a number too large for int,
        // leftover characters as in "4x", and an index outside the catalogue. Later lookups rely
        // on that range.
        if (first == last || error != std::errc() || stop != last || value < 0 ||
            value >= static_cast<int>(Data->MissionList.size()))
            return std::nullopt;
        list[position] = value;
        if (comma == std::string::npos)
            return list;
        start = comma + 1;
    }
}

void MIssionController::LoadOrGenerateDailyMissions()
{
    const auto last = StoredTime();
    if (!last || IsExpired(*last))
    {
        GenerateNewDailyMissions();
        return;
    }
    // A list that does not read back, has more than five entries or names rows the catalogue
    // lacks would show the wrong missions or none: it is drawn again.
    if (auto list = StoredList())
        _missionID = *list;
    else
        GenerateNewDailyMissions();
}

bool MIssionController::IsExpired(Engine::DateTime lastTime)
{
    // Exactly 24 hours counts as expired. If the clock is set back behind the stored time, the
    // difference is negative and the list is kept.
    return Engine::DateTime::Now() - lastTime >= Lifetime;
}

void MIssionController::GenerateNewDailyMissions()
{
    if (!Data || Data->MissionList.size() < MissionCount)
        return;
    // Counters are bumped for missions outside the five too, so the whole catalogue is cleared.
    // Otherwise a newly drawn mission could start with progress from an earlier day.
    for (const auto& row : Data->MissionList)
    {
        Engine::Preferences::DeleteKey(row.Key);
        Engine::Preferences::DeleteKey(StatusKey(row.Key));
    }
    // Row 0 is fixed, and the other places are drawn from row 1 upward, repeated until an unused
    // row comes up. The size check above guarantees at least four such rows, so the loop can
    // finish; with exactly five rows all of them are chosen.
    std::vector<int> chosen{0};
    const int size = static_cast<int>(Data->MissionList.size());
    while (chosen.size() < MissionCount)
    {
        int index = Engine::Rng().Range(1, size);
        while (std::find(chosen.begin(), chosen.end(), index) != chosen.end())
            index = Engine::Rng().Range(1, size);
        chosen.push_back(index);
    }
    std::string joined;
    for (std::size_t i = 0; i < chosen.size(); ++i)
    {
        _missionID[i] = chosen[i];
        joined += (i ? "," : "") + std::to_string(chosen[i]);
    }
    // The list and its time are written together and saved once. The text has the form
    // "0,3,7,2,5", which StoredList reads back in the same order.
    Engine::Preferences::SetString(DailyMissionKeysKey, joined);
    Engine::Preferences::SetString(LastMissionTimeKey, Engine::DateTime::Now().ToString());
    Engine::Preferences::Save();
}

Engine::TimeSpan MIssionController::GetRemainingTime()
{
    const auto last = StoredTime();
    if (!last)
        return Engine::TimeSpan::Zero();
    // A list drawn 5 hours ago has 19 hours left. A time already past is raised to zero, so the
    // panel can stay open beyond the end without a negative countdown.
    const auto remaining = *last + Lifetime - Engine::DateTime::Now();
    return remaining.Ticks() < 0 ? Engine::TimeSpan::Zero() : remaining;
}

std::string MIssionController::GetLocalizeText()
{
    return EventCountdown::Prefix();
}

void MIssionController::OnUpdate()
{
    EventCountdown::Write(TimerLbl, EventCountdown::Line(GetLocalizeText(), GetRemainingTime()));
}

void MIssionController::CheckForNotification()
{
    if (!Unlocked() || !Data)
        return;
    // The mark is hidden first and shown again at the first mission that is reached but unclaimed.
    // While the panel is locked, the mark is left as it was.
    Show(Notification, false);
    for (int index : _missionID)
    {
        const auto& row = Data->MissionList.at(static_cast<std::size_t>(index));
        if (Progress(row.Key) >= row.Target && !Claimed(row.Key))
        {
            Show(Notification, true);
            return;
        }
    }
}

bool MIssionController::CheckForReward() const
{
    if (!Data)
        return false;
    return std::all_of(_missionID.begin(), _missionID.end(), [this](int index) {
        return Claimed(Data->MissionList.at(static_cast<std::size_t>(index)).Key);
    });
}

bool MIssionController::Collect(SceneObject*, const std::string& key)
{
    // A claimed mission pays once, however often its button is reached.
    if (Claimed(key))
        return false;
    Show(Tutorial2, false);
    if (auto ads = AdsController::I())
        ads->ReportFirebaseEvent("unlock_achievement");
    // The claim is stored before the two checks below because both read it back: the mark must not
    // count this mission any more, and the fifth claim must find all five claimed. Returning true
    // tells the item to pay its coins.
    Engine::Preferences::SetInt(StatusKey(key), 1);
    Engine::Preferences::Save();
    CheckForNotification();
    if (CheckForReward())
    {
        // The ticket is granted with the claim itself; only the popup waits its second, so
        // leaving the home screen at once cannot lose it.
        if (auto user = UserData::I())
            user->SetNormalTicket(user->NormalTicket() + 1);
        Tweens::Sequence(*this).AppendInterval(1).AppendCallback([this] { Show(PopupReward, true); });
    }
    return true;
}

void MIssionController::OnMissionDataUpdate(const std::string& ID)
{
    // Counters outside today's list are ignored. For a listed key all items are redrawn, not just
    // the one that changed.
    if (std::find(_listeningKey.begin(), _listeningKey.end(), ID) == _listeningKey.end())
        return;
    for (auto& item : _itemList)
        if (item)
            item->UpdateData();
}

void MIssionController::OnOpenClicked()
{
    SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    // The tutorial can take both steps in one press: leaving the first hint stores 1, and the next
    // check finds that 1, shows the second hint and stores 2. A stored 1 from before also resumes
    // at the second hint.
    if (Shown(Tutorial))
    {
        UserData::SetTutorialMission(1);
        Show(Tutorial, false);
    }
    if (UserData::GetTutorialMission() == 1)
    {
        if (auto home = Owner().GetComponentInParent<HomeMenu>())
            home->CloseAllTutorial();
        Show(Tutorial2, true);
        UserData::SetTutorialMission(2);
    }
    // Over everything else of the home screen, the navigation bar included.
    Owner().SetAsLastSibling();
    Show(Popup, true);
}

void MIssionController::OnCloseClicked()
{
    // Undoes the switch to camera rendering made when the popup was opened.
    SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    Show(Popup, false);
}
}
