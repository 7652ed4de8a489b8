/*
 * Builds the interface of the island quest in two parts: the entry on the home screen with its own
 * popups, and the full menu with its board. WireIslandButton hangs the entry on an existing home
 * button, while RegisterIslandViews puts the menu's builder under a resource path. Both parts hand
 * references to the objects they create over to a controller or view component, which works
 * through those fields. They share the popup helpers, the avatar looks and the token builder, so a
 * captain looks the same in each. Siblings draw in the order they are created, so the order of the
 * building steps decides what covers what.
 */
#include "content/views/island/IslandViews.h"

#include "content/kit/Kit.h"
#include "content/scenes/IslandScene.h"
#include "content/views/Views.h"
#include "content/views/meta/MetaViews.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/meta/HomeMenu.h"
#include "game/meta/island/IslandQuestController.h"
#include "game/meta/island/IslandQuestMenu.h"

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// A dimmed popup with its card; returns the card. The popup is the card's parent's parent.
SceneObject& Popup(SceneObject& parent, const std::string& name, Vector2 size, Tone tone = Tone::Navy)
{
    // The backdrop comes before the frame and so stays behind the card. PopupOf relies on the name
    // "Frame" to find its way back to this root.
    auto& root = Fill(parent, name).Owner();
    Backdrop(root);
    auto& frame = Rect(root, "Frame", Place::Centre(size)).Owner();
    PopIn(frame);
    return Card(frame, "Card", Place::Centre(size), tone);
}

// Climbs from a card made by Popup to the object named "Frame" and returns that object's parent,
// the root that also holds the backdrop. Going by name keeps it independent of how many objects
// Card nests. Pass only cards built by Popup: with no "Frame" above, the climb ends at an object
// without a parent, and there is nothing to return.
SceneObject& PopupOf(SceneObject& card)
{
    auto* object = &card;
    while (object->Parent() && object->Name() != "Frame")
        object = object->Parent();
    return *object->Parent();
}

// Bobs its object up and down, on unscaled time, to draw the eye.
class Bob : public Component
{
public:
    // Travel above the rest position, in local units. It is read when the component is enabled, so
    // a change made while it is bobbing shows at the next enable.
    float height = 24;

protected:
    void OnEnable() override
    {
        // Stop any tween still moving this transform before its position is taken as the rest. The
        // rest is read anew at each enable, so moving the object while it is disabled is
        // respected.
        Tweens::Kill(Transform());
        _rest = Transform().LocalPosition();
        // Half a second up and half a second back, without end.
        Tweens::MoveLocal(Transform(), _rest + Vector3(0, height, 0), 0.5f)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetUpdate(true);
    }
    void OnDisable() override
    {
        // The tween goes first so that it cannot move the object after the reset. The reset
        // matters for the next enable, which takes the current position as its rest: with a height
        // of 18, stopping 10 up would make the next bob run from 10 to 28.
        Tweens::Kill(Transform());
        Transform().SetLocalPosition(_rest);
    }

private:
    Vector3 _rest{0};
};

// Breathes in and out, for a hint that waits for a tap.
class Pulse : public Component
{
protected:
    void OnEnable() override
    {
        // The tween starts from the current scale, so this sets the low end of the breath: from 1
        // to 1.08 and back, 0.6 seconds each way.
        Transform().SetLocalScale(Vector3(1));
        Tweens::Scale(Transform(), 1.08f, 0.6f)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetUpdate(true);
    }
};

// Turns steadily, for the glow behind a prize.
class Turn : public Component
{
protected:
    void OnEnable() override
    {
        // FastBeyond360 makes the tween travel the whole turn; the plain shortest way to -360
        // degrees would be no movement at all. A full turn ends where it began and the speed is
        // even, so the loops join without a visible jump. At 9 seconds a turn that is 40 degrees a
        // second.
        Tweens::Rotate(Transform(), {0, 0, -360}, 9, Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1)
            .SetUpdate(true);
    }
};

// The looks of the ten avatar ids; id 0 is the player: gold rim, own ship.
IslandQuestLooks Looks()
{
    // Avatars and Frames run in parallel with one entry per id: id 3 is the heart on the purple
    // frame. Keep both lists the same length when adding an id.
    IslandQuestLooks looks;
    looks.Avatars = {"ship", "star", "flame", "heart", "trophy", "gem", "torpedo", "plane", "missile", "wheel"};
    looks.Frames = {{0.13f, 0.36f, 0.78f, 1}, {0.86f, 0.27f, 0.3f, 1}, {0.95f, 0.55f, 0.15f, 1},
                    {0.62f, 0.3f, 0.82f, 1},  {0.2f, 0.66f, 0.42f, 1}, {0.14f, 0.62f, 0.78f, 1},
                    {0.85f, 0.35f, 0.62f, 1}, {0.42f, 0.5f, 0.62f, 1}, {0.74f, 0.6f, 0.2f, 1},
                    {0.3f, 0.42f, 0.85f, 1}};
    looks.Outlines = {Palette::Gold, {1, 1, 1, 1}};
    return looks;
}

// Builds one captain's token and fills the three image references of its IslandQuestPlayer, which
// SetLook later dresses. The parts are stacked from shadow to avatar and all scale from the width
// of the place, so give it a square one. At 120 the outline is 120 and the frame 100.8, which
// leaves a rim of 9.6 all round. The "ship" icon is just the starting picture.
SceneObject& Token(SceneObject& parent, const std::string& name, const Place& place)
{
    auto& rect = Rect(parent, name, place);
    auto& token = rect.Owner().AddComponent<IslandQuestPlayer>();
    const float size = place.size.x;
    Picture(rect.Owner(), "Shadow", "circle", Place::Centre({size * 0.9f, size * 0.35f}, {0, -size * 0.42f}),
            {0, 0, 0, 0.3f})
        .SetRaycastTarget(false);
    token.Outline = R(Picture(rect.Owner(), "Outline", "circle", Place::Centre({size, size})));
    token.Frame = R(Picture(rect.Owner(), "Frame", "circle", Place::Centre({size * 0.84f, size * 0.84f})));
    token.Avatar = R(Icon(rect.Owner(), "Avatar", "ship", Place::Centre({size * 0.56f, size * 0.56f})));
    // With the shadow these are all the token's images; none takes a press, so a token standing
    // over a board button does not swallow the tap.
    for (auto* image : {token.Outline.Get(), token.Frame.Get(), token.Avatar.Get()})
        image->SetRaycastTarget(false);
    return rect.Owner();
}

// The entry's links to the padlock of its slot, made after the hook ran; and the popup drawn
// above the rest of the home screen.
class IslandEntryLinks : public Component
{
public:
    // The controller that receives the links; WireIslandButton sets it right after adding this
    // component.
    Ref<IslandQuestController> entry;

protected:
    void OnCreate() override
    {
        if (!entry)
            return;
        // The owner is the slot, so the padlock is looked for beside the button. In a slot without
        // a "Locked" child the entry's two padlock references are left as they were.
        if (auto* lock = Owner().Find("Locked"))
        {
            entry->Locked = Ref<SceneObject>(lock);
            entry->LockedImg = Ref<SceneObject>(lock->Find("Lock"));
        }
        // Done here and not in WireIslandButton, because anything added to the home root after
        // that call would be drawn over the panel.
        entry->Owner().SetAsLastSibling();
    }
};

// Adds a caption and a countdown to a popup and appends the countdown to the entry's list, since
// the intro, the fail and the win popup each show one. In the 760 wide row the caption spans -360
// to 60 and the countdown 60 to 360, so they meet without overlapping.
void Timer(SceneObject& card, const std::string& caption, float fromTop, IslandQuestController& entry)
{
    auto& row = Rect(card, "TimerRow", Place::Top({760, 80}, fromTop)).Owner();
    Text(row, "Caption", caption, Place::At({0.5f, 0.5f}, {-150, 0}, {420, 70}), 44);
    entry.LblTimer.push_back(R(Countdown(row, "LblTimer", Place::At({0.5f, 0.5f}, {210, 0}, {300, 80}), 56)));
}
}

// Makes a free-standing token for the menu's _playerBuild. Token needs a parent to build under, so
// a temporary holder serves as one and the token is then detached from it. It is returned
// inactive, and whoever asked for it has to place and show it.
Ref<SceneObject> BuildIslandToken()
{
    auto& token = Token(*SceneObject::Create("Token"), "Token", Place::Centre({84, 84}));
    token.SetParent(nullptr, false);
    token.SetActive(false);
    return Ref<SceneObject>(&token);
}

// Builds the quest's entry around a home button. The button must sit in a slot that itself has a
// parent: the links and the hand go on the slot, the panel with the four popups on the slot's
// parent. FailUI and WinUI are handed to the entry by reference, but the intro and the matching
// popup are not, so keep them the panel's first and second child.
void WireIslandButton(Engine::Button& button, HomeMenu& home)
{
    auto& slot = *button.Owner().Parent();
    auto& root = *slot.Parent();
    auto& panel = Fill(root, "IslandQuestController").Owner();
    auto& entry = panel.AddComponent<IslandQuestController>();
    slot.AddComponent<IslandEntryLinks>().entry = R(entry);
    entry.BtnShow = R(button);
    entry.Unlock = Ref<SceneObject>(&button.Owner());
    entry.UnlockImg = Ref<SceneObject>(button.Owner().Find("Icon"));

    auto& hand = Icon(slot, "Tutorial", "hand", Place::At({0, 0.5f}, {-30, -40}, {130, 130}));
    hand.SetRaycastTarget(false);
    hand.Owner().transform.SetLocalEulerAngles({0, 0, -90});
    hand.Owner().AddComponent<Bob>().height = 18;
    // Hidden only after the height is set, so the next time the hand is shown it bobs by 18 and
    // not by the default 24.
    hand.Owner().SetActive(false);
    entry.Tutorial = Ref<SceneObject>(&hand.Owner());
    // The entry and the home menu both hold this same hand, not a copy each.
    home.Tutorials.push_back(entry.Tutorial);

    // First child: the intro.
    auto& intro = Popup(panel, "Intro", {920, 1160});
    Title(intro, "Title", "Island Quest", Place::Top({780, 120}, 40));
    Icon(intro, "Island", "island", Place::Top({300, 300}, 170));
    // The figures are typed into the texts, not read from the quest's rules. The 7 stages and the
    // 5000 coins come back in the prize line here and in the menu's tips, rules and tutorial
    // pages, so a change has to reach them all.
    Text(intro, "Rules", "Win 7 stages in a row before time runs out. Lose one and you are out!",
         Place::Top({800, 170}, 490), 44);
    auto& prize = Rect(intro, "Prize", Place::Top({760, 100}, 680)).Owner();
    Icon(prize, "Coin", "coin", Place::At({0.5f, 0.5f}, {-310, 0}, {90, 90}));
    Text(prize, "Share", "Survivors share 5000 coins", Place::At({0.5f, 0.5f}, {55, 0}, {600, 90}), 44)
        .SetColor(Palette::Gold);
    Timer(intro, "Ends in", 800, entry);
    entry.BtnStart = R(PrimaryButton(intro, "BtnStart", "Join", Place::Bottom({480, 170}, 50)));
    // BtnClose is a list: this cross, then the OK buttons of the fail and the win popup.
    entry.BtnClose.push_back(R(RoundButton(intro, "BtnClose", "close", Place::At({1, 1}, {-20, -20}, {120, 120}))));
    // The whole popup is switched off, not the card alone, which would leave the backdrop dimming
    // the home screen.
    PopupOf(intro).SetActive(false);

    // Second child: the matching.
    auto& matching = Popup(panel, "Matching", {920, 900});
    Title(matching, "Title", "Finding captains...", Place::Top({780, 120}, 40));
    auto& crowd = Rect(matching, "Crowd", Place::Top({760, 160}, 190)).Owner();
    const auto looks = Looks();
    for (int i = 0; i < 5; ++i)
    {
        // Five faces 130 apart around the centre, at -260, -130, 0, 130 and 260; at 120 wide they
        // leave gaps of 10.
        auto& face = Token(crowd, "Face" + std::to_string(i), Place::Centre({120, 120}, {-260.0f + 130.0f * i, 0}));
        // The middle face is the player's id 0. The others get ids 3, 4, 6 and 7, so no avatar
        // appears twice.
        face.GetComponent<IslandQuestPlayer>()->SetLook(i == 2 ? 0 : i + 3, looks);
    }
    // The final false keeps a label of bare figures out of translation, here and on the menu's
    // counters.
    entry.LblMatching = R(Text(matching, "LblMatching", "0/100", Place::Top({600, 150}, 400), 120, false));
    entry.BtnContinue = R(PrimaryButton(matching, "BtnContinue", "Set sail!", Place::Bottom({480, 170}, 60)));
    PopupOf(matching).SetActive(false);

    auto& failed = Popup(panel, "FailUI", {920, 960}, Tone::Danger);
    Title(failed, "Title", "Out of the race", Place::Top({780, 120}, 40));
    Icon(failed, "Island", "island", Place::Top({260, 260}, 170)).SetColor({0.6f, 0.6f, 0.7f, 1});
    Text(failed, "Text", "Your island run is over. A new quest opens soon!", Place::Top({800, 150}, 450), 44);
    Timer(failed, "Next quest in", 620, entry);
    entry.BtnClose.push_back(R(Button(failed, "BtnCloseFail", "OK", Place::Bottom({420, 160}, 50))));
    entry.FailUI = R(PopupOf(failed));
    entry.FailUI->SetActive(false);

    auto& won = Popup(panel, "WinUI", {920, 960});
    Title(won, "Title", "Quest complete!", Place::Top({780, 120}, 40));
    Icon(won, "Trophy", "trophy", Place::Top({260, 260}, 170));
    Text(won, "Text", "You reached the seventh island!", Place::Top({800, 150}, 450), 44);
    Timer(won, "Next quest in", 620, entry);
    entry.BtnClose.push_back(R(PrimaryButton(won, "BtnCloseWin", "OK", Place::Bottom({420, 160}, 50))));
    entry.WinUI = R(PopupOf(won));
    entry.WinUI->SetActive(false);
}

// Builds the whole menu and fills the view's references on the way. The layers go from back to
// front: the board, the running header, the rules, the win, the fail, the tap hint, the tutorial
// and the coin counter. Moving a block changes what covers what.
Ref<SceneObject> BuildIslandQuestMenu()
{
    auto [root, view] = View<IslandQuestMenu>("IslandQuestMenu", EUILayer::Menu);
    view->Looks = Looks();

    // The board: a marker over each island of the scene, its number, and the tokens.
    auto& board = Fill(*root, "Board").Owner();
    // Read as tips[i] in the loop below, so there must be at least as many lines as
    // IslandSceneIslands. The eight here are the start, six hops and the last island.
    static const char* const tips[] = {"Every captain sets out from here.",
                                       "Win a stage to hop here. Some captains fall behind!",
                                       "Win a stage to hop here. Some captains fall behind!",
                                       "Win a stage to hop here. Some captains fall behind!",
                                       "Win a stage to hop here. Some captains fall behind!",
                                       "Win a stage to hop here. Some captains fall behind!",
                                       "Win a stage to hop here. Some captains fall behind!",
                                       "The last island: the survivors share 5000 coins!"};
    for (int i = 0; i < IslandSceneIslands; ++i)
    {
        const Vector2 at = IslandLayout()[static_cast<std::size_t>(i)];
        auto& marker = Rect(board, "Island" + std::to_string(i), Place::Centre({10, 10}, at));
        // Three spots to the lower left, lower right and below. As children of the marker they are
        // offset from the island's centre: for an island at (100, 200) the first lies at (-25,
        // 160).
        for (const Vector2 fall : {Vector2(-125, -40), Vector2(125, -30), Vector2(20, -105)})
            Rect(marker.Owner(), "FallPoint", Place::Centre({10, 10}, fall));
        view->Islands.push_back(R(marker));

        // The number stands on the island's outer side, clear of the path.
        const bool right = at.x >= 0;
        // An island at x 200 gets its badge at 365 and one at -200 gets it at -365, both 45 below
        // the island's centre. An island at x 0 counts as right.
        const Vector2 badge = at + Vector2(right ? 165.0f : -165.0f, -45);
        // The object's name is the bare island index, which is also the button's position in
        // TutorialButton; SubTutorial and Islands are filled in the same order.
        auto& info = Button(board, std::to_string(i), "", Place::Centre({100, 100}, badge),
                            i == IslandSceneIslands - 1 ? ButtonStyle::Primary : ButtonStyle::Secondary);
        // Island 0 is the start, so it shows a home icon in place of a number, and the number on
        // each other island equals the hops needed to reach it.
        Text(info.Owner(), "Number", i == 0 ? "" : std::to_string(i), Place::Centre({90, 80}, {0, 4}), 54, false);
        if (i == 0)
            Icon(info.Owner(), "Flag", "home", Place::Centre({60, 60}, {0, 4}));
        view->TutorialButton.push_back(R(info));

        // The tip's x is fixed at 250 to either side, whatever the island's x, so a 460 wide tip
        // spans 20 to 480 on its own half of the board. Only its height follows the badge.
        auto& tip = Card(board, "SubTutorial" + std::to_string(i),
                         Place::Centre({460, 170}, Vector2(right ? 250.0f : -250.0f, badge.y + 120)));
        Text(tip, "Text", tips[i], Place::Centre({420, 140}), 34);
        // Card returns an inner object, so its parent is the complete tip. The tip stays active
        // but starts at scale 0, so it has to be scaled up to be seen; switching it active would
        // not show it.
        auto& popup = *tip.Parent();
        popup.transform.SetLocalScale(Vector3(0));
        view->SubTutorial.push_back(Ref<SceneObject>(&popup));
    }
    // A model token, inactive so that it does not stand on the board as a captain.
    // BuildIslandToken makes one of the same 84 units, so change the size in both.
    auto& prefab = Token(board, "PlayerPrefab", Place::Centre({84, 84}));
    prefab.SetActive(false);
    view->PlayerPrefab = Ref<SceneObject>(&prefab);
    view->_playerBuild = BuildIslandToken;

    // While the run is on: the header with the counts and the countdown.
    auto& play = Fill(*root, "PlayUI").Owner();
    view->PlayUI = R(play);
    auto& header = Card(play, "Header", Place::Top({1000, 250}, 170));
    Title(header, "Title", "Island Quest", Place::Top({600, 90}, 16));
    auto& level = Rect(header, "Level", Place::At({0, 0}, {200, 70}, {300, 90})).Owner();
    Icon(level, "Island", "island", Place::At({0, 0.5f}, {45, 0}, {80, 80}));
    view->LblLevel = R(Text(level, "LblLevel", "0/7", Place::At({0, 0.5f}, {180, 0}, {180, 80}), 56, false));
    auto& count = Rect(header, "Count", Place::At({0.5f, 0}, {0, 70}, {330, 90})).Owner();
    Icon(count, "Captains", "ship", Place::At({0, 0.5f}, {45, 0}, {80, 80}));
    view->LblCount = R(Text(count, "LblCount", "100/100", Place::At({0, 0.5f}, {200, 0}, {230, 80}), 56, false));
    auto& clock = Rect(header, "Clock", Place::At({1, 0}, {-190, 70}, {330, 90})).Owner();
    view->LblTimer = R(Countdown(clock, "LblTimer", Place::Centre({320, 80}), 56));
    view->BtnClosePlay = R(RoundButton(header, "BtnClosePlay", "close", Place::At({0, 1}, {60, -60}, {110, 110})));
    auto& help = Button(header, "BtnInfo", "", Place::At({1, 1}, {-60, -60}, {110, 110}));
    Text(help.Owner(), "Mark", "?", Place::Centre({100, 100}, {0, 4}), 72, false);
    view->BtnInfo = R(help);
    Text(play, "Hint", "Win your next stage to hop to the next island!", Place::Bottom({900, 90}, 165), 38);

    // The rules.
    auto& info = Popup(*root, "InfoUI", {900, 1000});
    Title(info, "Title", "How to play", Place::Top({760, 120}, 40));
    // An icon name with its line of text, used for the rules here and again for the tutorial's
    // pages.
    struct Rule
    {
        const char* icon;
        const char* text;
    };
    const Rule rules[] = {{"play", "Win a stage and hop to the next island."},
                          {"heart", "Lose or quit a stage and your run ends."},
                          {"island", "Reach the seventh island before time runs out."},
                          {"coin", "The survivors share 5000 coins."}};
    for (int i = 0; i < 4; ++i)
    {
        // The rows start 165 apart, at 190, 355, 520 and 685 from the card's top.
        auto& row = Rect(info, "Rule" + std::to_string(i), Place::Top({800, 150}, 190.0f + 165.0f * i)).Owner();
        Icon(row, "Icon", rules[i].icon, Place::At({0, 0.5f}, {70, 0}, {100, 100}));
        Text(row, "Text", rules[i].text, Place::At({0, 0.5f}, {470, 0}, {640, 140}), 40);
    }
    // Both the cross and the OK button below go into the list of buttons that close the rules.
    view->BtnCloseInfo.push_back(
        R(RoundButton(info, "BtnCloseInfo", "close", Place::At({1, 1}, {-20, -20}, {120, 120}))));
    view->BtnCloseInfo.push_back(R(PrimaryButton(info, "BtnGotIt", "OK", Place::Bottom({400, 150}, 40))));
    view->InfoUI = R(PopupOf(info));
    view->InfoUI->SetActive(false);

    // The win: the survivors, their share and the collect button.
    auto& winRoot = Fill(*root, "WinUI").Owner();
    // Put together by hand and not with Popup, because the glow has to lie between the backdrop
    // and the card's frame.
    Backdrop(winRoot);
    auto& glow = Rect(winRoot, "CoinFxObject", Place::Centre({1300, 1300}, {0, 120})).Owner();
    Picture(glow, "Glow", "circle", Place::Centre({1100, 1100}), {1, 0.82f, 0.3f, 0.35f}).SetRaycastTarget(false);
    // Each ray is a bar through the glow's centre, so six of them at 0 to 150 degrees look like
    // twelve evenly spaced spokes.
    for (int i = 0; i < 6; ++i)
    {
        auto& ray = Picture(glow, "Ray" + std::to_string(i), "rounded", Place::Centre({90, 1250}),
                            {1, 0.9f, 0.5f, 0.22f}, true);
        ray.SetRaycastTarget(false);
        ray.Owner().transform.SetLocalEulerAngles({0, 0, 30.0f * i});
    }
    // Turning the parent carries the glow and its rays round as one. The turn begins when the
    // object is enabled, so it can wait inactive until then.
    glow.AddComponent<Turn>();
    glow.SetActive(false);
    view->CoinFxObject = R(glow);
    auto& winFrame = Rect(winRoot, "Frame", Place::Centre({940, 1160}, {0, 40})).Owner();
    PopIn(winFrame);
    auto& win = Card(winFrame, "Card", Place::Centre({940, 1160}));
    Title(win, "Title", "Quest complete!", Place::Top({800, 120}, 40));
    // One ready-made group for each count from 5 to 10, all inactive. The group for n survivors is
    // at index n - 5, so 7 survivors are at index 2; a count outside the range has no group.
    for (int survivors = 5; survivors <= 10; ++survivors)
    {
        auto& group = Rect(win, "Survivors" + std::to_string(survivors), Place::Top({860, 300}, 190)).Owner();
        // Up to five stand in one row, more in two, with the row length rounded up: 7 survivors
        // give (7 + 2 - 1) / 2 = 4, so four above and three below.
        const int rows = survivors > 5 ? 2 : 1;
        const int perRow = (survivors + rows - 1) / rows;
        for (int b = 0; b < survivors; ++b)
        {
            const int r = b / perRow, c = b % perRow;
            // The last row may be shorter, and each row is centred by its own length. For 7
            // survivors the upper four stand at -225, -75, 75 and 225, the lower three at -150, 0
            // and 150.
            const int inRow = std::min(perRow, survivors - r * perRow);
            const float x = (static_cast<float>(c) - (inRow - 1) / 2.0f) * 150.0f;
            const float y = rows == 1 ? 0.0f : (r == 0 ? 72.0f : -72.0f);
            // The first token is larger than the rest, 140 against 120. No look is set here.
            Token(group, "Survivor" + std::to_string(b),
                  Place::Centre({b == 0 ? 140.0f : 120.0f, b == 0 ? 140.0f : 120.0f}, {x, y}));
        }
        group.SetActive(false);
        view->RemaingingPlayer.push_back(R(group));
    }
    // The {0} is the slot for the number of other captains, the player not counted, so keep it in
    // any rewording: 7 survivors read as "You and 6 other captains".
    view->LblRemaining.push_back(
        R(Text(win, "LblRemaining", "You and {0} other captains made it!", Place::Top({820, 130}, 510), 46)));
    auto& share = Rect(win, "Share", Place::Top({600, 150}, 680)).Owner();
    Icon(share, "Coin", "coin", Place::At({0.5f, 0.5f}, {-140, 0}, {130, 130}));
    auto& reward = Text(share, "LblReward", "0", Place::At({0.5f, 0.5f}, {80, 0}, {320, 130}), 96, false);
    reward.SetColor(Palette::Gold);
    view->LblReward = R(reward);
    view->BtnCloseWin = R(PrimaryButton(win, "BtnCloseWin", "Collect", Place::Bottom({480, 170}, 60)));
    view->WinUI = R(winRoot);

    // The end of a run.
    auto& fail = Popup(*root, "FailUI", {920, 980}, Tone::Danger);
    Title(fail, "Title", "Out of the race", Place::Top({780, 120}, 40));
    Icon(fail, "Island", "island", Place::Top({260, 260}, 170)).SetColor({0.6f, 0.6f, 0.7f, 1});
    Text(fail, "Text", "Your island run is over. A new quest opens soon!", Place::Top({800, 150}, 460), 44);
    view->CloseFail = R(PrimaryButton(fail, "CloseFail", "OK", Place::Bottom({420, 160}, 60)));
    view->FailUI = R(PopupOf(fail));
    view->FailUI->SetActive(false);

    auto& tap = Text(*root, "TapToContinue", "Tap anywhere to continue", Place::Bottom({900, 90}, 265), 48);
    // The words themselves must not catch the tap they ask for; it passes through to whatever lies
    // behind.
    tap.SetRaycastTarget(false);
    tap.Owner().AddComponent<Pulse>();
    tap.Owner().SetActive(false);
    view->TapToContinue = R(tap.Owner());

    // First visit: three pages over a tap-to-close backdrop.
    auto& tutorial = Fill(*root, "Tutorial").Owner();
    auto& dim = Backdrop(tutorial);
    // The button sits on the backdrop itself, so the dimmed area around the pages is the target
    // for closing. The "Tap to close" text lets presses through for the same reason.
    view->TutorialBG = R(dim.Owner().AddComponent<Engine::Button>());
    const Rule pages[] = {{"island", "Win stages to hop from island to island."},
                          {"ship", "Captains who lose drop out along the way."},
                          {"coin", "Reach the seventh island to share 5000 coins!"}};
    // The view has three separate fields and no list, so this table lets the loop fill them:
    // pages[0] goes to Tut1, pages[1] to Tut2 and pages[2] to Tut3.
    Ref<SceneObject>* slots[] = {&view->Tut1, &view->Tut2, &view->Tut3};
    for (int i = 0; i < 3; ++i)
    {
        auto& page = Card(tutorial, "Tut" + std::to_string(i + 1), Place::Centre({860, 520}, {0, 80}));
        Icon(page, "Icon", pages[i].icon, Place::Top({220, 220}, 40));
        Text(page, "Text", pages[i].text, Place::Bottom({780, 180}, 50), 48);
        // A tap on a page dismisses the tutorial as well as one beside it.
        page.GetComponent<Image>()->SetRaycastTarget(false);
        // As with the tips, the parent is the complete card. All three pages share one place, so
        // scale 0 keeps them from covering each other until one is scaled up.
        auto& card = *page.Parent();
        card.transform.SetLocalScale(Vector3(0));
        *slots[i] = Ref<SceneObject>(&card);
    }
    Text(tutorial, "Skip", "Tap to close", Place::Bottom({700, 80}, 190), 40).SetRaycastTarget(false);
    tutorial.SetActive(false);
    view->Tutorial = R(tutorial);

    // The coin counter on top, where the prize's coins land.
    auto& coin = Counters(*root, false);
    view->Coin = coin.GetComponent<Engine::RectTransform>();
    return root;
}

// Registers the builder, not a finished menu, under ViewFolder plus "/IslandQuestMenu". It has to
// run before the menu is requested by that path. The home entry needs no registration, as
// WireIslandButton builds it directly.
void RegisterIslandViews()
{
    std::string path = ViewFolder;
    path.append("/IslandQuestMenu");
    Engine::Resources::Register(path, BuildIslandQuestMenu);
}
}
