/*
 * Builds the prize wheel onto the home screen and hands its parts to a RouletteController.
 * WireRouletteButton makes an object for the controller, then WheelPanel builds the hidden panel
 * with its eight slots and buttons, and ResultPopup adds the prize popup inside it. The tables
 * here decide what is drawn, while the components receive lists whose indexes follow the order of
 * those tables. Tutorial pointers are shared between the wheel, its result popup and the home
 * screen, so each has to be made before it is handed on.
 */
#include "content/views/roulette/RouletteViews.h"

#include "content/kit/Kit.h"
#include "content/views/chest/ChestViews.h"
#include "content/views/meta/MetaViews.h"
#include "engine/base/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/roulette/RouletteController.h"

#include <cmath>

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// A burst of paper that flies out of the wheel's hub and flutters down, each time it is enabled.
class Confetti : public Component
{
protected:
    // Each piece gets three tweens: out from the hub for 0.7 s, down for 1.1 s after a delay of
    // 0.7 s, and a spin of 1.8 s that ends with the fall. Keep the sums equal when changing a
    // time, since the end of the fall destroys the piece.
    void OnEnable() override
    {
        static constexpr Color colours[] = {{1, 0.76f, 0.16f, 1},
                                            {0.3f, 0.85f, 1, 1},
                                            {1, 0.35f, 0.45f, 1},
                                            {0.45f, 0.95f, 0.45f, 1},
                                            {0.85f, 0.55f, 1, 1}};
        auto& random = Engine::CosmeticRng();
        for (int piece = 0; piece < 48; ++piece)
        {
            auto& paper = Picture(Owner(), "Paper", "rounded", Place::Centre({22, 34}),
                                  colours[piece % std::size(colours)], true);
            auto& transform = paper.Owner().transform;
            const float angle = random.Range(0.0f, 6.2832f);
            const float reach = random.Range(260.0f, 560.0f);
            // The extra 120 lifts the whole burst. A piece at angle 0 with reach 300 flies to
            // (300, 120) and then falls 420 to (300, -300).
            const Vector3 to{std::cos(angle) * reach, std::sin(angle) * reach + 120, 0};
            transform.SetLocalEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
            Tweens::MoveLocal(transform, to, 0.7f).SetEase(Engine::Ease::OutCubic).SetUpdate(true);
            Tweens::MoveLocal(transform, to + Vector3(0, -420, 0), 1.1f)
                .SetDelay(0.7f)
                .SetEase(Engine::Ease::InQuad)
                .SetUpdate(true)
                .OnComplete([object = Ref<SceneObject>(&paper.Owner())] {
                    if (object)
                        Destroy(*object);
                });
            Tweens::RotateLocal(transform, {0, 0, random.Range(-720.0f, 720.0f)}, 1.8f,
                                Engine::RotateMode::FastBeyond360)
                .SetUpdate(true);
        }
    }
};

struct Prize
{
    const char* icon;
    const char* amount;
    // Tells the two tickets apart, as they share an icon: slot 2 has the tint of the premium
    // ticket in Looks, slot 6 that of the chest ticket.
    Color tint;
};
// The slots in the wheel's order.
constexpr Prize Slots[8] = {{"torpedo_guided", "+1", {1, 1, 1, 1}},  {"coin", "+50", {1, 1, 1, 1}},
                            {"ticket", "+1", {1.0f, 0.8f, 0.3f, 1}}, {"torpedo_homing", "+1", {1, 1, 1, 1}},
                            {"torpedo_triple", "+1", {1, 1, 1, 1}},  {"coin", "+50", {1, 1, 1, 1}},
                            {"ticket", "+1", {0.55f, 0.8f, 1, 1}},   {"gem", "+5", {1, 1, 1, 1}}};

// The popup's looks by prize: coins, gems, guided, homing, triple, ticket, premium ticket.
struct Look
{
    const char* icon;
    const char* name;
    Color tint;
};
// Indexed by kind of prize, not by slot: coins fill slots 1 and 5 of the wheel but have the single
// entry 0 here. Reordering this table changes what each index of the popup's lists shows.
constexpr Look Looks[7] = {{"coin", "Coins", {1, 1, 1, 1}},
                           {"gem", "Gems", {1, 1, 1, 1}},
                           {"torpedo_guided", "Guided torpedo", {1, 1, 1, 1}},
                           {"torpedo_homing", "Homing torpedo", {1, 1, 1, 1}},
                           {"torpedo_triple", "Triple torpedo", {1, 1, 1, 1}},
                           {"ticket", "Chest ticket", {0.55f, 0.8f, 1, 1}},
                           {"ticket", "Premium ticket", {1.0f, 0.8f, 0.3f, 1}}};

SceneObject& ResultPopup(SceneObject& panel, RouletteController& wheel)
{
    auto& popup = Fill(panel, "ResultPopup").Owner();
    auto& result = popup.AddComponent<RouletteResultPopup>();
    Backdrop(popup);
    auto& card = Card(popup, "Card", Place::Centre({820, 920}, {0, 60}));
    PopIn(*card.Parent());
    Title(card, "Title", "You won!", Place::Top({700, 110}, 36)).SetColor(Palette::Gold);
    Picture(card, "Glow", "circle", Place::Centre({420, 420}, {0, 60}), {1, 0.85f, 0.35f, 0.3f});
    // Builds a hidden icon and name for each look, all on the same two spots. Icon[i] and Name[i]
    // belong together, so a prize is shown by activating one index in both lists.
    for (const auto& look : Looks)
    {
        auto& icon = Icon(card, "Icon", look.icon, Place::Centre({260, 260}, {0, 70}));
        icon.SetColor(look.tint);
        icon.Owner().SetActive(false);
        result.Icon.push_back(Ref<SceneObject>(&icon.Owner()));
        auto& name = Text(card, "Name", look.name, Place::Centre({700, 70}, {0, -150}), 48);
        name.Owner().SetActive(false);
        result.Name.push_back(Ref<SceneObject>(&name.Owner()));
    }
    auto& value = Text(card, "ValueLbl", "+1", Place::Centre({300, 100}, {130, -40}), 80, false);
    value.SetColor(Palette::Gold);
    result.ValueLbl = R(value);
    auto& collect = PrimaryButton(card, "CloseBtn", "Collect", Place::Bottom({480, 150}, 110));
    result.CloseBtn.push_back(R(collect));
    result.Tutorial1 =
        Ref<SceneObject>(&Pointer(collect.Owner(), "Tutorial1", "Collect it!", {150, -10}, {0.5f, 0}, {-150, -40}));
    // The names do not line up: the popup's Tutorial is the wheel's Tutorial1, while its own
    // Tutorial1 points at Collect. Both wheel pointers must already be set when this runs.
    result.Tutorial = wheel.Tutorial1;
    result.Tutorial2 = wheel.Tutorial2;
    popup.SetActive(false);
    return popup;
}

SceneObject& WheelPanel(SceneObject& controllerObject, RouletteController& wheel)
{
    auto& panel = Fill(controllerObject, "WheelPanel").Owner();
    Backdrop(panel);
    auto& card = Card(panel, "Card", Place::Centre({1000, 1460}, {0, 40}));
    PopIn(*card.Parent());
    Title(card, "Title", "Lucky Wheel", Place::Top({700, 110}, 34)).SetColor(Palette::Gold);

    auto& ring = Rect(card, "Ring", Place::Centre({800, 800}, {0, 90})).Owner();
    Picture(ring, "Disc", "circle", Place::Centre({800, 800}), {0.05f, 0.12f, 0.3f, 1});
    Picture(ring, "Rim", "ring", Place::Centre({810, 810}), Palette::Gold);
    const float radius = 290;
    for (int slot = 0; slot < 8; ++slot)
    {
        // Clockwise from the top, in slot order.
        const float angle = glm::radians(90.0f - 45.0f * slot);
        // Slot 0 sits at 90 degrees, (0, 290), slot 1 at 45 degrees, about (205, 205), and slot 2
        // at (290, 0). Neighbours are about 222 units apart, so the 190-unit plates keep a gap of
        // some 32.
        const Vector2 at{radius * std::cos(angle), radius * std::sin(angle)};
        auto& cell = Rect(ring, "Slot" + std::to_string(slot), Place::Centre({190, 190}, at)).Owner();
        auto& frame = Picture(cell, "Frame", "circle", Place::Centre({230, 230}), {1, 0.85f, 0.3f, 0.95f});
        // The frame is 40 units wider than the plate and drawn behind it, so it shows as a 20-unit
        // border. Just slot 0 starts lit, and slotFrames[i] belongs to slot i.
        frame.Owner().SetActive(slot == 0);
        wheel.slotFrames.push_back(Ref<SceneObject>(&frame.Owner()));
        Picture(cell, "Plate", "circle", Place::Centre({190, 190}),
                slot % 2 ? Color{0.13f, 0.38f, 0.78f, 1} : Color{0.09f, 0.27f, 0.6f, 1});
        Icon(cell, "Icon", Slots[slot].icon, Place::Centre({100, 100}, {0, 18})).SetColor(Slots[slot].tint);
        Text(cell, "Amount", Slots[slot].amount, Place::Centre({170, 56}, {0, -56}), 42, false).SetColor(Palette::Gold);
    }
    Picture(ring, "Hub", "circle", Place::Centre({250, 250}), {0.04f, 0.08f, 0.2f, 1});
    Icon(ring, "Wheel", "wheel", Place::Centre({190, 190}));
    auto& confetti = Rect(ring, "ConfettiFx", Place::Centre({10, 10})).Owner();
    confetti.AddComponent<Confetti>();
    confetti.SetActive(false);
    wheel.ConfettiFx = Ref<SceneObject>(&confetti);

    auto& free = PrimaryButton(card, "FreeSpinButton", "", Place::Bottom({560, 170}, 70));
    auto& freeText = Text(free.Owner(), "FreeLbl", "FREE x1", Place::Centre({500, 120}, {0, 6}), 64, false);
    wheel.freeSpinButton = R(free);
    wheel.FreeLbl = R(freeText);
    // Takes the same place as the free spin button, so the two are meant to be shown in turn.
    wheel.videoSpinButton = R(VideoButton(card, "VideoSpinButton", "Spin", Place::Bottom({560, 170}, 70)));
    wheel.CloseButton = R(RoundButton(card, "CloseButton", "close", Place::At({1, 1}, {-70, -70}, {110, 110})));

    wheel.Tutorial1 =
        Ref<SceneObject>(&Pointer(free.Owner(), "Tutorial1", "Tap to spin!", {170, 20}, {0.5f, 1}, {-170, 80}));
    wheel.Tutorial2 = Ref<SceneObject>(
        &Pointer(wheel.CloseButton->Owner(), "Tutorial2", "Close the wheel", {-40, -10}, {0.5f, 0}, {-330, -60}));
    // Comes after both pointers above, because ResultPopup copies them from the wheel.
    wheel.ResultPopup = Ref<SceneObject>(&ResultPopup(panel, wheel));
    panel.SetActive(false);
    return panel;
}
}

void WireRouletteButton(Engine::Button& button, HomeMenu& home)
{
    // The controller sits on an object of its own that stays active, so hiding the panel does not
    // switch the controller off.
    auto& object = Fill(home.Owner(), "RouletteController").Owner();
    auto& wheel = object.AddComponent<RouletteController>();
    wheel.OpenButton = R(button);
    wheel.Unlock = Ref<SceneObject>(&button.Owner());
    WheelPanel(object, wheel);
    auto& badge = Picture(button.Owner(), "Notification", "circle", Place::At({1, 1}, {-16, -16}, {54, 54}),
                          {0.93f, 0.2f, 0.2f, 1});
    Text(badge.Owner(), "Mark", "!", Place::Centre({50, 50}), 40, false);
    badge.Owner().SetActive(false);
    wheel.Notification = Ref<SceneObject>(&badge.Owner());
    auto& open = Pointer(button.Owner(), "Tutorial", "Spin the wheel!", {40, -40}, {1, 0.5f}, {230, 40});
    wheel.Tutorial = Ref<SceneObject>(&open);
    // The home screen gets the same pointer object the wheel holds, so a change made through one
    // is seen through the other.
    home.Tutorials.push_back(wheel.Tutorial);
    // The pointer at the navigation bar's chest tab, which ends the tutorial.
    wheel.TutorialGacha =
        Ref<SceneObject>(&Pointer(object, "TutorialGacha", "Open a chest!", {400, 190}, {0.5f, 0}, {-70, 300}));
}
}
