#include "content/views/map/MapMenuView.h"
#include "content/views/meta/MetaViews.h"

#include "content/kit/Kit.h"
#include "content/kit/Texts.h"
#include "content/views/Views.h"
#include "engine/storage/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/ProfileLabels.h"
#include "game/meta/map/MapMenu.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// Where the route bends: the x of each of a block's five stages; the stage at the foot of the map
// sits where a block's last one does, so every block continues the route of the one below.
constexpr std::array<float, MapMenu::NodesPerBlock> RouteX{-220, 40, 260, 120, -140};
constexpr float FootY = 200;
constexpr Color Sea{0.05f, 0.22f, 0.42f, 1};

// One stage node: its three looks, its number, three stars and the press area on top.
StageItemUi& Stage(SceneObject& parent, const std::string& name, const Place& place)
{
    auto& rect = Rect(parent, name, place);
    auto& node = rect.Owner().AddComponent<StageItemUi>();
    auto& unlocked = Rect(rect.Owner(), "Unlocked", Place::Centre({220, 220})).Owner();
    Picture(unlocked, "Shadow", "circle", Place::Centre({220, 220}, {0, -10}), {0.01f, 0.05f, 0.12f, 0.6f});
    Picture(unlocked, "Face", "circle", Place::Centre({200, 200}), {0.16f, 0.48f, 0.9f, 1});
    Picture(unlocked, "Rim", "ring", Place::Centre({200, 200}), {0.75f, 0.9f, 1, 1});
    node._unlocked = R(unlocked);
    auto& selected = Rect(rect.Owner(), "Selected", Place::Centre({260, 260})).Owner();
    Picture(selected, "Glow", "circle", Place::Centre({330, 330}), {1, 0.85f, 0.3f, 0.3f});
    Picture(selected, "Shadow", "circle", Place::Centre({250, 250}, {0, -12}), {0.01f, 0.05f, 0.12f, 0.6f});
    Picture(selected, "Face", "circle", Place::Centre({240, 240}), Palette::Gold);
    Picture(selected, "Rim", "ring", Place::Centre({240, 240}), {1, 1, 1, 1});
    Icon(selected, "Ship", "ship", Place::Centre({150, 150}, {0, 190}));
    node._selected = R(selected);
    auto& locked = Rect(rect.Owner(), "Locked", Place::Centre({200, 200})).Owner();
    Picture(locked, "Face", "circle", Place::Centre({180, 180}), {0.25f, 0.3f, 0.38f, 1});
    Picture(locked, "Rim", "ring", Place::Centre({180, 180}), {0.5f, 0.56f, 0.64f, 1});
    Icon(locked, "Lock", "lock", Place::Centre({70, 80}));
    node._locked = R(locked);
    node._stageTMPs.push_back(R(Text(rect.Owner(), "Number", "1", Place::Centre({200, 110}, {0, 4}), 84, false)));
    auto& stars = Rect(rect.Owner(), "Stars", Place::Centre({240, 80}, {0, -120})).Owner();
    for (int i = 0; i < 3; ++i)
        node._star.push_back(R(Icon(stars, "Star" + std::to_string(i + 1), "star",
                                    Place::Centre({70, 70}, {-75.0f + 75.0f * i, i == 1 ? -12.0f : 0.0f}))));
    auto& press = Picture(rect.Owner(), "Press", "circle", Place::Centre({220, 220}), {1, 1, 1, 0});
    press.SetRaycastTarget(true);
    press.Owner().AddComponent<Engine::Button>();
    return node;
}

constexpr float NodeSide = 240;
constexpr float DotSide = 34;
constexpr float DotAlpha = 0.55f;

// Marks a dot of the route for the fading at the window's edges.
class RouteDot : public Component
{
};

// The dots of the route between two stages, spread evenly over the open sea between the two rims
// (a selected stage's ring reaches 130 out), so none sits half under a stage. A short leg has two.
void Route(SceneObject& parent, Vector2 from, Vector2 to)
{
    const float length = glm::length(to - from);
    const float clear = 130 + DotSide * 0.5f + 4;
    const float span = std::max(0.0f, length - 2 * clear);
    const int count = span >= 2 * DotSide + 8 ? 3 : 2;
    for (int i = 0; i < count; ++i)
    {
        const float along = clear + span * static_cast<float>(i) / static_cast<float>(count - 1);
        auto& dot = Picture(parent, "Dot", "circle",
                            Place::At({0.5f, 1}, from + (to - from) * (along / length), {DotSide, DotSide}),
                            {1, 1, 1, DotAlpha});
        dot.Owner().AddComponent<RouteDot>();
    }
}

// Stages fade out as they near either end of the route's window, so that its edge at a bar never
// slices one in half, whatever the screen's height and wherever the route is scrolled to. The dots
// dim one by one towards the edge and are gone before they touch it, so the route trails off
// under a bar, where it scrolls on, instead of being cut.
class RouteEdges : public Component
{
public:
    Ref<SceneObject> content;

protected:
    void OnFrame() override
    {
        auto window = GetComponent<RectTransform>();
        if (!window || !content)
            return;
        const auto edges = window->WorldCorners();
        _bottom = std::min(edges[0].y, edges[1].y);
        _top = std::max(edges[0].y, edges[1].y);
        // The stages and dots are children of the blocks (the foot's stage is the content's own).
        // A block wholly outside the window is masked away: its stages are set as it comes in.
        const float margin = (_top - _bottom) * 0.25f;
        for (int i = 0; i < content->ChildCount(); ++i)
        {
            auto& child = content->Child(i);
            if (!child.ActiveSelf())
                continue;
            Fade(child);
            auto rect = child.GetComponent<RectTransform>();
            if (!rect || child.ChildCount() == 0)
                continue;
            const auto [low, high] = Span(*rect);
            if (high < _bottom - margin || low > _top + margin)
                continue;
            for (int j = 0; j < child.ChildCount(); ++j)
                Fade(child.Child(j));
        }
    }

private:
    static std::pair<float, float> Span(const RectTransform& rect)
    {
        const auto corners = rect.WorldCorners();
        return {std::min(corners[0].y, corners[1].y), std::max(corners[0].y, corners[1].y)};
    }
    void Fade(SceneObject& object)
    {
        const bool dot = object.GetComponent<RouteDot>().Get() != nullptr;
        auto node = dot ? Ref<StageItemUi>() : object.GetComponent<StageItemUi>();
        auto rect = object.GetComponent<RectTransform>();
        if ((!dot && !node) || !rect)
            return;
        // How far in from the nearer edge the middle lies.
        const auto [low, high] = Span(*rect);
        const float size = high - low, depth = std::min((low + high) / 2 - _bottom, _top - (low + high) / 2);
        if (size <= 0)
            return;
        if (node)
        {
            // Gone while its stars would touch the edge, whole once the node is a node's height in.
            auto group = object.GetComponent<Engine::CanvasGroup>();
            if (!group)
                group = Ref<Engine::CanvasGroup>(&object.AddComponent<Engine::CanvasGroup>());
            group->SetAlpha(std::clamp((depth / size - 0.72f) / 0.28f, 0.0f, 1.0f));
        }
        else if (auto image = object.GetComponent<Image>())
        {
            // Whole a node's height in, gone a dot's width before the edge.
            const float room = (depth - size) / (size * (NodeSide / DotSide - 1));
            auto colour = image->Color();
            colour.a = DotAlpha * std::clamp(room, 0.0f, 1.0f);
            image->SetColor(colour);
        }
    }

    float _bottom = 0, _top = 0;
};

// The title leans towards the icon only while the hard-mode switch takes the bar's right end;
// before hard mode opens, the title stands in the middle of the bar like every other screen's.
class TitleLean : public Component
{
public:
    Ref<RectTransform> title;
    Ref<SceneObject> mode;

protected:
    void AfterFrame() override
    {
        if (!title || !mode)
            return;
        const bool leaning = mode->ActiveSelf();
        title->SetAnchoredPosition({leaning ? -100.0f : 0.0f, title->AnchoredPosition().y});
        title->SetSizeDelta({leaning ? 360.0f : 600.0f, title->SizeDelta().y});
    }
};

// The toggle names the mode in English as it changes; the name shows in the player's language.
class ModeName : public Component
{
public:
    Ref<Label> label;

protected:
    void AfterFrame() override
    {
        if (!label || label->Text() == _shown)
            return;
        _shown = Texts::Translated(label->Text());
        label->SetText(_shown);
    }

private:
    std::string _shown;
};

// A block of five stages along the route, its top at its place.
Ref<SceneObject> BuildBlock()
{
    auto& rect = RectTransform::Create("Node");
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({1080, MapMenu::BlockSpacing});
    auto& block = rect.Owner();
    auto at = [](int i) {
        return Vector2{RouteX[static_cast<std::size_t>((i + MapMenu::NodesPerBlock) % MapMenu::NodesPerBlock)],
                       FootY + MapMenu::StageHeight * static_cast<float>(i + 1) - MapMenu::FirstBlockY};
    };
    // Islands on the chart, away from the route, so that the sea scrolls by as the route does.
    struct Isle
    {
        Vector2 at;
        float size;
    };
    for (const Isle& isle : {Isle{{320, -1380}, 240}, Isle{{-340, -640}, 200}, Isle{{340, -140}, 170}})
        Picture(block, "Isle", "island", Place::At({0.5f, 1}, isle.at, {isle.size, isle.size}), {1, 1, 1, 0.45f});
    for (int i = 0; i < MapMenu::NodesPerBlock; ++i)
        Route(block, at(i - 1), at(i));
    for (int i = 0; i < MapMenu::NodesPerBlock; ++i)
        Stage(block, "Stage" + std::to_string(i + 1), Place::At({0.5f, 1}, at(i), {NodeSide, NodeSide}));
    return Ref<SceneObject>(&block);
}

}

Ref<SceneObject> BuildMapMenu()
{
    auto [root, view] = View<MapMenu>("MapMenu", EUILayer::Menu);
    const Tone tone = StageTone();
    Fill(*root, "Sea").Owner().AddComponent<Image>().SetColor(Sea);
    auto& red = Picture(*root, "RedBg", "circle", Place::Centre({1700, 1700}, {0, 200}),
                        tone == Tone::Danger   ? Color{0.6f, 0.16f, 0.12f, 0.3f}
                        : tone == Tone::Violet ? Color{0.42f, 0.2f, 0.62f, 0.3f}
                                               : Color{0.2f, 0.5f, 0.8f, 0.25f});
    view->RedBg = R(red.Owner());

    // The window onto the route, between the title and the navigation bar.
    auto& window = Rect(*root, "Route", Place::At({0.5f, 0}, {0, 320 + 690}, {1080, 1380}));
    // On any height of screen it fills the space between the two bars.
    window.SetAnchors({0.5f, 0}, {0.5f, 1});
    window.SetOffsetMin({-540, 320});
    window.SetOffsetMax({540, -220});
    auto& catcher = window.Owner().AddComponent<Image>();
    catcher.SetColor({1, 1, 1, 0});
    catcher.SetRaycastTarget(true);
    window.Owner().AddComponent<Engine::Mask>().SetShowMaskGraphic(false);
    auto& scroll = window.Owner().AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(Engine::MovementType::Clamped);
    view->_scrollRect = R(scroll);
    auto& content = RectTransform::Create("ContentSize", &window.Owner());
    content.SetAnchors({0.5f, 0}, {0.5f, 0});
    content.SetPivot({0.5f, 0});
    content.SetSizeDelta({1080, MapMenu::ContentHeight(0)});
    scroll.SetContent(R(content));
    window.Owner().AddComponent<RouteEdges>().content = R(content.Owner());
    view->ContentSize = R(content);
    Stage(content.Owner(), "Stage0", Place::At({0.5f, 0}, {RouteX.back(), FootY}, {NodeSide, NodeSide}));
    auto pattern = Instantiate(BuildBlock, &content.Owner());
    pattern->SetActive(false);
    view->Node = pattern;
    view->_nodeBuild = BuildBlock;

    // The hard-mode switch, once it shows, takes the right end, so the title leans to the icon.
    auto& name = TitleBar(*root, "map", "Map", Place::Top({1040, 200}, 20), tone);
    name.RectTransform().SetSizeDelta({360, 100});
    name.RectTransform().SetAnchoredPosition({-100, 0});
    auto& top = *name.Owner().Parent();
    top.SetName("TopBar");
    auto& mode = Button(top, "GameModeButton", "", Place::At({1, 0.5f}, {-190, -10}, {300, 130}), ButtonStyle::Danger);
    auto& toggle = mode.Owner().AddComponent<GameModeButton>();
    auto& lean = top.AddComponent<TitleLean>();
    lean.title = R(name.RectTransform());
    lean.mode = R(mode.Owner());
    toggle.Label = R(Text(mode.Owner(), "ModeLabel", "NORMAL", Place::Centre({200, 90}, {20, 4}), 44, false));
    mode.Owner().AddComponent<ModeName>().label = toggle.Label;
    auto& hard = Icon(mode.Owner(), "IconHard", "flame", Place::Centre({70, 70}, {-105, 4}));
    toggle.IconHard = R(hard.Owner());
    auto& help = Button(mode.Owner(), "TutorialButton", "", Place::At({0, 0.5f}, {-70, 0}, {100, 100}));
    Text(help.Owner(), "Mark", "?", Place::Centre({80, 80}, {0, 4}), 60, false);
    view->TutorialButton = R(help);
    auto& pointer = Icon(*root, "ModeTutorial", "hand", Place::At({1, 1}, {-170, -290}, {150, 150}));
    pointer.Owner().SetActive(false);
    toggle.Tutorial = R(pointer.Owner());
    view->ModeTutorial = R(pointer.Owner());

    NavigationBar(*root, tone, "Map");

    // The stage popup.
    auto& popup = Fill(*root, "Popup").Owner();
    Backdrop(popup);
    auto& frame = Rect(popup, "Frame", Place::Centre({820, 720})).Owner();
    PopIn(frame);
    auto& card = Card(frame, "Card", Place::Centre({820, 720}), tone);
    auto& title = Text(card, "PopupTitle", "STAGE1", Place::Top({700, 140}, 50), 100, false);
    title.SetColor(Palette::Gold);
    view->PopupTitle = R(title);
    Icon(card, "Ship", "ship", Place::Centre({260, 260}, {0, 30}));
    view->StartGameBtn = R(PrimaryButton(card, "StartGameBtn", "Start", Place::Bottom({460, 170}, 60)));
    view->ClosePopupBtn = R(RoundButton(card, "ClosePopupBtn", "close", Place::At({1, 1}, {-20, -20}, {120, 120})));
    popup.SetActive(false);
    view->Popup = R(popup);

    // What the game mode is; its OK points at the toggle.
    auto& explain = Fill(*root, "ModePopup").Owner();
    Backdrop(explain);
    auto& explainFrame = Rect(explain, "Frame", Place::Centre({880, 840})).Owner();
    PopIn(explainFrame);
    auto& explainCard = Card(explainFrame, "Card", Place::Centre({880, 840}), Tone::Danger);
    Title(explainCard, "Title", "Hard mode", Place::Top({760, 120}, 40));
    Icon(explainCard, "Flame", "flame", Place::Top({180, 180}, 180));
    Text(explainCard, "Text", "Every stage again with tougher fleets. Switch modes at the top of the map.",
         Place::Top({760, 220}, 370), 44);
    auto& ok = PrimaryButton(explainCard, "ModeOkButton", "OK", Place::Bottom({420, 160}, 50));
    ok.onClick.Subscribe(view, [view = view] { view->ShowHelp(); });
    help.onClick.Subscribe(view, [popup = &explain] { popup->SetActive(true); });
    explain.SetActive(false);
    view->ModePopup = R(explain);
    return root;
}

void WireMapButton(Engine::Button& button)
{
    button.onClick.Subscribe(&button, [] {
        if (auto flow = MainManager::I())
            flow->ShowMap();
    });
}

void RegisterMapMenuView()
{
    Engine::Resources::Register(std::string(ViewFolder) + "/MapMenu", BuildMapMenu);
}
}
