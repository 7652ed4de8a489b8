// The island event screen, drawn over the island scene: ten avatar tokens on the current island,
// the entrants still in the race, the island reached and the window's countdown. Coming back from
// a won stage, the group hops to the next island while the three outermost tokens fall into the
// sea and entrants drop out; on the seventh island the run is won and the survivors' share of the
// prize is paid. Coming back from a lost stage it shows the failure.
//
// A won stage always gets its hop: while one is owed or running no button or tap leaves the
// screen, and a won prize is paid exactly once, by the collect button's coin flight or, however
// else the screen or the game is left, straight into the purse.
#pragma once

#include "engine/base/DateTime.h"
#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"
#include "game/meta/island/IslandQuestPlayer.h"
#include "game/profile/UpdateManager.h"

#include <vector>

namespace Engine
{
class Button;
class Label;
class RectTransform;
}

namespace Korvane
{
class IslandQuestMenu : public BaseUIView, public IUpdatable
{
public:
    static constexpr int LastIsland = 7;
    static constexpr int TokenCount = 10;
    static constexpr int Prize = 5000;
    static constexpr float JumpDuration = 0.6f;
    static constexpr float JumpHeight = 120;
    static constexpr float JumpStagger = 0.08f;

    // Set by the template. `Islands`: the start island's marker, then the seven quest islands';
    // each marker's children are its fall points. Tokens are made from `_playerBuild` beside
    // `PlayerPrefab`, under its parent, which also holds the markers.
    std::vector<Ref<Engine::RectTransform>> Islands;
    Ref<SceneObject> PlayerPrefab;
    Template _playerBuild;
    IslandQuestLooks Looks;
    Ref<Engine::Label> LblTimer, LblLevel, LblCount, LblReward;
    std::vector<Ref<Engine::Label>> LblRemaining;
    Ref<SceneObject> PlayUI, InfoUI, WinUI, FailUI;
    Ref<Engine::Button> BtnClosePlay, CloseFail, BtnCloseWin, BtnInfo;
    std::vector<Ref<Engine::Button>> BtnCloseInfo;
    // One group per survivor count from 5 to 10.
    std::vector<Ref<SceneObject>> RemaingingPlayer;
    Ref<Engine::RectTransform> Coin;
    Ref<SceneObject> CoinFxObject, TapToContinue;
    Ref<SceneObject> Tutorial, Tut1, Tut2, Tut3;
    Ref<Engine::Button> TutorialBG;
    // Each button's object name is the index of its popup.
    std::vector<Ref<Engine::Button>> TutorialButton;
    std::vector<Ref<SceneObject>> SubTutorial;

    void InitPlayer();
    // The hop to the next island, and the win check after it.
    static Routine JumpToIsland(IslandQuestMenu* self);
    static Routine CheckForWin(IslandQuestMenu* self);
    void PlayFailAnim(Engine::RectTransform& token, float delay);
    std::vector<Ref<Engine::RectTransform>> GetFailPoints(Engine::RectTransform& marker);
    void MoveToScene();
    void OnCountdownFinished();
    void OnUpdate() override;

    int IslandIdx() const { return _islandIdx; }
    bool Action() const { return _action; }
    bool Hopping() const { return _hopping; }
    int RewardOwed() const { return _owed; }
    const std::vector<Ref<Engine::RectTransform>>& PlayerList() const { return _playerList; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void StartHop();
    void OnCloseWin();
    void ShowSubTutorial(int index);
    void PayOwed();
    // The stored effects of a hop, each taken once: the next island, the drop-outs, the win.
    void AdvanceIsland();
    void DropEntrants();
    void SettleWin();
    void SettleHop();
    void Jump(Engine::RectTransform& token, Vector2 target, float arc, float delay, std::function<void()> done);

    Engine::DateTime _endTime;
    bool _counting = true;
    std::vector<Ref<Engine::RectTransform>> _playerList;
    int _islandIdx = 0;
    int _removeIdx = 0;
    bool _action = false;
    // A hop is owed (the screen came back from a won stage) or running.
    bool _hopping = false;
    bool _paying = false;
    enum class HopStep
    {
        None,
        Owed,
        Moved,
        Dropped,
        Settled,
    };
    HopStep _hopStep = HopStep::None;
    int _reward = 0;
    // The prize won but not yet handed over.
    int _owed = 0;
    std::vector<Ref<SceneObject>> _islands;
    std::vector<std::string> _remainingFormats;
    float _timer = 0;
};
}
