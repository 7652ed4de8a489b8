// The stage map: a sea route of stage nodes that scrolls upward, grown block by block as far as
// the player has come. It centres the current stage, shows every node as reached, current or
// locked with its number and stars, and replays a reached stage that the player picks.
#pragma once

#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine
{
class Button;
class Image;
class Label;
class RectTransform;
class ScrollRect;
}

namespace Korvane
{
class MapMenu;

// One stage node of the map.
class StageItemUi : public Component
{
public:
    enum class EState
    {
        Selected,
        Unlocked,
        Locked,
    };

    // Set by the template.
    std::vector<Ref<Engine::Label>> _stageTMPs;
    Ref<SceneObject> _locked, _unlocked, _selected;
    std::vector<Ref<Engine::Image>> _star;

    int LevelIndex() const { return _levelIndex; }
    void SetLevelIndex(int value) { _levelIndex = value; }

    void UpdateUi(int levelIndex);
    void OnClick();

protected:
    void OnEnable() override;

private:
    Engine::Button* FirstButton() const;

    int _levelIndex = 0;
};

class MapMenu : public BaseUIView
{
public:
    // Set by the template. Each block copy holds five nodes; the first node of the content is
    // the stage at the foot of the map.
    static constexpr int NodesPerBlock = 5;
    static constexpr float FirstBlockY = 2000;
    static constexpr float BlockSpacing = 1750;
    static constexpr float StageHeight = 350;
    static constexpr float ContentPadding = 1050;

    std::vector<Ref<StageItemUi>> _stageItemUis;
    Ref<Engine::ScrollRect> _scrollRect;
    Ref<SceneObject> Popup;
    Ref<Engine::Label> PopupTitle;
    Ref<Engine::Button> ClosePopupBtn, StartGameBtn, TutorialButton;
    Ref<Engine::RectTransform> ContentSize;
    Ref<SceneObject> Node;
    // How a copy of `Node` is made.
    Template _nodeBuild;
    Ref<SceneObject> RedBg;
    Ref<SceneObject> ModeTutorial, ModePopup;

    void ShowPopup();
    void HidePopup();
    void StartGame();
    void ShowHelp();
    void UserData_OnLevelIndexChanged(int levelIndex);

    // The number of blocks for a level max, and the content's height.
    static int BlockCount(int levelMax);
    static float ContentHeight(int levelMax);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    void Collect(SceneObject& object);
};
}
