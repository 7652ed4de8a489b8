// The daily missions on the home screen: five goals drawn from the catalogue, each followed by its
// counter, renewed when the panel finds them 24 hours old. A reached goal pays 20 coins when
// claimed and claiming all five adds a normal ticket. The panel opens from stage 13 on, but the
// missions are drawn and followed from the first home visit.
//
// Every counting action bumps its counter through MissionCounters whether or not its mission is
// among the five; the panel listens to the change event for the keys it shows.
#pragma once

#include "engine/base/DateTime.h"
#include "framework/core/SingletonComponent.h"
#include "game/Prelude.h"
#include "game/meta/missions/MissionData.h"
#include "game/profile/UpdateManager.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class Label;
}

namespace Korvane
{
class MissionItem;

class MIssionController : public SingletonComponent<MIssionController>, public IUpdatable
{
public:
    static constexpr const char* DailyMissionKeysKey = "DailyMission_Keys";
    static constexpr const char* LastMissionTimeKey = "DailyMission_LastTime";
    static constexpr int MissionCount = 5;
    static constexpr int OpenLevel = 12;

    // Set by the template.
    std::shared_ptr<const MissionScriptableObject> Data;
    Ref<SceneObject> Tutorial, Tutorial2;
    Ref<SceneObject> Popup, PopupReward;
    Ref<Engine::Button> CloseButton, OpenButton, CloseReward;
    Ref<SceneObject> Locked, Unlock, LockedImg, UnlockImg;
    Ref<SceneObject> Notification;
    Ref<Engine::Label> TimerLbl;

    void LoadOrGenerateDailyMissions();
    void GenerateNewDailyMissions();
    static bool IsExpired(Engine::DateTime lastTime);
    static Engine::TimeSpan GetRemainingTime();
    void CheckForNotification();
    bool CheckForReward() const;
    // False for a mission already claimed.
    bool Collect(SceneObject* pos, const std::string& key);
    void OnMissionDataUpdate(const std::string& ID);
    void OnOpenClicked();
    void OnCloseClicked();
    static std::string GetLocalizeText();
    void OnUpdate() override;

    // The five chosen catalogue rows, and the list's rows in their order at the first enable.
    const std::array<int, MissionCount>& MissionIDs() const { return _missionID; }
    const std::vector<Ref<MissionItem>>& Items() const { return _itemList; }

    // A mission counter and its claim, as stored.
    static int Progress(const std::string& key);
    static bool Claimed(const std::string& key);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The stored drawing time, when it reads back.
    static std::optional<Engine::DateTime> StoredTime();
    // The stored list, when it has at most five decimal entries that all name catalogue rows.
    std::optional<std::array<int, MissionCount>> StoredList() const;
    bool Unlocked() const;

    std::array<int, MissionCount> _missionID{};
    std::vector<Ref<MissionItem>> _itemList;
    std::vector<std::string> _listeningKey;
    bool _listening = false;
};
}
