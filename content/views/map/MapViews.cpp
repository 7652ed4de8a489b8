/*
 * Builds one full-size root with three popups under it: the lives card, the need-more card and the
 * life-gained card. The builder makes the widgets and puts references to them into the fields of
 * LivesPopupController and LivesRewardController; it subscribes no handlers of its own. Popup
 * returns the inside of a card so that content can be added to it, and PopupOf climbs back from
 * there to the object that is switched on and off. The last two popups start hidden under the
 * root, and the root is hidden once the tree is complete.
 */
#include "content/views/map/MapViews.h"

#include "content/kit/Kit.h"
#include "content/views/Views.h"
#include "game/meta/lives/LivesPopupController.h"

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// A dimmed popup with a card and a round close button at its corner; returns the card's inside.
// The popup itself is the card's parent's parent.
SceneObject& Popup(SceneObject& parent, const std::string& name, Vector2 size, Engine::Button** close)
{
    auto& root = Fill(parent, name).Owner();
    Backdrop(root);
    auto& frame = Rect(root, "Frame", Place::Centre(size)).Owner();
    PopIn(frame);
    auto& card = Card(frame, "Card", Place::Centre(size));
    // With a null `close` the card gets no corner button, as for the life-gained popup, which is
    // left by its OK.
    if (close)
        *close = &RoundButton(card, "CloseButton", "close", Place::At({1, 1}, {-20, -20}, {120, 120}));
    return card;
}

// Climbs to the nearest object named Frame and returns its parent, however many objects Card puts
// in between. The card must come from Popup: without a Frame above it the climb ends at the
// topmost object, which has no parent to return.
SceneObject& PopupOf(SceneObject& card)
{
    auto* object = &card;
    while (object->Parent() && object->Name() != "Frame")
        object = object->Parent();
    return *object->Parent();
}
}

SceneObject& BuildLivesPopup(SceneObject& parent)
{
    auto& root = Fill(parent, "LivesPopup").Owner();
    auto& popup = root.AddComponent<LivesPopupController>();
    Engine::Button* close = nullptr;
    auto& card = Popup(root, "Lives", {900, 1040}, &close);
    popup.CloseBtn.push_back(R(*close));
    Title(card, "Title", "Lives", Place::Top({700, 120}, 40));
    Icon(card, "Heart", "heart", Place::Top({300, 270}, 180));
    auto& count = Text(card, "LivesLbl", "0", Place::Top({300, 140}, 245), 110, false);
    popup.LivesLbl = R(count);

    // Group1 and Group2 take the same 900 by 560 area of the card, so just one of them may show at
    // a time; Group2 starts hidden.
    auto& offer = Rect(card, "Group1", Place::Centre({900, 560}, {0, -200})).Owner();
    popup.Group1 = R(offer);
    Text(offer, "NextLife", "Next life in", Place::Top({700, 60}, 10), 44);
    popup.CountdownLbl = R(Countdown(offer, "CountdownLbl", Place::Top({400, 80}, 70), 64));
    Text(offer, "Offer", "Get a life now", Place::Top({800, 70}, 180), 48);
    auto& buy = PrimaryButton(offer, "CoinButton", "", Place::At({0.5f, 0}, {-200, 140}, {360, 170}));
    Icon(buy.Owner(), "Coin", "coin", Place::Centre({80, 80}, {-80, 6}));
    Text(buy.Owner(), "Price", "500", Place::Centre({200, 100}, {40, 6}), 64, false);
    popup.CoinButton = R(buy);
    auto& watch = VideoButton(offer, "VideoButton", "Free", Place::At({0.5f, 0}, {200, 140}, {360, 170}));
    popup.VideoBtn = R(watch);

    auto& full = Rect(card, "Group2", Place::Centre({900, 560}, {0, -200})).Owner();
    full.SetActive(false);
    popup.Group2 = R(full);
    Text(full, "Full", "Your lives are full!", Place::Top({800, 90}, 60), 60);
    Text(full, "Hint", "Set sail and win a stage!", Place::Top({800, 70}, 170), 44);
    popup.CloseBtn.push_back(R(PrimaryButton(full, "OkButton", "OK", Place::At({0.5f, 0}, {0, 140}, {420, 170}))));

    Engine::Button* closeNeedMore = nullptr;
    auto& needMore = Popup(root, "NeedMorePopup", {860, 760}, &closeNeedMore);
    PopupOf(needMore).SetActive(false);
    popup.NeedMorePopup = R(PopupOf(needMore));
    popup.CloseGetCoinBtn = R(*closeNeedMore);
    Title(needMore, "Title", "Not enough coins", Place::Top({700, 120}, 40));
    Icon(needMore, "Coins", "coin", Place::Top({200, 200}, 190));
    Text(needMore, "Offer", "Watch a video for 1000 coins", Place::Top({760, 120}, 410), 46);
    popup.GetCoinBtn = R(VideoButton(needMore, "GetCoinButton", "Watch", Place::At({0.5f, 0}, {0, 130}, {420, 170})));

    auto& reward = Popup(root, "RewardPopup", {800, 700}, nullptr);
    PopupOf(reward).SetActive(false);
    popup.RewardPopup = R(PopupOf(reward));
    // This controller sits on the reward popup itself, not on the root, and has a CloseBtn list of
    // its own.
    auto& confirm = PopupOf(reward).AddComponent<LivesRewardController>();
    Title(reward, "Title", "Life gained!", Place::Top({700, 120}, 40));
    Icon(reward, "Heart", "heart", Place::Top({240, 220}, 190));
    Text(reward, "Plus", "+1", Place::Top({240, 100}, 250), 80, false).SetColor(Palette::Gold);
    confirm.CloseBtn.push_back(
        R(PrimaryButton(reward, "RewardOkButton", "OK", Place::At({0.5f, 0}, {0, 120}, {420, 170}))));

    root.SetActive(false);
    return root;
}

void RegisterMapViews() {}
}
