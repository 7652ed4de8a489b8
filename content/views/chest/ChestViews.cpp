#include "content/views/chest/ChestViews.h"

#include "content/kit/Kit.h"
#include "content/views/Views.h"
#include "content/views/dev/ChestCheats.h"
#include "content/views/meta/MetaViews.h"
#include "content/world/ModelKit.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "framework/ui/UIManager.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/chest/ChestWidgets.h"
#include "game/meta/chest/TreasureBoxMenu.h"

#include <map>

namespace Korvane::Content
{
namespace
{
using namespace Kit;

constexpr Color PremiumGold{1.0f, 0.8f, 0.3f, 1};
constexpr Color Violet{0.92f, 0.78f, 1.0f, 1};

// Where the chest stands in front of the menus' camera: high in the screen, between the title
// and the choice cards, turned a little to show its side and tipped to show its lid.
constexpr Vector3 ChestAt{0, 14.6f, -20};
constexpr Vector3 ChestTurn{-16, -24, 0};

// The chest in the world while its screen is open. It turns gently, and steps aside while the
// drop-rate popup is up, since it stands in front of every panel.
class ChestStage : public Component
{
public:
    Ref<SceneObject> hideWhile;

protected:
    void OnCreate() override
    {
        _model = BuildTreasureChest();
        _model->transform.SetPosition(ChestAt);
        _model->transform.SetEulerAngles(ChestTurn);
        if (auto view = GetComponent<TreasureBoxMenu>())
        {
            view->Anim = _model->GetComponent<Engine::Animation>();
            view->Box.clear();
            for (auto* part : {"Body", "Lid/Cover"})
                if (auto* found = _model->Find(part))
                {
                    auto renderer = found->GetComponent<Engine::MeshRenderer>();
                    if (!view->Skin.empty())
                        renderer->material = view->Skin[0];
                    view->Box.push_back(renderer);
                }
            if (auto* fx = _model->Find("Fx"))
                view->Fx = Ref<SceneObject>(fx);
        }
        _model->SetActive(false);
    }
    void OnEnable() override
    {
        if (_model)
            _model->SetActive(true);
    }
    void OnFrame() override
    {
        if (!_model)
            return;
        // Back at the choice panel the chest stands closed again, ready for the next opening.
        auto view = GetComponent<TreasureBoxMenu>();
        const bool choosing = view && view->Group1 && view->Group1->ActiveSelf();
        if (choosing && !_choosing)
            Close();
        _choosing = choosing;
        const bool hidden = hideWhile && hideWhile->ActiveInHierarchy();
        if (_model->ActiveSelf() == hidden)
            _model->SetActive(!hidden);
        _time += Engine::Time::UnscaledDeltaTime();
        _model->transform.SetEulerAngles(ChestTurn + Vector3(0, 10 * std::sin(_time * 0.8f), 0));
    }
    void OnDisable() override
    {
        if (_model)
            _model->SetActive(false);
    }
    void OnDestroy() override
    {
        if (_model)
            Destroy(*_model);
    }

private:
    void Close()
    {
        if (auto* lid = _model->Find("Lid"))
            lid->transform.SetLocalEulerAngles({0, 0, 0});
        for (auto* part : {"Hoard", "Lid/Shine"})
            if (auto* found = _model->Find(part))
                found->SetActive(false);
        _model->transform.SetLocalScale(Vector3(1));
    }

    Ref<SceneObject> _model;
    float _time = 0;
    bool _choosing = true;
};

// Lights the tab whose list shows.
class TabLook : public Component
{
public:
    std::vector<std::pair<Ref<Engine::Button>, Ref<SceneObject>>> tabs;

protected:
    void AfterFrame() override
    {
        for (auto& [button, list] : tabs)
        {
            const bool on = list && list->ActiveSelf();
            if (button && on != _on[button.Get()])
            {
                _on[button.Get()] = on;
                SetButtonStyle(*button, on ? ButtonStyle::Primary : ButtonStyle::Secondary);
            }
        }
    }

private:
    std::map<Engine::Button*, bool> _on;
};

// A tile of the reveal or the summary: a glowing plate with the item's icon and its amount.
ChestRewardItem& RewardTile(SceneObject& parent, const std::string& name, const Place& place, bool coins)
{
    auto& tile = Rect(parent, name, place).Owner();
    const float side = place.size.x;
    Picture(tile, "Glow", "circle", Place::Centre({side * 1.15f, side * 1.15f}), {1, 0.85f, 0.35f, 0.35f});
    Picture(tile, "Plate", "rounded", Place::Centre({side, side}), {0.06f, 0.12f, 0.28f, 0.95f}, true);
    Picture(tile, "Rim", "rim", Place::Centre({side, side}), Palette::Gold, true);
    auto& item = tile.AddComponent<ChestRewardItem>();
    const Place iconPlace = Place::Centre({side * 0.6f, side * 0.6f}, {0, side * 0.1f});
    if (coins)
        item.Icon.push_back(Ref<SceneObject>(&Icon(tile, "Coin", "coin", iconPlace).Owner()));
    else
        for (const char* sprite : {"gem", "torpedo_triple", "torpedo_homing", "torpedo_guided"})
        {
            auto& icon = Icon(tile, sprite, sprite, iconPlace);
            icon.Owner().SetActive(false);
            item.Icon.push_back(Ref<SceneObject>(&icon.Owner()));
        }
    auto& amount =
        Text(tile, "Amount", "0", Place::Bottom({side - 20, side * 0.3f}, side * 0.04f), side * 0.24f, false);
    amount.SetColor(Palette::Gold);
    item.Label = R(amount);
    return item;
}

// One chest's card of the choice panel.
struct ChestCard
{
    Engine::Button *ticket, *ticketOff, *video, *videoOff, *info;
    Label* countdown;
};

ChestCard ChestChoice(SceneObject& parent, const std::string& name, const std::string& title, bool premium, float x)
{
    auto& card = Card(parent, name, Place::Bottom({500, 800}, 350), premium ? Tone::Violet : Tone::Navy);
    card.Parent()->GetComponent<RectTransform>()->SetAnchoredPosition({x, 350 + 400});
    auto& heading = Text(card, "Title", title, Place::Top({440, 80}, 26), 50);
    if (premium)
        heading.SetColor(PremiumGold);
    Icon(card, "ChestIcon", "chest", Place::Top({190, 170}, 120)).SetColor(premium ? Violet : Color{1, 1, 1, 1});
    auto& tickets = Stat(card, "Tickets", "ticket", Place::Top({240, 80}, 310), "0");
    tickets.Owner().Parent()->Child(0).GetComponent<Image>()->SetColor(premium ? PremiumGold
                                                                               : Color{0.55f, 0.8f, 1, 1});
    tickets.Owner().AddComponent<TicketLabel>().IsPremium = premium;

    ChestCard parts{};
    const Place ticketPlace = Place::Top({420, 130}, 420);
    parts.ticket = &Button(card, premium ? "Gem2Btn" : "GemBtn", "Open", ticketPlace, ButtonStyle::Primary, "ticket");
    parts.ticketOff =
        &Button(card, premium ? "Gem2InActiveBtn" : "GemInActiveBtn", "Open", ticketPlace, ButtonStyle::Off, "ticket");
    parts.ticketOff->SetInteractable(false);
    const Place videoPlace = Place::Top({420, 130}, 570);
    parts.video = &VideoButton(card, premium ? "Video2Btn" : "VideoBtn", "Free", videoPlace);
    parts.videoOff =
        &Button(card, premium ? "Video2InActiveBtn" : "VideoInActiveBtn", "Free", videoPlace, ButtonStyle::Off, "play");
    parts.videoOff->SetInteractable(false);
    parts.countdown = &Countdown(card, premium ? "Countdown2Lbl" : "CountdownLbl", Place::Top({470, 56}, 712), 34);
    parts.info = &Button(card, "InfoBtn", "?", Place::At({1, 1}, {-62, -62}, {100, 100}));
    return parts;
}

// A row of a drop-rate list: the item's icon, what it is, and its chance.
void RateRow(SceneObject& list, int row, const char* icon, const std::string& what, const char* chance)
{
    auto& line = Rect(list, "Row" + std::to_string(row), Place::Top({800, 96}, 10 + 104.0f * row)).Owner();
    Plate(line, "Plate", Place::Centre({800, 92}), 0.55f);
    Icon(line, "Icon", icon, Place::At({0, 0.5f}, {60, 0}, {80, 80}));
    Text(line, "What", what, Place::At({0, 0.5f}, {300, 0}, {360, 80}), 42, false);
    auto& rate = Text(line, "Chance", chance, Place::At({1, 0.5f}, {-130, 0}, {220, 80}), 46, false);
    rate.SetColor(Palette::Countdown);
}

// The drop-rate popup: one tab for the coins, one for each chest's items. The rates are the
// exact chances of the rolls.
SceneObject& InfoPopup(SceneObject& root, TreasureBoxMenu& view)
{
    auto& popup = Rect(root, "InfoPopup", Place::Centre({1080, 1920})).Owner();
    popup.GetComponent<RectTransform>()->StretchOverParent();
    Backdrop(popup);
    auto& card = Card(popup, "Card", Place::Centre({960, 1140}, {0, 60}));
    PopIn(*card.Parent());
    Title(card, "Title", "Drop rates", Place::Top({760, 110}, 30));
    view.CloseInfoBtn.push_back(
        R(RoundButton(card, "CloseInfoBtn", "close", Place::At({1, 1}, {-70, -70}, {110, 110}))));
    struct Tab
    {
        const char* name;
        const char* text;
        std::vector<Ref<Engine::Button>> TreasureBoxMenu::*buttons;
        float x;
    };
    for (const Tab& tab :
         {Tab{"TabA", "Coins", &TreasureBoxMenu::TabA, -290}, Tab{"TabB", "Standard", &TreasureBoxMenu::TabB, 0},
          Tab{"TabC", "Premium", &TreasureBoxMenu::TabC, 290}})
    {
        auto& button = Button(card, tab.name, tab.text, Place::Top({270, 110}, 160));
        button.GetComponent<RectTransform>()->SetAnchoredPosition({tab.x, -215});
        (view.*tab.buttons).push_back(R(button));
    }
    struct Pair
    {
        Ref<SceneObject> TreasureBoxMenu::*header;
        Ref<SceneObject> TreasureBoxMenu::*list;
        const char* title;
    };
    const Pair pairs[] = {{&TreasureBoxMenu::HeaderA, &TreasureBoxMenu::ListA, "Coins in every chest"},
                          {&TreasureBoxMenu::HeaderB, &TreasureBoxMenu::ListB, "Standard chest: each of its two items"},
                          {&TreasureBoxMenu::HeaderC, &TreasureBoxMenu::ListC, "Premium chest: each of its two items"}};
    for (std::size_t at = 0; at < 3; ++at)
    {
        auto& header =
            Text(card, std::string("Header") + char('A' + at), pairs[at].title, Place::Top({820, 80}, 300), 40);
        auto& list = Rect(card, std::string("List") + char('A' + at), Place::Top({820, 640}, 400)).Owner();
        view.*pairs[at].header = Ref<SceneObject>(&header.Owner());
        view.*pairs[at].list = Ref<SceneObject>(&list);
        if (at == 2)
        {
            header.Owner().SetActive(false);
            list.SetActive(false);
        }
    }
    // Coins: r in [0, 100), 31, 30, 20, 10 and 9 values of it.
    auto& coins = *view.ListA;
    RateRow(coins, 0, "coin", "50", "31%");
    RateRow(coins, 1, "coin", "100", "30%");
    RateRow(coins, 2, "coin", "150", "20%");
    RateRow(coins, 3, "coin", "200", "10%");
    RateRow(coins, 4, "coin", "500", "9%");
    // An item is gems a quarter of the time, else guided, homing or triple by 33, 33 and 34 %;
    // gem amounts by 51, 30, 19 % (standard) and 71, 20, 9 % (premium).
    auto items = [](SceneObject& list, const char* gems[3], const char* gemRates[3], const char* torpedoes) {
        for (int row = 0; row < 3; ++row)
            RateRow(list, row, "gem", gems[row], gemRates[row]);
        RateRow(list, 3, "torpedo_triple", torpedoes, "25.5%");
        RateRow(list, 4, "torpedo_homing", torpedoes, "24.75%");
        RateRow(list, 5, "torpedo_guided", torpedoes, "24.75%");
    };
    const char* standardGems[3] = {"5", "10", "20"};
    const char* standardRates[3] = {"12.75%", "7.5%", "4.75%"};
    const char* premiumGems[3] = {"30", "50", "100"};
    const char* premiumRates[3] = {"17.75%", "5%", "2.25%"};
    items(*view.ListB, standardGems, standardRates, "1");
    items(*view.ListC, premiumGems, premiumRates, "2");
    auto& look = popup.AddComponent<TabLook>();
    look.tabs = {{view.TabA[0], view.ListA}, {view.TabB[0], view.ListB}, {view.TabC[0], view.ListC}};
    popup.SetActive(false);
    return popup;
}
}

SceneObject& Pointer(SceneObject& parent, const std::string& name, const std::string& line, Vector2 at, Vector2 anchor,
                     Vector2 lineAt)
{
    auto& pointer = Rect(parent, name, Place::At(anchor, at, {10, 10})).Owner();
    auto& bob = Rect(pointer, "Bob", Place::Centre({10, 10})).Owner();
    auto& hand = Icon(bob, "Hand", "hand", Place::Centre({130, 130}, {30, 70}));
    hand.SetRaycastTarget(false);
    // The line sits on a dark plate, so it reads over whatever lies behind it.
    auto& plate = Plate(bob, "Plate", Place::Centre({380, 66}, lineAt), 0.88f);
    auto& text = Text(plate.Owner(), "Line", line, Place::Centre({350, 60}), 36);
    text.SetColor(Palette::Gold);
    auto& motion = bob.AddComponent<Engine::TweenAnimation>();
    motion.kind = Engine::TweenKind::LocalMove;
    motion.isRelative = true;
    motion.endValue = {0, 26, 0};
    motion.duration = 0.45f;
    motion.loops = -1;
    motion.loopType = Engine::LoopType::Yoyo;
    motion.ease = Engine::Ease::InOutSine;
    motion.unscaled = true;
    pointer.SetActive(false);
    return pointer;
}

Ref<SceneObject> BuildTreasureChest()
{
    const auto wood = Rgb(0xc0823f), woodDark = Rgb(0x7d4a22), gold = Rgb(0xf2c14e), iron = Rgb(0x3a3f4a);
    auto root = SceneObject::Create("TreasureChest");

    // The body: a dark plinth and rim round the planks, gold bands, iron corners and handles, and
    // the lock plate with its keyhole in front (-z).
    MeshParts body;
    body.Add(Engine::MeshBuilder::Box({4.0f, 1.9f, 2.8f}), At(0, 1.05f, 0), wood);
    body.Add(Engine::MeshBuilder::Box({4.24f, 0.24f, 3.04f}), At(0, 0.12f, 0), woodDark);
    body.Add(Engine::MeshBuilder::Box({4.12f, 0.16f, 2.92f}), At(0, 1.92f, 0), woodDark);
    for (float x : {-1.25f, 1.25f})
        body.Add(Engine::MeshBuilder::Box({0.34f, 1.96f, 2.9f}), At(x, 1.02f, 0), gold);
    for (float x : {-2.0f, 2.0f})
    {
        for (float z : {-1.4f, 1.4f})
            body.Add(Engine::MeshBuilder::Box({0.26f, 1.98f, 0.26f}), At(x, 1.02f, z), iron);
        body.Add(Engine::MeshBuilder::Box({0.12f, 0.22f, 1.0f}), At(x * 1.05f, 1.3f, 0), iron);
    }
    body.Add(Engine::MeshBuilder::Box({0.84f, 0.92f, 0.16f}), At(0, 1.42f, -1.46f), gold);
    body.Add(Engine::MeshBuilder::Sphere(0.11f, 8, 6), At(0, 1.52f, -1.55f), iron);
    body.Add(Engine::MeshBuilder::Box({0.12f, 0.3f, 0.06f}), At(0, 1.36f, -1.55f), iron);
    Model(*root, "Body", body.Finish(), PaintMaterial());

    // The lid turns about its back edge; its cover is the drawn part, a rounded top built up from
    // three tapering layers, banded like the body, with the hasp hanging over the lock.
    auto lid = Child(*root, "Lid", {0, 2.0f, 1.4f});
    MeshParts cover;
    auto arch = [&cover](float x, float width, float grow, const glm::vec4& colour) {
        const float depths[] = {2.8f, 2.5f, 1.85f, 0.8f};
        const float heights[] = {0.36f, 0.34f, 0.26f};
        float y = 0;
        for (int i = 0; i < 3; ++i)
        {
            cover.Add(Engine::MeshBuilder::TaperedBox({width, depths[i] + grow}, {width, depths[i + 1] + grow},
                                                      heights[i] + (i == 2 ? grow * 0.5f : 0.0f)),
                      At(x, y + heights[i] * 0.5f, -1.4f), colour);
            y += heights[i];
        }
    };
    arch(0, 4.0f, 0, wood);
    for (float x : {-1.25f, 1.25f})
        arch(x, 0.34f, 0.08f, gold);
    // The rim hangs a little below the planks, so their undersides never meet in one plane.
    cover.Add(Engine::MeshBuilder::Box({4.12f, 0.14f, 2.92f}), At(0, 0.04f, -1.4f), woodDark);
    cover.Add(Engine::MeshBuilder::Box({0.52f, 0.6f, 0.12f}), At(0, 0.0f, -2.88f), gold);
    Model(*lid, "Cover", cover.Finish(), PaintMaterial());

    // Under the lid a warm lining, lit by the treasure once the lid lifts, so the open lid reads as
    // the chest's inside and not as a dark board. It covers the lid's underside rather than adding to
    // it, so it stays gold on the violet premium chest too.
    MeshParts lining;
    lining.Add(Engine::MeshBuilder::PlaneGrid({3.7f, 2.6f}, 1, 1), At(0, -0.1f, -1.4f), Rgb(0xffd27a));
    Engine::Material glowing;
    glowing.kind = Engine::MaterialKind::Unlit;
    glowing.colour = {1.0f, 0.82f, 0.5f, 1.0f};
    glowing.doubleSided = true;
    auto inner = Model(*lid, "Shine", lining.Finish(), glowing);
    inner->SetActive(false);

    // The treasure inside glows once the lid lifts: a heap of coins rising above the rim, a few
    // gems among them, and a soft light over it all.
    MeshParts hoard;
    hoard.Add(Engine::MeshBuilder::Box({3.6f, 0.3f, 2.4f}), At(0, 0, 0), gold);
    struct Piece
    {
        float x, y, z, tilt;
    };
    for (const Piece& coin :
         {Piece{-1.3f, 0.2f, -0.6f, 12}, Piece{-0.7f, 0.36f, -0.2f, -18}, Piece{-0.1f, 0.5f, -0.5f, 25},
          Piece{0.5f, 0.42f, -0.1f, -10}, Piece{1.2f, 0.24f, -0.6f, 20}, Piece{-1.0f, 0.3f, 0.6f, -25},
          Piece{0.1f, 0.62f, 0.3f, 8}, Piece{0.9f, 0.34f, 0.6f, -22}, Piece{-0.4f, 0.46f, 0.7f, 30}})
        hoard.Add(Engine::MeshBuilder::Cylinder(0.32f, 0.32f, 0.08f, 12),
                  At(coin.x, coin.y, coin.z) * Pitch(coin.tilt) * Roll(coin.tilt * 0.6f), Rgb(0xffd45c));
    for (float x : {-1.1f, -0.3f, 0.5f, 1.2f})
        hoard.Add(Engine::MeshBuilder::Sphere(0.45f, 8, 6), At(x, 0.1f, (x > 0 ? 0.3f : -0.3f)), gold);
    Engine::Material shine = PaintMaterial();
    shine.emission = {0.9f, 0.6f, 0.15f};
    auto glow = Model(*root, "Hoard", hoard.Finish(), shine, {0, 1.9f, 0});
    // The gems keep their own colours rather than the gold's glow.
    MeshParts gems;
    gems.Add(Engine::MeshBuilder::Sphere(0.28f, 5, 3), At(-0.45f, 0.66f, -0.5f), Rgb(0x3fe0ff));
    gems.Add(Engine::MeshBuilder::Sphere(0.24f, 5, 3), At(0.85f, 0.56f, -0.4f), Rgb(0xff3f5e));
    gems.Add(Engine::MeshBuilder::Sphere(0.24f, 5, 3), At(0.3f, 0.74f, 0.45f), Rgb(0x48f070));
    Engine::Material sparkle = PaintMaterial();
    sparkle.emission = {0.3f, 0.3f, 0.34f};
    sparkle.flatShading = true;
    Model(*glow, "Gems", gems.Finish(), sparkle);
    auto& light = Child(*glow, "Light", {0, 0.6f, 0})->AddComponent<Engine::ParticleSystem>();
    light.look = Engine::ParticleShape::Fire;
    light.rateOverTime = 3;
    light.lifetime = {1.4f, 1.8f};
    light.speed = {0.0f, 0.05f};
    light.size = {3.0f, 3.4f};
    light.sizeOverLife = {{0, 0.8f}, {0.5f, 1.05f}, {1, 0.9f}};
    light.colour = {1.0f, 0.8f, 0.4f, 0.16f};
    light.colourOverLife = {{0, {1, 1, 1, 0}}, {0.4f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    light.angle = 0;
    light.radius = 0.2f;
    light.useUnscaledTime = true;
    light.bursts = {{0, 2}};

    // The burst of sparks as the lid opens.
    auto fx = Child(*root, "Fx", {0, 2.3f, 0}, {-90, 0, 0});
    auto& sparks = fx->AddComponent<Engine::ParticleSystem>();
    sparks.look = Engine::ParticleShape::Fire;
    sparks.looping = false;
    sparks.duration = 1.2f;
    sparks.lifetime = {0.7f, 1.3f};
    sparks.speed = {4, 9};
    sparks.size = {0.25f, 0.6f};
    sparks.colour = {1.0f, 0.85f, 0.4f, 1};
    sparks.gravity = 0.6f;
    sparks.rateOverTime = 30;
    sparks.bursts = {{0, 60}};
    sparks.angle = 40;
    sparks.radius = 1.2f;
    sparks.useUnscaledTime = true;
    sparks.colourOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 0.6f, 0.2f, 0}}};
    fx->SetActive(false);

    // "Take 001": a squash before the lid flies open, the hoard lights, the chest settles.
    Engine::AnimationClip clip("Take 001");
    clip.Scale("", {{0, {1, 1, 1}}, {0.25f, {1.08f, 0.86f, 1.08f}}, {0.5f, {0.96f, 1.1f, 0.96f}}, {0.8f, {1, 1, 1}}});
    clip.Euler("Lid",
               {{0, {0, 0, 0}}, {0.35f, {0, 0, 0}}, {0.7f, {118, 0, 0}}, {0.9f, {100, 0, 0}}, {1.1f, {106, 0, 0}}},
               Axes::X);
    clip.Active("Hoard", {{0, false}, {0.4f, true}});
    clip.Active("Lid/Shine", {{0, false}, {0.4f, true}});
    auto& animation = root->AddComponent<Engine::Animation>();
    animation.clips.push_back(std::make_shared<const Engine::AnimationClip>(std::move(clip)));
    animation.playAutomatically = false;
    glow->SetActive(false);
    return root;
}

Ref<SceneObject> BuildTreasureBoxMenu()
{
    auto [root, view] = View<TreasureBoxMenu>("TreasureBoxMenu", EUILayer::Menu);
    const Tone tone = StageTone();
    view->TargetCoinUI = Ref<SceneObject>(&Counters(*root, false));

    // The choice panel: both chests side by side below the chest model.
    auto& group1 = Fill(*root, "Group1").Owner();
    view->Group1 = Ref<SceneObject>(&group1);
    auto& header = *TitleBar(group1, "chest", "Treasure Chests", Place::Top({1040, 170}, 170), tone).Owner().Parent();
    // The standard chest in warm wood; the premium one stained violet with a glow of its own.
    Engine::Material standardSkin = PaintMaterial();
    standardSkin.emission = {0.32f, 0.2f, 0.1f};
    Engine::Material premiumSkin = PaintMaterial();
    premiumSkin.colour = {0.78f, 0.6f, 1.0f, 1};
    premiumSkin.emission = {0.3f, 0.14f, 0.42f};
    view->Skin = {standardSkin, premiumSkin};
    // Home is at the right end of the title bar, across from the chest icon.
    view->HomeBtn = R(RoundButton(header, "HomeBtn", "home", Place::At({1, 0.5f}, {-85, 0}, {130, 130})));
    auto standard = ChestChoice(group1, "StandardChest", "Standard", false, -262);
    auto premium = ChestChoice(group1, "PremiumChest", "Premium", true, 262);
    view->GemBtn = R(*standard.ticket);
    view->GemInActiveBtn = R(*standard.ticketOff);
    view->VideoBtn = R(*standard.video);
    view->VideoInActiveBtn = R(*standard.videoOff);
    view->CountdownLbl = R(*standard.countdown);
    view->Gem2Btn = R(*premium.ticket);
    view->Gem2InActiveBtn = R(*premium.ticketOff);
    view->Video2Btn = R(*premium.video);
    view->Video2InActiveBtn = R(*premium.videoOff);
    view->Countdown2Lbl = R(*premium.countdown);
    view->InfoBtn = {R(*standard.info), R(*premium.info)};
    // Today's premium video openings, on the button and on its greyed twin.
    for (auto* button : {premium.video, premium.videoOff})
    {
        auto& count =
            Text(button->Owner(), "VideoCountLbl", "0/2", Place::At({1, 0.5f}, {-50, 8}, {90, 60}), 34, false);
        view->VideoCountLbl.push_back(R(count));
    }
    auto& pointer = Pointer(standard.ticket->Owner(), "Tutorial", "Open your chest!", {90, -50}, {0.5f, 1}, {-60, 210});
    view->Tutorial = Ref<SceneObject>(&pointer);

    NavigationBar(*root, tone, "Chest");
    AddChestCheats(*root, *view);

    // The reveal covers the whole screen, the navigation bar included.
    auto& group2 = Fill(*root, "Group2").Owner();
    view->Group2 = Ref<SceneObject>(&group2);
    auto& cover = group2.AddComponent<Image>();
    cover.SetColor({0.02f, 0.04f, 0.1f, 0.3f});
    cover.SetRaycastTarget(true);
    for (int at = 0; at < 3; ++at)
        view->Rewards.push_back(
            R(RewardTile(group2, "Reward" + std::to_string(at), Place::Centre({320, 320}, {0, -60}), at == 0)));
    view->CoinLbl = view->Rewards[0]->Label;
    // The summary stands clear of the button below it, under a heading that rides on its middle
    // tile, so that it comes in with the three.
    for (int at = 0; at < 3; ++at)
        view->Rewards2.push_back(R(RewardTile(group2, "Summary" + std::to_string(at),
                                              Place::Centre({260, 260}, {-310.0f + 310.0f * at, -190}), at == 0)));
    view->CoinLbl2 = view->Rewards2[0]->Label;
    auto& heading = Plate(view->Rewards2[1]->Owner(), "Heading", Place::Centre({560, 110}, {0, 230}), 0.85f);
    Text(heading.Owner(), "Text", "You won!", Place::Centre({520, 90}, {0, 4}), 64).SetColor(Palette::Gold);
    auto& skip = Button(group2, "SkipButton", "Skip", Place::Bottom({360, 130}, 330));
    skip.SetInteractable(false);
    skip.Owner().transform.SetLocalScale(Vector3(0));
    view->SkipButton = R(skip);
    view->ContinueBtn = R(PrimaryButton(group2, "ContinueBtn", "Continue", Place::Bottom({560, 160}, 330)));
    group2.SetActive(false);

    // Above everything else, the reveal included.
    auto& info = InfoPopup(*root, *view);
    view->InfoPopup = Ref<SceneObject>(&info);
    root->AddComponent<ChestStage>().hideWhile = Ref<SceneObject>(&info);
    return root;
}

void WireChestsButton(Engine::Button& button, HomeMenu&)
{
    auto& badge =
        Picture(button.Owner(), "Notify", "circle", Place::At({1, 1}, {-16, -16}, {54, 54}), {0.93f, 0.2f, 0.2f, 1});
    Text(badge.Owner(), "Mark", "!", Place::Centre({50, 50}), 40, false);
    badge.Owner().SetActive(false);
    auto& chests = button.Owner().AddComponent<TreasureBoxButton>();
    chests.OpenButton = R(button);
    chests.Notify = Ref<SceneObject>(&badge.Owner());
    chests.Unlock = Ref<SceneObject>(&button.Owner());
    button.onClick.Subscribe(&chests, [] {
        auto views = UIManager::I();
        if (!views)
            return;
        views->Close(views->CurrentView(), true);
        views->Open("TreasureBoxMenu");
    });
}

void RegisterChestViews()
{
    Engine::Resources::Register(fmt::format("{}/TreasureBoxMenu", ViewFolder), BuildTreasureBoxMenu);
}
}
