/*
 * Grows the stage map from block copies and starts the stage picked on it. Enabling the menu
 * places the blocks, and a short wait later the stage nodes are collected; a node's position in
 * that list is its level index from then on. Level changes redraw the whole list and scroll to the
 * level in play. A press on a node stores its index in UserData::SelectedLevel, which the popup
 * title and StartGame then read.
 */
#include "game/meta/map/MapMenu.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/BehaviourExtension.h"
#include "framework/core/ScrollRectExtension.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

#include <string>

namespace Korvane
{
namespace
{
int LevelMax()
{
    // Without a user the maximum is 0, so stage 0 is drawn as current and the later ones as
    // locked.
    auto user = UserData::I();
    return user ? user->LevelMax() : 0;
}

std::string Filled(std::string format, int number)
{
    if (auto at = format.find("{0}"); at != std::string::npos)
        format.replace(at, 3, std::to_string(number));
    return format;
}
}

Engine::Button* StageItemUi::FirstButton() const
{
    for (int i = 0; i < Owner().ChildCount(); ++i)
        if (auto button = Owner().Child(i).GetComponentInChildren<Engine::Button>(true))
            return button.Get();
    return nullptr;
}

void StageItemUi::OnEnable()
{
    auto* button = FirstButton();
    if (!button)
        return;
    // Enabling can happen many times; dropping the earlier handler first keeps one press from
    // running OnClick twice.
    button->onClick.Unsubscribe(this);
    button->onClick.Subscribe(this, [this] { OnClick(); });
    button->Owner().SetAsLastSibling();
}

void StageItemUi::UpdateUi(int levelIndex)
{
    _levelIndex = levelIndex;
    // Nodes are redrawn in place, so the stars are first made transparent and then lit up to the
    // rating. A rating of 2 lights the first two, and a rating above the number of stars stops at
    // the last one.
    for (auto& star : _star)
        if (star)
        {
            star->Owner().SetActive(true);
            star->SetColor({0, 0, 0, 0});
        }
    const int rating = UserData::GetRating(levelIndex);
    for (int i = 0; i < rating && i < static_cast<int>(_star.size()); ++i)
        if (_star[static_cast<std::size_t>(i)])
            _star[static_cast<std::size_t>(i)]->SetColor(Engine::Colors::White);
    for (auto& label : _stageTMPs)
        if (label)
            label->SetText(Filled("{0}", levelIndex + 1));

    // Exactly one of the three looks applies. With a level max of 7, index 7 (labelled 8) is
    // current, index 6 is reached and index 8 is locked, with its number hidden and its button
    // off.
    const int levelMax = LevelMax();
    const bool current = levelIndex == levelMax;
    const bool locked = !current && levelMax < levelIndex;
    const bool reached = !current && levelIndex < levelMax;
    for (auto& label : _stageTMPs)
        if (label)
            label->Owner().SetActive(!locked);
    if (_selected)
        _selected->SetActive(current);
    if (_unlocked)
        _unlocked->SetActive(reached);
    if (_locked)
        _locked->SetActive(locked);
    if (auto* button = FirstButton())
        button->SetInteractable(!locked);
}

void StageItemUi::OnClick()
{
    // The selection has to be stored before the popup opens, because ShowPopup builds its title
    // from it. The nearest MapMenu up the parent chain gets the call.
    UserData::SelectedLevel = _levelIndex;
    for (auto* object = Owner().Parent(); object; object = object->Parent())
        if (auto map = object->GetComponent<MapMenu>())
        {
            map->ShowPopup();
            return;
        }
}

int MapMenu::BlockCount(int levelMax)
{
    // Division rounded up: a level max of 10 gives 14 / 5 = 2 blocks and 11 gives 15 / 5 = 3. A
    // level max of 0 gives 0, which is raised to one block so that the map is not empty.
    const int blocks = (levelMax + NodesPerBlock - 1) / NodesPerBlock;
    return blocks < 1 ? 1 : blocks;
}

float MapMenu::ContentHeight(int levelMax)
{
    return static_cast<float>(levelMax) * StageHeight + ContentPadding;
}

void MapMenu::OnEnable()
{
    UserData::OnLevelIndexChanged.Unsubscribe(this);
    UserData::OnLevelIndexChanged.Subscribe(this, [this](int levelIndex) { UserData_OnLevelIndexChanged(levelIndex); });
    Build();
}

void MapMenu::OnDisable()
{
    UserData::OnLevelIndexChanged.Unsubscribe(this);
}

void MapMenu::Build()
{
    if (!ContentSize || !Node || !_nodeBuild)
        return;
    auto& content = ContentSize->Owner();
    // The children at sibling index 0 and 1 stay, and later ones are cleared before new blocks are
    // placed. The walk uses a snapshot because destroying children changes the live list.
    for (auto* child : content.ChildrenSnapshot())
        if (child->SiblingIndex() >= 2)
            Destroy(*child);

    const int levelMax = LevelMax();
    auto* parent = Node->Parent();
    auto place = [&](float y) {
        auto copy = Instantiate(_nodeBuild, parent);
        if (!copy)
            return;
        if (auto rect = copy->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        copy->SetActive(true);
    };
    place(FirstBlockY);
    // The first block is already placed, so the loop adds one fewer than BlockCount. A level max
    // of 12 needs three blocks, at y 2000, 3750 and 5500, in a content 12 * 350 + 1050 = 5250
    // high.
    for (int j = 0; j < BlockCount(levelMax) - 1; ++j)
        place(FirstBlockY + BlockSpacing + static_cast<float>(j) * BlockSpacing);

    const auto size = ContentSize->SizeDelta();
    ContentSize->SetSizeDelta({size.x, ContentHeight(levelMax)});

    // The nodes are gathered 0.1 seconds after the blocks are placed. The order in which they are
    // found sets their stage numbers, so reordering the hierarchy renumbers the map.
    Tweens::Sequence(*this).AppendInterval(0.1f).AppendCallback([this] {
        _stageItemUis = Owner().GetComponentsInChildren<StageItemUi>();
        UserData_OnLevelIndexChanged(0);
        if (StartGameBtn)
        {
            StartGameBtn->onClick.Unsubscribe(this);
            StartGameBtn->onClick.Subscribe(this, [this] { StartGame(); });
        }
        if (ClosePopupBtn)
        {
            ClosePopupBtn->onClick.Unsubscribe(this);
            ClosePopupBtn->onClick.Subscribe(this, [this] { HidePopup(); });
        }
    });
}

void MapMenu::UserData_OnLevelIndexChanged(int)
{
    for (std::size_t i = 0; i < _stageItemUis.size(); ++i)
        if (_stageItemUis[i])
            _stageItemUis[i]->UpdateUi(static_cast<int>(i));
    // The looks above follow LevelMax, but the scroll goes to LevelIndex, which can be an older
    // stage being replayed. The index is read when the delayed call runs, and one outside the
    // collected list leaves the scroll position alone.
    Marrowkit::BehaviourExtension::InvokeDelayFrame(*this, 0, [this] {
        auto user = UserData::I();
        const int current = user ? user->LevelIndex() : 0;
        if (!_scrollRect || current < 0 || current >= static_cast<int>(_stageItemUis.size()))
            return;
        auto& item = _stageItemUis[static_cast<std::size_t>(current)];
        if (!item)
            return;
        if (auto rect = item->GetComponent<Engine::RectTransform>())
            Marrowkit::ScrollRectExtension::FocusOnItem(*_scrollRect, *rect);
    });
}

void MapMenu::ShowPopup()
{
    if (PopupTitle)
        PopupTitle->SetText(Filled("STAGE{0}", UserData::SelectedLevel + 1));
    if (Popup)
        Popup->SetActive(true);
}

void MapMenu::HidePopup()
{
    if (Popup)
        Popup->SetActive(false);
}

void MapMenu::StartGame()
{
    UserData::_continue = false;
    // The chosen level is set before the scene reload is requested. The map closes in the reload's
    // callback, so it stays open when there is no MainManager.
    if (auto user = UserData::I())
        user->SetLevelIndex(UserData::SelectedLevel);
    if (auto flow = MainManager::I())
        flow->ReloadGameScene([this] { CloseSelf(true); });
}

void MapMenu::ShowHelp()
{
    if (ModePopup)
        ModePopup->SetActive(false);
    Tweens::Sequence(*this).AppendInterval(0.25f).AppendCallback([this] {
        if (ModeTutorial)
            ModeTutorial->SetActive(true);
    });
}
}
