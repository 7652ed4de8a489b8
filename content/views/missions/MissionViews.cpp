/*
 * Builds the daily missions panel and the small parts that both daily panels share: pointer,
 * badge, popup, timer line and the coin counter lookup. WireMissionsButton loads the catalogue,
 * puts a MIssionController on a panel over the home screen, and gives it the button, the popup
 * with its mission rows, and a second popup for the all-done reward. Row builds a mission's line
 * and connects its parts to a MissionItem. Popups, pointers, badges and row states are created
 * inactive, to be switched on later.
 */
#include "content/kit/Art.h"
#include "content/views/missions/DailyViews.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/missions/MIssionController.h"
#include "game/meta/missions/MissionItem.h"
#include "game/profile/Localization.h"

namespace Korvane::Content
{
using namespace Kit;

namespace
{
constexpr Color Groove = Palette::PlateOf(0.85f);
constexpr Color RowPlate{0.05f, 0.12f, 0.26f, 0.95f};
constexpr Color Done{0.36f, 0.86f, 0.44f, 1};

// Moves the object by the offset and back without end, 0.55 seconds each way. The offset is
// relative, so a hand resting at y = -50 swings between -50 and -28. Unscaled time keeps it moving
// while game time is stopped.
void Bob(SceneObject& object, Vector3 by)
{
    auto& bob = object.AddComponent<Engine::TweenAnimation>();
    bob.kind = Engine::TweenKind::LocalMove;
    bob.endValue = by;
    bob.isRelative = true;
    bob.duration = 0.55f;
    bob.loops = -1;
    bob.loopType = Engine::LoopType::Yoyo;
    bob.ease = Engine::Ease::InOutSine;
    bob.unscaled = true;
}

// A label whose text is set at run time, in the font of the device's language.
Label& Dynamic(SceneObject& parent, const std::string& name, const Place& place, float size)
{
    auto& label = Text(parent, name, "", place, size, false);
    label.Owner().AddComponent<FontChanging>().Padding = 0;
    return label;
}

// A bar for display only, which the player cannot drag. The slider drives the fill inside an area
// inset by 6, so the groove stays visible as a rim. With its range of 0 to 1 the value is a
// fraction: 2 of 5 is 0.4.
Engine::Slider& Bar(SceneObject& parent, const std::string& name, const Place& place, Color fill)
{
    auto& groove = Picture(parent, name, Art::Rounded, place, Groove, true);
    auto& area = Fill(groove.Owner(), "FillArea", 6);
    auto& bar = Picture(area.Owner(), "Fill", Art::Rounded, Place::Centre({10, 10}), fill, true);
    // Replaces the 10 by 10 placement given above, so the fill covers its area.
    bar.RectTransform().StretchOverParent();
    auto& slider = groove.Owner().AddComponent<Engine::Slider>();
    slider.SetFillRect(R(bar.RectTransform()));
    slider.SetMinValue(0);
    slider.SetMaxValue(1);
    slider.SetInteractable(false);
    return slider;
}

// One mission row: name and progress on the left, the reward and its state on the right.
MissionItem& Row(SceneObject& list, int index, SceneObject* coinCounter)
{
    auto& row = Picture(list, "MissionItem" + std::to_string(index + 1), Art::Rounded, Place::Centre({880, 172}),
                        RowPlate, true);
    auto& item = row.Owner().AddComponent<MissionItem>();
    // Across the 880 of the row, name and bar take 30 to 530, the reward 530 to 650 and the action
    // 655 to 865. Widening one of them means moving its neighbours.
    auto& name = Dynamic(row.Owner(), "NameLbl", Place::At({0, 1}, {280, -50}, {500, 64}), 40);
    name.SetAlignment(Engine::TextAlign::Left);
    item.NameLbl = R(name);
    auto& bar = Bar(row.Owner(), "ProgressBar", Place::At({0, 0}, {280, 52}, {500, 50}), Palette::Gold);
    item.ProgressBar = R(bar);
    item.ProgressLbl = R(Text(bar.Owner(), "ProgressLbl", "0/1", Place::Centre({480, 46}), 32, false));

    auto& reward = Rect(row.Owner(), "Reward", Place::At({1, 0.5f}, {-290, 0}, {120, 150})).Owner();
    auto& coin = Icon(reward, "CoinUI", "coin", Place::Top({76, 76}, 12));
    item.CoinUI = R(coin.Owner());
    // The amount is read from MissionItem::Reward, so the label follows that constant.
    Text(reward, "Amount", std::to_string(MissionItem::Reward), Place::Bottom({120, 54}, 12), 40, false)
        .SetColor(Palette::Gold);
    // The counter may be absent from the home screen; the row is then built without a target for
    // its coins.
    if (coinCounter)
        item.targetTransform = R(*coinCounter);

    // The claim button, its greyed twin and the "Done" mark share this one place, so no more than
    // one of them should be active at a time.
    const Place action = Place::At({1, 0.5f}, {-120, 0}, {210, 112});
    auto& claim = Button(row.Owner(), "CollectBtn", "Claim", action, ButtonStyle::Primary);
    item.CollectBtn = R(claim);
    item.Available = R(claim.Owner());
    auto& waiting = Button(row.Owner(), "Unavailable", "Claim", action, ButtonStyle::Off);
    waiting.SetInteractable(false);
    item.Unavailable = R(waiting.Owner());
    auto& collected = Rect(row.Owner(), "Collected", action).Owner();
    Icon(collected, "Check", "check", Place::At({0, 0.5f}, {40, 0}, {72, 72})).SetColor(Done);
    Text(collected, "Text", "Done", Place::At({0, 0.5f}, {136, 0}, {130, 70}), 40).SetColor(Done);
    item.Collected = R(collected);
    // A new row shows none of the three until its state is known.
    for (auto* look : {&claim.Owner(), &waiting.Owner(), &collected})
        look->SetActive(false);
    return item;
}
}

namespace Daily
{
SceneObject& Pointer(SceneObject& parent, const std::string& name, const std::string& line, const Place& place,
                     Vector2 lineOffset)
{
    // The root is a bare anchor for hand and line, which are placed relative to it. Only the hand
    // bobs, so the text stays still to be read.
    auto& hint = Rect(parent, name, place).Owner();
    // The hand over its line.
    auto& pill =
        Picture(hint, "Line", Art::Rounded, Place::Centre({520, 86}, lineOffset), {0.02f, 0.05f, 0.12f, 0.96f}, true);
    Text(pill.Owner(), "Text", line, Place::Centre({490, 70}), 34);
    auto& hand = Icon(hint, "Hand", "hand", Place::Centre({130, 130}, {0, -50}));
    Bob(hand.Owner(), {0, 22, 0});
    hint.SetActive(false);
    return hint;
}

SceneObject& Badge(SceneObject& button)
{
    auto& dot =
        Picture(button, "Notification", Art::Circle, Place::At({1, 1}, {-18, -18}, {48, 48}), {0.95f, 0.18f, 0.16f, 1});
    Text(dot.Owner(), "Mark", "!", Place::Centre({40, 44}), 34, false);
    dot.Owner().SetActive(false);
    return dot.Owner();
}

SceneObject& Popup(SceneObject& parent, const std::string& name, Vector2 size, Engine::Button** close,
                   SceneObject*& popup)
{
    auto& root = Fill(parent, name).Owner();
    // Callers need the root as well as the card: the root is what gets shown or hidden, while
    // content goes on the card.
    popup = &root;
    Backdrop(root);
    auto& frame = Rect(root, "Frame", Place::Centre(size, {0, 30})).Owner();
    // The animation is put on the frame rather than the root, so the backdrop is not part of it.
    PopIn(frame);
    auto& card = Card(frame, "Card", Place::Centre(size));
    // Passing null for close makes a popup without the corner button; the caller then has to
    // provide another way out.
    if (close)
        *close = &RoundButton(card, "CloseButton", "close", Place::At({1, 1}, {-10, -10}, {110, 110}));
    root.SetActive(false);
    return card;
}

Engine::Label& TimerLine(SceneObject& parent, const Place& place)
{
    auto& label = Dynamic(parent, "TimerLbl", place, 40);
    // The colour tag is part of the text, so a later SetText must carry it again to keep the clock
    // cyan.
    label.SetText("Resets In : <#30fdff>00:00:00");
    return label;
}

SceneObject* CoinCounter(HomeMenu& home)
{
    // Looks the icon up by object names, so renaming any part of this path in the top bar breaks
    // the link. Callers test the result for null.
    return home.Owner().Find("TopBar/Coins/Icon");
}
}

void WireMissionsButton(Engine::Button& button, HomeMenu& home)
{
    // Stays null when loading throws. The error is logged and the panel is still built, so a bad
    // table does not stop the home screen from being made.
    std::shared_ptr<const MissionScriptableObject> catalogue;
    try
    {
        catalogue = LoadMissionCatalogue();
    }
    catch (const std::exception& error)
    {
        Log::Error("{}", error.what());
    }
    auto& panel = Fill(home.Owner(), "MIssionController").Owner();
    auto& controller = panel.AddComponent<MIssionController>();
    controller.Data = catalogue;
    controller.OpenButton = R(button);
    controller.Unlock = R(button.Owner());
    controller.Notification = R(Daily::Badge(button.Owner()));
    auto& tutorial = Daily::Pointer(*button.Owner().Parent(), "Tutorial", "Your daily missions!",
                                    Place::At({1, 0.5f}, {10, -10}, {10, 10}), {320, -50});
    controller.Tutorial = R(tutorial);
    home.Tutorials.push_back(controller.Tutorial);

    Engine::Button* close = nullptr;
    SceneObject* popup = nullptr;
    auto& card = Daily::Popup(panel, "Popup", {980, 1440}, &close, popup);
    controller.Popup = R(*popup);
    controller.CloseButton = R(*close);
    Title(card, "Title", "Daily Missions", Place::Top({760, 110}, 36));
    controller.TimerLbl = R(Daily::TimerLine(card, Place::Top({760, 60}, 146)));

    auto& list = Rect(card, "List", Place::Top({880, 940}, 230)).Owner();
    // The layout only positions the rows; with size control and expansion off they keep their own
    // 880 by 172. Five rows and four gaps of 20 fill the list exactly: 5 * 172 + 4 * 20 = 940.
    auto& layout = list.AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(20);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    for (int i = 0; i < MIssionController::MissionCount; ++i)
        Row(list, i, Daily::CoinCounter(home));

    auto& footer = Picture(card, "Footer", Art::Rounded, Place::Bottom({880, 150}, 40), Groove, true).Owner();
    Icon(footer, "Ticket", "ticket", Place::At({0, 0.5f}, {90, 0}, {110, 110}));
    Text(footer, "Hint", "Finish all five for a ticket!", Place::At({0, 0.5f}, {480, 0}, {640, 80}), 40);

    // Sits under the first row's claim button, whose lower edge is 230 + 86 + 56 = 372 below the
    // card's top. The line is shifted left because the button is close to the card's right edge.
    auto& hint = Daily::Pointer(card, "Tutorial2", "Claim a finished mission",
                                Place::At({1, 1}, {-165, -385}, {10, 10}), {-390, -60});
    controller.Tutorial2 = R(hint);

    // This call overwrites popup, so the missions popup must already have been stored in the
    // controller. There is no corner button here; the OK button below is handed over as
    // CloseReward.
    auto& reward = Daily::Popup(panel, "PopupReward", {820, 820}, nullptr, popup);
    controller.PopupReward = R(*popup);
    Title(reward, "Title", "All missions complete!", Place::Top({740, 110}, 40));
    Picture(reward, "Glow", Art::Circle, Place::Top({360, 360}, 170), {0.25f, 0.55f, 1, 0.3f});
    Icon(reward, "Ticket", "ticket", Place::Top({260, 260}, 220));
    Text(reward, "Plus", "+1", Place::Top({300, 110}, 470), 90, false).SetColor(Palette::Gold);
    controller.CloseReward = R(PrimaryButton(reward, "CloseReward", "OK", Place::Bottom({420, 160}, 50)));
}
}
