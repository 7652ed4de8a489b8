/*
 * Builds the weekly ranking screens in code: the board, the result of a finished week and a popup
 * laid over an existing screen. Row makes the rows of all three at different widths, while Fx and
 * Header add the star burst and the title bar. Each builder stores references to the parts it
 * makes in the fields of a view or controller component, which is how the game code reaches them.
 * The order of creation matters, because later siblings are drawn over earlier ones.
 * RegisterRankingViews files the two menus under resource names, while BuildRankingPopup takes the
 * object to build on.
 */
#include "content/views/ranking/RankingViews.h"

#include "content/kit/Kit.h"
#include "content/views/Views.h"
#include "content/views/meta/MetaViews.h"
#include "engine/storage/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/meta/ranking/RankingController.h"
#include "game/meta/ranking/RankingItem.h"
#include "game/meta/ranking/RankingMenu.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// Sprite names shared by the popup and both menus; the first of each list is also the picture a
// fresh row starts with. The vectors are filled at program start, so no builder may run from
// another file's static initialiser.
const std::vector<std::string> AvatarFrames{"frame_blue", "frame_gold", "frame_silver", "frame_bronze"};
const std::vector<std::string> Avatars{"avatar_captain", "avatar_sailor", "avatar_pirate",
                                       "avatar_diver",   "avatar_pilot",  "avatar_admiral"};
constexpr Color Sea{0.05f, 0.18f, 0.38f, 1};
constexpr float RowHeight = 132;
constexpr float RowSpacing = 12;

// One row: its background, the rank or a medal, the avatar in its frame, the name, the stages
// won and the reward badge, laid out across `width`.
RankingItem& Row(RectTransform& rect, float width)
{
    auto& row = rect.Owner().AddComponent<RankingItem>();
    row.ActiveImg = "rank_row_you";
    row.InActiveImg = "rank_row";
    row.MainFrame = R(
        Picture(rect.Owner(), "MainFrame", "rank_row", Place::Centre({width, RowHeight}), Engine::Colors::White, true));
    // Offsets are counted from the row's centre. The left parts hang on the left edge and the
    // right parts on the right one, so a wider row gives its extra room to the name.
    const float left = -width / 2;
    const float right = width / 2;
    auto& rank = Text(rect.Owner(), "RankLbl", "999", Place::At({0.5f, 0.5f}, {left + 80, 2}, {140, 90}), 52, false);
    row.RankLbl = R(rank);
    // Medal n lands at TopRank[n - 1], on the same spot as the rank label. Its number is a child
    // of the medal, so switching the medal's object switches both.
    for (int medal = 1; medal <= 3; ++medal)
    {
        auto& icon = Icon(rect.Owner(), "TopRank" + std::to_string(medal), "medal_" + std::to_string(medal),
                          Place::At({0.5f, 0.5f}, {left + 80, 0}, {116, 116}));
        auto& number =
            Text(icon.Owner(), "Number", std::to_string(medal), Place::Centre({80, 70}, {0, -12}), 46, false);
        number.SetOutlineWidth(2.5f);
        icon.Owner().SetActive(false);
        row.TopRank.push_back(R(icon.Owner()));
    }
    row.AvatarFrame =
        R(Icon(rect.Owner(), "AvatarFrame", "frame_blue", Place::At({0.5f, 0.5f}, {left + 225, 0}, {116, 116})));
    row.Avatar = R(Icon(rect.Owner(), "Avatar", "avatar_captain", Place::At({0.5f, 0.5f}, {left + 225, 0}, {98, 98})));
    // The frame lies over the picture.
    row.AvatarFrame->Owner().SetAsLastSibling();
    // The name fills the span from left + 295 to right - 345, given as midpoint and length. At
    // width 1000 that is -205 to 155, so centre -25 and 360 wide; at 900 it shrinks to 260, and at
    // 640 nothing would be left.
    auto& nickname =
        Text(rect.Owner(), "NicknameLbl", "Player",
             Place::At({0.5f, 0.5f}, {(left + 295 + right - 345) / 2, 2}, {right - 345 - left - 295, 80}), 46, false);
    nickname.SetAlignment(Engine::TextAlign::Left);
    row.NicknameLbl = R(nickname);
    auto& stage = Rect(rect.Owner(), "Stages", Place::At({0.5f, 0.5f}, {right - 240, 0}, {150, 90})).Owner();
    Icon(stage, "StageIcon", "star", Place::At({0, 0.5f}, {28, 0}, {56, 56}));
    row.StageLbl = R(Text(stage, "StageLbl", "0", Place::At({0, 0.5f}, {100, 2}, {90, 70}), 46, false));
    auto& reward =
        Text(rect.Owner(), "RewardkLbl", "500", Place::At({0.5f, 0.5f}, {right - 70, 2}, {100, 60}), 40, false);
    reward.SetColor(Palette::Gold);
    Icon(reward.Owner(), "Coin", "coin", Place::At({0, 0.5f}, {-24, -2}, {48, 48}));
    // The coin is a child of the label, so the badge appears and vanishes whole.
    reward.Owner().SetActive(false);
    row.RewardkLbl = R(reward);
    return row;
}

// The parts are laid out from `width`, not from the place, so callers pass the same width in both.
RankingItem& Row(SceneObject& parent, const std::string& name, const Place& place, float width)
{
    return Row(Rect(parent, name, place), width);
}

// The flourish of a finished climb or a final place: stars that pop out around the trophy, over
// a warm glow when there is room for one.
SceneObject& Fx(SceneObject& parent, const Place& place, float glow, float spread)
{
    auto& fx = Rect(parent, "Fx", place).Owner();
    if (glow > 0)
        Picture(fx, "Glow", "circle", Place::Centre({glow, glow}), {1, 0.8f, 0.25f, 0.35f});
    struct Star
    {
        float x, y, size;
    };
    // Distances scale with `spread`, but sizes stop shrinking at 60%, so a tight burst keeps
    // visible stars: at 0.42 the first star sits at x = -100.8 and measures 42 rather than 29.4.
    for (const Star& star : {Star{-240, 40, 70}, Star{-170, -70, 46}, Star{-300, -40, 38}, Star{240, 40, 70},
                             Star{170, -70, 46}, Star{300, -40, 38}})
        Icon(fx, "Star", "star",
             Place::Centre({star.size * std::max(spread, 0.6f), star.size * std::max(spread, 0.6f)},
                           {star.x * spread, star.y * spread}));
    PopIn(fx);
    fx.SetActive(false);
    return fx;
}

// The title bar of the board: the trophy, the title and the time left.
Label& Header(SceneObject& parent, const std::string& title, Tone tone, float fromTop, float width)
{
    // TitleBar hands back the title's label, so the bar is reached as the parent of the label's
    // object. The title is placed higher to leave the lower part of the bar to the countdown.
    auto& name = TitleBar(parent, "trophy", title, Place::Top({width, 230}, fromTop), tone);
    name.RectTransform().SetAnchoredPosition({0, 35});
    auto& bar = *name.Owner().Parent();
    auto& countdown = Countdown(bar, "Countdown", Place::Bottom({width - 320, 70}, 30), 44);
    countdown.SetColor(Palette::Text);
    countdown.SetText("Resets In : <#30fdff>7 days");
    return countdown;
}
}

SceneObject& BuildRankingPopup(SceneObject& root)
{
    auto& popup = Rect(root, "RankingPopup", Place::Centre({1080, 1920})).Owner();
    popup.GetComponent<RectTransform>()->StretchOverParent();
    Backdrop(popup);
    auto& controller = popup.AddComponent<RankingController>();
    controller.AvatarFrames = AvatarFrames;
    controller.Avatars = Avatars;
    auto& frame = Rect(popup, "Frame", Place::Centre({980, 1570})).Owner();
    PopIn(frame);
    auto& card = Card(frame, "Card", Place::Centre({980, 1570}));
    Icon(card, "Trophy", "trophy", Place::Top({130, 130}, 20));
    auto& title = Title(card, "Title", "Weekly Leaderboard", Place::Top({860, 100}, 150));
    title.SetColor(Palette::Gold);
    auto& countdown = Countdown(card, "Countdown", Place::Top({860, 60}, 252), 42);
    // Only the time itself is in the countdown colour.
    countdown.SetColor(Palette::Text);
    controller.Countdown = R(countdown);
    // Seven rows and six gaps take 7 * 132 + 6 * 12 = 996 units, so the rows end at 1326. The
    // Close button begins at 1570 - 40 - 150 = 1380, which leaves 54 units free.
    auto& rows = Rect(card, "Rows", Place::Top({900, 7 * RowHeight + 6 * RowSpacing}, 330)).Owner();
    auto& layout = rows.AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(RowSpacing);
    // With control and forced expansion off, the group moves the rows but leaves their sizes
    // alone. The Centre place given to each row therefore matters for its size, not its position.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    for (int i = 0; i < 7; ++i)
    {
        auto& row = Row(rows, "Item" + std::to_string(i + 1), Place::Centre({900, RowHeight}), 900);
        controller.Items.push_back(R(row));
    }
    // The trophy spans 20 to 150 and this box 80 to 90, so both centre on 85. Moved to the front
    // of the child list, the stars lie behind the trophy and the texts.
    auto& fx = Fx(card, Place::Top({10, 10}, 80), 0, 1);
    fx.SetAsFirstSibling();
    controller.Fx = R(fx);
    auto& close = PrimaryButton(card, "CloseBtn", "Close", Place::Bottom({420, 150}, 40));
    close.Owner().SetActive(false);
    controller.CloseBtn = R(close);
    popup.SetActive(false);
    return popup;
}

Ref<SceneObject> BuildRankingMenu()
{
    auto [root, view] = View<RankingMenu>("RankingMenu", EUILayer::Menu);
    // The board and the result screen share the RankingMenu class, and this flag tells them apart.
    view->IsResult = false;
    view->AvatarFrames = AvatarFrames;
    view->Avatars = Avatars;
    const Tone tone = StageTone();
    Fill(*root, "Sea").Owner().AddComponent<Image>().SetColor(Sea);
    Picture(*root, "Glow", "circle", Place::Centre({1700, 1700}, {0, 300}), {0.2f, 0.5f, 0.85f, 0.28f});
    view->Countdown = R(Header(*root, "Weekly Leaderboard", tone, 20, 1040));

    // The list, between the header and the player's pinned row; it grows down over the pinned
    // row's place when the player is in its top.
    Place listPlace = Place::At({0.5f, 1}, {0, -270}, {1040, 1150});
    listPlace.pivot = {0.5f, 1};
    auto& window = Rect(*root, "Scrollview", listPlace);
    // A taller phone shows more rows rather than an empty strip above the pinned row.
    window.SetAnchors({0.5f, 0}, {0.5f, 1});
    // Offsets are measured from the anchors, so they are set after them. On a 1920-unit screen the
    // window is 1920 - 500 - 270 = 1150 high, as in listPlace. The pinned row reaches up to 340 +
    // 132 = 472, which leaves 28 units below the list.
    window.SetOffsetMin({-520, 500});
    window.SetOffsetMax({520, -270});
    // The image does two jobs: it takes drags that start in the gaps between rows, and it gives
    // the mask its shape while staying visible as the list's dark ground.
    auto& catcher = window.Owner().AddComponent<Image>();
    catcher.SetColor({0.02f, 0.06f, 0.16f, 0.55f});
    catcher.SetRaycastTarget(true);
    window.Owner().AddComponent<Engine::Mask>().SetShowMaskGraphic(true);
    auto& scroll = window.Owner().AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    scroll.SetMovementType(Engine::MovementType::Clamped);
    view->Scrollview = R(window.Owner());
    auto& content = RectTransform::Create("Content", &window.Owner());
    // The top anchor and pivot make the list grow downwards when the fitter changes its height;
    // 200 is just a first value. With n rows laid out it is 144n + 12 high, so ten rows give 1452
    // and scroll in a window of 1150.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({1040, 200});
    auto& layout = content.Owner().AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(RowSpacing);
    layout.SetPadding({0, 0, RowSpacing, RowSpacing});
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    content.Owner().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(R(content));
    // Makes one row without a parent. The function outlives this call in _itemBuild, so it must
    // not capture locals by reference.
    auto build = [] {
        auto& rect = RectTransform::Create("RankingItem");
        rect.SetSizeDelta({1000, RowHeight});
        auto& element = rect.Owner().AddComponent<Engine::LayoutElement>();
        element.SetPreferredHeight(RowHeight);
        element.SetPreferredWidth(1000);
        Row(rect, 1000);
        return Ref<SceneObject>(&rect.Owner());
    };
    auto pattern = Instantiate(build, &content.Owner());
    pattern->SetActive(false);
    // The pattern stays inside the list's content, so it is hidden and also left out of the
    // layout, where it would take up a row's space.
    pattern->GetComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    view->ItemPrefab = pattern;
    view->_itemBuild = build;

    auto& pinned = Row(*root, "ItemPlayer", Place::Bottom({1000, RowHeight}, 340), 1000);
    view->ItemPlayer = R(pinned);

    NavigationBar(*root, tone, "Ranking");
    return root;
}

Ref<SceneObject> BuildRankingResultMenu()
{
    auto [root, view] = View<RankingMenu>("RankingResultMenu", EUILayer::Popup);
    view->IsResult = true;
    view->AvatarFrames = AvatarFrames;
    view->Avatars = Avatars;
    Fill(*root, "Sea").Owner().AddComponent<Image>().SetColor(Sea);
    Picture(*root, "Glow", "circle", Place::Centre({1700, 1700}, {0, 300}), {0.2f, 0.5f, 0.85f, 0.3f});
    auto& banner = Card(*root, "Banner", Place::Top({960, 300}, 150));
    Icon(banner, "Trophy", "trophy", Place::At({0, 0.5f}, {120, 0}, {170, 170}));
    auto& title = Title(banner, "Title", "The week is over!", Place::Top({680, 100}, 40));
    title.SetColor(Palette::Gold);
    // Moves the title clear of the trophy, which spans 35 to 205 from the banner's left edge: 680
    // units centred on 480 + 70 start at 210.
    title.Owner().GetComponent<RectTransform>()->SetAnchoredPosition({70, -90});
    auto& ranking = Text(banner, "RankingLbl", "You Finished <#30fdff>999th", Place::Bottom({680, 100}, 50), 60, false);
    ranking.Owner().GetComponent<RectTransform>()->SetAnchoredPosition({70, 100});
    view->RankingLbl = R(ranking);
    PopIn(banner);

    // The final window of seven places.
    auto& window =
        Rect(*root, "Scrollview", Place::Centre({1000, 7 * RowHeight + 6 * RowSpacing + 60}, {0, -60})).Owner();
    Card(window, "Card", Place::Centre({1000, 7 * RowHeight + 6 * RowSpacing + 60}));
    auto& rows = Rect(window, "Rows", Place::Centre({940, 7 * RowHeight + 6 * RowSpacing})).Owner();
    auto& layout = rows.AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(RowSpacing);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The menu and this controller work on the same seven rows. The loop below fills both lists
    // together, so an index means the same row in each.
    auto& results = window.AddComponent<RankingResultController>();
    results.AvatarFrames = AvatarFrames;
    results.Avatars = Avatars;
    for (int i = 0; i < 7; ++i)
    {
        auto& row = Row(rows, "Item" + std::to_string(i + 1), Place::Centre({940, RowHeight}), 940);
        view->Items.push_back(R(row));
        results.Items.push_back(R(row));
    }
    view->Scrollview = R(window);
    // Centred on the trophy, with the outermost stars pulled in from 300 to 126 units sideways.
    // Unlike in the popup, the burst is not moved back, so it lies over the trophy.
    view->Fx = R(Fx(banner, Place::At({0, 0.5f}, {120, 0}, {10, 10}), 0, 0.42f));

    // The reward, shown once the week's place has been seen.
    auto& popup = Fill(*root, "ResultPopup").Owner();
    Backdrop(popup);
    auto& frame = Rect(popup, "Frame", Place::Centre({860, 900})).Owner();
    PopIn(frame);
    auto& card = Card(frame, "Card", Place::Centre({860, 900}));
    auto& heading = Title(card, "Title", "Weekly reward", Place::Top({760, 110}, 40));
    heading.SetColor(Palette::Gold);
    Icon(card, "Coin", "coin", Place::Centre({260, 260}, {0, 90}));
    auto& amount = Text(card, "RewardLbl", "0", Place::Centre({600, 140}, {0, -110}), 110, false);
    amount.SetColor(Palette::Gold);
    view->RewardLbl = R(amount);
    // The button and the cross go into one list, as two ways to close the same popup.
    view->CloseButton.push_back(R(PrimaryButton(card, "CloseButton", "Collect", Place::Bottom({460, 160}, 50))));
    view->CloseButton.push_back(R(RoundButton(card, "CloseCross", "close", Place::At({1, 1}, {-20, -20}, {110, 110}))));
    popup.SetActive(false);
    view->ResultPopup = R(popup);
    return root;
}

void RegisterRankingViews()
{
    auto add = [](const char* identifier, Ref<SceneObject> (*build)()) {
        Engine::Resources::Register(std::string(ViewFolder) + "/" + identifier, build);
    };
    add("RankingMenu", BuildRankingMenu);
    add("RankingResultMenu", BuildRankingResultMenu);
    // Registered under its bare name, without the view folder. The read sits inside the function,
    // so registering does not by itself need the file's contents here.
    Engine::Resources::RegisterText("RandomNameData",
                                    [] { return Engine::Assets::ReadText("tables/RandomNameData.json"); });
}
}
