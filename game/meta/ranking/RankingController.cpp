/*
 * Plays the player's climb on a window of leaderboard rows. OnEnable loads the two lists, picks
 * one of three climb types from the stored rank, draws the starting window and starts the routine
 * CRMoveUp. The routine lowers the stored rank step by step and redraws through Layout after each
 * step, so the rows and the stored rank move together. OnUpdate only refreshes the countdown.
 */
#include "game/meta/ranking/RankingController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/meta/ranking/RankingBoard.h"
#include "game/meta/ranking/RankingItem.h"
#include "game/meta/ranking/RankingTimeUtil.h"
#include "game/profile/UserData.h"

#include <algorithm>

namespace Korvane
{
namespace
{
constexpr int Rows = 7;
constexpr int MiddleRow = 3;
// The middle row needs three ranks above it.
constexpr int LowestCentred = RankingBoard::FirstRank + MiddleRow;
}

void RankingController::OnEnable()
{
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    if (CloseBtn)
    {
        // Unsubscribing first keeps a popup that is enabled again from running Close twice per
        // click. The button then stays hidden until the climb is over.
        CloseBtn->onClick.Unsubscribe(this);
        CloseBtn->onClick.Subscribe(this, [this] { Close(); });
        CloseBtn->Owner().SetActive(false);
    }
    if (Fx)
        Fx->SetActive(false);
    _finished = false;
    // Only a missing period is started here. One that has ended (-1) keeps its lists.
    if (RankingTimeUtil::IsNewRanking() == 0)
        RankingBoard::StartPeriod();
    RankingBoard::Load(_names, _ranks);
    const int rank = RankingBoard::PlayerRank();
    // From rank 997 on the player starts on the bottom row, so rank 997 shows 991 to 997.
    if (rank >= RankingBoard::LastRank - 2)
    {
        _type = AnimType::Bot;
        Layout(rank, Rows - 1);
    }
    else if (rank >= 8)
    {
        _type = AnimType::Center;
        Layout(rank, MiddleRow);
    }
    else
    {
        // Ranks 1 to 7 sit on their own row of a window fixed at ranks 1 to 7.
        _type = AnimType::Auto;
        Layout(rank, rank - 1);
    }
    MoveUp();
    OnUpdate();
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
}

void RankingController::OnDisable()
{
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

void RankingController::OnUpdate()
{
    if (Countdown)
        Countdown->SetText(GetLocalizeText());
}

std::string RankingController::GetLocalizeText() const
{
    return RankingBoard::CountdownText();
}

void RankingController::MoveUp()
{
    // Two climbs at once would both lower the stored rank, so a running one is stopped first.
    StopRoutine(_moveUp);
    _moveUp = StartRoutine(CRMoveUp(this));
}

void RankingController::Close()
{
    Owner().SetActive(false);
}

// Five steps of 0.25 s and ten of 0.125 s both take 1.25 s; longer climbs run fast and are slowed
// at their end by CRMoveUp.
float RankingController::StepWait(int places)
{
    if (places <= 5)
        return 0.25f;
    if (places <= 10)
        return 0.125f;
    return 0.025f;
}

void RankingController::ReadRows()
{
    // The rows in their order on screen, after the player's row has moved among them.
    if (Items.empty() || !Items.front())
        return;
    auto* parent = Items.front()->Owner().Parent();
    if (!parent)
        return;
    std::vector<Ref<RankingItem>> rows;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (auto row = parent->Child(i).GetComponent<RankingItem>())
            rows.push_back(row);
    // Items is replaced only when each of its rows was found again; otherwise the old order stays,
    // since a shorter list would leave rows unfilled.
    if (rows.size() == Items.size())
        Items = std::move(rows);
}

void RankingController::Layout(int rank, int playerRow)
{
    _currentIdx = playerRow;
    for (int row = 0; row < static_cast<int>(Items.size()); ++row)
    {
        auto& item = Items[static_cast<std::size_t>(row)];
        if (!item)
            continue;
        if (row == playerRow)
        {
            _mainItem = item;
            item->StaticUpdateData(rank, RankingBoard::PlayerName, RankingBoard::Pick(AvatarFrames, 0),
                                   RankingBoard::Pick(Avatars, 0), UserData::GetClearStage());
            continue;
        }
        // The top row shows slot rank - playerRow and each row below it one more: rank 50 on row 3
        // fills slots 47 to 53. The player's row takes the place of the ladder entry of that slot.
        const int slot = rank - playerRow + row;
        item->StaticUpdateData(slot, RankingBoard::Name(_names, slot), RankingBoard::Pick(AvatarFrames, slot),
                               RankingBoard::Pick(Avatars, slot), RankingBoard::Score(_ranks, slot));
    }
}

Routine RankingController::CRMoveUp(RankingController* self)
{
    co_await WaitSeconds(FirstWait);
    if (self->_type == AnimType::Bot)
    {
        // From the foot of the board the first three places come whatever the scores.
        for (int step = 0; step < 3; ++step)
        {
            if (self->_mainItem)
            {
                auto& row = self->_mainItem->Owner();
                // The player's row object itself moves up among its siblings. ReadRows must follow
                // at once, because Layout addresses rows by their index in Items and would
                // otherwise write the player into the row that was just passed.
                row.SetSiblingIndex(std::max(row.SiblingIndex() - 1, 0));
                self->ReadRows();
            }
            const int rank = std::max(RankingBoard::PlayerRank() - 1, RankingBoard::FirstRank);
            UserData::SetUserRanking(rank);
            // Rank and row drop together, so the window stands still while the player rises
            // through it: from 997 on row 6 to 996 on row 5 and 994 on row 3, with 991 on top
            // throughout. The last step leaves the player on the middle row, where the centred
            // climb takes over.
            self->Layout(rank, Rows - 2 - step);
            co_await WaitSeconds(BotStepWait);
        }
        self->_type = AnimType::Center;
        co_await WaitSeconds(FirstWait);
    }
    if (self->_type == AnimType::Auto)
    {
        const int rank = std::max(RankingBoard::PlayerRank() - 1, RankingBoard::FirstRank);
        UserData::SetUserRanking(rank);
        self->Layout(rank, rank - 1);
    }
    else
    {
        // The target is the lowest place whose score the player's stage count reaches; the climb
        // ends at rank 1 at the best.
        const int stages = UserData::GetClearStage();
        int target = -1;
        // Searching from the foot finds the last slot whose score is at least the stage count; the
        // player takes over that slot.
        for (int slot = RankingBoard::LastRank; slot >= 0; --slot)
            if (RankingBoard::Score(self->_ranks, slot) >= stages)
            {
                target = slot;
                break;
            }
        const int start = RankingBoard::PlayerRank();
        // Slot 0 is not a rank, so a target there counts as rank 1. A target at or below the
        // player's place gives zero or fewer places, and the loop does not run.
        const int places = target < 0 ? 0 : start - std::max(target, RankingBoard::FirstRank);
        float wait = StepWait(places);
        for (int step = 0; step < places; ++step)
        {
            const int rank = start - step - 1;
            UserData::SetUserRanking(rank);
            // Above rank 4 the window can no longer centre the player and shows the top seven.
            self->Layout(rank, rank >= LowestCentred ? MiddleRow : rank - 1);
            // The last ten steps each wait 0.01 s longer than the one before. With 12 places steps
            // 0 and 1 wait 0.025 s, step 2 waits 0.035 s and step 11 waits 0.125 s.
            if (places >= 11 && step >= places - 10)
                wait += 0.01f;
            co_await WaitSeconds(wait);
        }
    }
    if (self->Fx)
        self->Fx->SetActive(true);
    self->_finished = true;
    // The callback holds its own reference to the button and does not go through self, and checks
    // it before use.
    Ref<Engine::Button> close = self->CloseBtn;
    Tweens::Sequence(*self).AppendInterval(1).AppendCallback([close] {
        if (close)
            close->Owner().SetActive(true);
    });
}
}
