// One row of the leaderboard: rank (a medal for the top three), avatar in its frame, name, stages
// won, and the reward badge of the rank. The player's own row has a background of its own.
#pragma once

#include "game/Prelude.h"

#include <string>
#include <vector>

namespace Engine
{
class Image;
class Label;
}

namespace Korvane
{
class RankingItem : public Component
{
public:
    // Set by the template. The backgrounds are sprite names.
    Ref<Engine::Label> RankLbl, NicknameLbl, StageLbl, RewardkLbl;
    Ref<Engine::Image> AvatarFrame, Avatar, Flag, MainFrame;
    // The medals of ranks 1, 2 and 3.
    std::vector<Ref<SceneObject>> TopRank;
    std::string ActiveImg, InActiveImg;

    void StaticUpdateData(int rank, const std::string& nickname, const std::string& frame, const std::string& avatar,
                          int stage);
    // Shows the coins the row's rank earns; above rank 30 there is no badge.
    void ShowReward();
    int Rank() const { return _rank; }

private:
    int _rank = 0;
};
}
