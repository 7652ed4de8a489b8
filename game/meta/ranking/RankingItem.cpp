/*
 * Fills one leaderboard row from the values its caller passes in, skipping parts the template left
 * unset. StaticUpdateData hides the reward badge on each fill, so ShowReward has to be called
 * after it and uses the rank it stored.
 */
#include "game/meta/ranking/RankingItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Shown.h"
#include "game/meta/ranking/RankingBoard.h"

namespace Korvane
{
void RankingItem::StaticUpdateData(int rank, const std::string& nickname, const std::string& frame,
                                   const std::string& avatar, int stage)
{
    _rank = rank;
    if (RankLbl)
        RankLbl->SetText(std::to_string(rank));
    if (StageLbl)
        StageLbl->SetText(std::to_string(stage));
    // With fewer than three medals set, ranks 1 to 3 keep their number. Otherwise rank 2 lights
    // entry 1 and hides the number.
    const bool medal = rank >= 1 && rank <= 3 && TopRank.size() >= 3;
    ShowOwner(RankLbl, !medal);
    for (std::size_t i = 0; i < TopRank.size(); ++i)
        if (TopRank[i])
            TopRank[i]->SetActive(medal && static_cast<int>(i) == rank - 1);
    if (NicknameLbl)
        NicknameLbl->SetText(nickname);
    if (AvatarFrame)
        AvatarFrame->SetSprite(frame);
    if (Avatar)
        Avatar->SetSprite(avatar);
    // The player's row is recognised by its name alone.
    if (MainFrame)
        MainFrame->SetSprite(nickname == RankingBoard::PlayerName ? ActiveImg : InActiveImg);
    ShowOwner(RewardkLbl, false);
}

void RankingItem::ShowReward()
{
    const int reward = RankingBoard::Reward(_rank);
    if (reward <= 0 || !RewardkLbl)
        return;
    RewardkLbl->SetText(std::to_string(reward));
    ShowOwner(RewardkLbl, true);
}
}
