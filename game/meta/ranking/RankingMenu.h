// The leaderboard screens. "RankingMenu" lists the top 100 of the week with the player's row
// pinned below and the time left. "RankingResultMenu" is the same class with IsResult set: it
// shows where the player finished, pays the reward of that place and starts the next week.
#pragma once

#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

#include <string>
#include <vector>

namespace Engine
{
class Button;
class Label;
class RectTransform;
class ScrollRect;
}

namespace Korvane
{
class RankingItem;

class RankingMenu : public BaseUIView, public IUpdatable
{
public:
    // Set by the template.
    bool IsResult = false;
    std::vector<Ref<RankingItem>> Items;
    Ref<SceneObject> ItemPrefab;
    // How a row of the list is made; the copies go under the pattern's parent.
    Template _itemBuild;
    Ref<RankingItem> ItemPlayer;
    // The list (the window of seven on the result screen).
    Ref<SceneObject> Scrollview;
    Ref<Engine::Label> Countdown, RewardLbl, RankingLbl;
    Ref<SceneObject> Fx;
    Ref<SceneObject> ResultPopup;
    std::vector<Ref<Engine::Button>> CloseButton;
    std::vector<std::string> AvatarFrames;
    std::vector<std::string> Avatars;

    static constexpr int ListedRanks = 100;
    static constexpr float PinnedRowHeight = 150;
    static constexpr float ResultDelay = 5;

    static std::string FormatLocalizeRank(int rank);
    std::string GetLocalizeText() const;
    void CloseUI();
    void OnUpdate() override;

    // The rows of the list, best first.
    const std::vector<Ref<RankingItem>>& Listed() const { return _listed; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowBoard();
    void ShowResult();
    void Fill(RankingItem& row, int rank, int playerRank) const;
    void UseFonts();

    std::vector<std::string> _names;
    std::vector<int> _ranks;
    std::vector<Ref<RankingItem>> _listed;
    bool _init = false;
};

// The result window's own rows: when enabled it reads the names of the week that ended.
class RankingResultController : public Component
{
public:
    std::vector<Ref<RankingItem>> Items;
    std::vector<std::string> AvatarFrames;
    std::vector<std::string> Avatars;

protected:
    void OnEnable() override;

private:
    std::vector<std::string> _names;
};
}
