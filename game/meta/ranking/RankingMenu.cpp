/*
 * Serves two screens with one class, and IsResult chooses between them when the view is enabled.
 * ShowBoard starts a period if none is stored and builds the list once; ShowResult fills a fixed
 * window of rows, pays the reward and replaces the finished period with a new one. Both load the
 * names and scores first and draw their rows through Fill. CloseUI leads from the result back to
 * the board.
 */
#include "game/meta/ranking/RankingMenu.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIManager.h"
#include "game/meta/ranking/NicknameGenerator.h"
#include "game/meta/ranking/RankingBoard.h"
#include "game/meta/ranking/RankingItem.h"
#include "game/meta/ranking/RankingTimeUtil.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

#include <fmt/format.h>

namespace Korvane
{
namespace
{
std::string EnglishOrdinal(int rank)
{
    // The last two digits are tested before the last one, as 11, 12 and 13 break the pattern: 112
    // gives "th" but 122 gives "nd".
    const int lastTwo = rank % 100;
    if (lastTwo >= 11 && lastTwo <= 13)
        return "th";
    switch (rank % 10)
    {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}
}

std::string RankingMenu::FormatLocalizeRank(int rank)
{
    using Engine::Application::SystemLanguage;
    switch (UserData::GetDeviceLanguage())
    {
    case SystemLanguage::Japanese:
        return fmt::format("{}位で終了しました！", rank);
    case SystemLanguage::Portuguese:
        return fmt::format("Terminaste em {}.º lugar!", rank);
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
        return fmt::format("你排名第{}!", rank);
    default:
        return fmt::format("You Finished <#30fdff>{}{}", rank, EnglishOrdinal(rank));
    }
}

std::string RankingMenu::GetLocalizeText() const
{
    return RankingBoard::CountdownText();
}

void RankingMenu::OnEnable()
{
    if (IsResult)
        ShowResult();
    else
        ShowBoard();
    UseFonts();
    OnUpdate();
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
}

void RankingMenu::OnDestroy()
{
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

void RankingMenu::OnUpdate()
{
    // The result screen shows a finished period, so it has no running clock.
    if (!IsResult && Countdown)
        Countdown->SetText(GetLocalizeText());
}

void RankingMenu::Fill(RankingItem& row, int rank, int playerRank) const
{
    // The player's slot shows the current stage count and the first frame and avatar, in place of
    // the ladder's entry for that slot.
    if (rank == playerRank)
        row.StaticUpdateData(rank, RankingBoard::PlayerName, RankingBoard::Pick(AvatarFrames, 0),
                             RankingBoard::Pick(Avatars, 0), UserData::GetClearStage());
    else
        row.StaticUpdateData(rank, RankingBoard::Name(_names, rank), RankingBoard::Pick(AvatarFrames, rank),
                             RankingBoard::Pick(Avatars, rank), RankingBoard::Score(_ranks, rank));
}

void RankingMenu::ShowBoard()
{
    if (RankingTimeUtil::IsNewRanking() == 0)
        RankingBoard::StartPeriod();
    RankingBoard::Load(_names, _ranks);
    const int rank = RankingBoard::PlayerRank();
    // Rows are built on the first call only. Another pass would add a hundred more copies under
    // the same parent and enlarge the list again.
    if (_init)
        return;
    _init = true;
    // From rank 9 on the pinned row shows the player, even when the list holds that rank as well.
    // Ranks 1 to 8 do without it.
    if (rank >= 9)
    {
        if (ItemPlayer)
            Fill(*ItemPlayer, rank, rank);
    }
    else
    {
        // The player is in the list near its top: the pinned row gives its room to the list.
        if (ItemPlayer)
            ItemPlayer->Owner().SetActive(false);
        if (Scrollview)
            if (auto rect = Scrollview->GetComponent<Engine::RectTransform>())
                rect->SetSizeDelta(rect->SizeDelta() + Vector2{0, PinnedRowHeight});
    }
    if (!ItemPrefab || !_itemBuild)
        return;
    auto* parent = ItemPrefab->Parent();
    for (int listed = RankingBoard::FirstRank; listed <= ListedRanks; ++listed)
    {
        auto copy = Instantiate(_itemBuild, parent);
        if (!copy)
            continue;
        copy->SetActive(true);
        auto row = copy->GetComponent<RankingItem>();
        if (!row)
            continue;
        Fill(*row, listed, rank);
        // Has to come after Fill, which hides the badge.
        row->ShowReward();
        _listed.push_back(row);
    }
}

void RankingMenu::ShowResult()
{
    RankingBoard::Load(_names, _ranks);
    const int rank = RankingBoard::PlayerRank();
    // The window of seven around the final place, kept inside the board at both ends.
    int playerRow = 3;
    // Ranks 1 to 7 all show the window 1 to 7. Near the foot the row is counted from the last
    // rank: 998 gives row 6 - 1 = 5, so the window runs from 993 to 999. Between the two the
    // player is on the middle row, so rank 8 shows 5 to 11.
    if (rank <= 7)
        playerRow = rank - 1;
    else if (rank > RankingBoard::LastRank - 3)
        playerRow = 6 - (RankingBoard::LastRank - rank);
    for (int row = 0; row < static_cast<int>(Items.size()); ++row)
    {
        auto& item = Items[static_cast<std::size_t>(row)];
        if (!item)
            continue;
        Fill(*item, rank - playerRow + row, rank);
        item->ShowReward();
    }
    const int reward = RankingBoard::Reward(rank);
    if (reward > 0 && RewardLbl)
        RewardLbl->SetText(std::to_string(reward));
    if (RankingLbl)
        RankingLbl->SetText(FormatLocalizeRank(rank));
    if (Fx)
        Fx->SetActive(true);
    // Without a reward nothing has to be paid, so the next period starts at once and the screen
    // closes itself after the delay. The rows and labels were filled above and go on showing the
    // old place.
    if (reward <= 0)
    {
        // The old end must be deleted before StartPeriod, which writes the new end under the same
        // key; the other way round the new period would be lost.
        RankingTimeUtil::DeleteRankingData();
        if (auto user = UserData::I())
            user->ClearRankingData();
        RankingBoard::StartPeriod();
        Tweens::Sequence(*this).AppendInterval(ResultDelay).AppendCallback([this] { CloseUI(); });
        return;
    }
    for (auto& button : CloseButton)
        if (button)
        {
            button->onClick.Unsubscribe(this);
            button->onClick.Subscribe(this, [this] { CloseUI(); });
        }
    // The amount is copied into the callback, so what is paid is what the screen showed, whatever
    // happens to the stored rank in the meantime.
    Tweens::Sequence(*this).AppendInterval(ResultDelay).AppendCallback([this, reward] {
        if (Scrollview)
            Scrollview->SetActive(false);
        if (ResultPopup)
            ResultPopup->SetActive(true);
        if (auto user = UserData::I())
            user->AddCash(reward, true);
        RankingTimeUtil::DeleteRankingData();
        if (auto user = UserData::I())
            user->ClearRankingData();
        // These three calls store the same things as RankingBoard::StartPeriod, so a change to
        // what a period consists of must be made in both places. They follow the deletion above
        // because the end time uses the key deleted there.
        RankingTimeUtil::SaveEndTime(RankingTimeUtil::CalculateNextSundayMidnight());
        UserData::SaveNames(NicknameGenerator::GenerateThousand(true));
        UserData::SaveRankingToPrefs(UserData::GenerateRanking(), RankingBoard::RankingDataKey);
    });
}

void RankingMenu::CloseUI()
{
    if (auto views = UIManager::I())
    {
        // The board opened next finds whichever period is stored by then, and starts one itself if
        // there is none.
        views->Close(this, true);
        views->Open("RankingMenu");
    }
}

void RankingMenu::UseFonts()
{
    auto flow = MainManager::I();
    auto font = flow ? flow->GetFont() : nullptr;
    // Without a font from the main manager the labels keep the one they have.
    if (!font)
        return;
    for (auto* label : {Countdown.Get(), RankingLbl.Get()})
        if (label)
            label->SetFont(font);
}

void RankingResultController::OnEnable()
{
    // Takes the stored names as they are, without the refill that RankingBoard::Load gives a short
    // list.
    _names = UserData::LoadNames();
}
}
