// The climb popup that the win screen shows after a won stage: a window of seven rows of the
// weekly leaderboard around the player, who climbs to the place that their stages won earn. From
// the foot of the board (rank 997 on) the player first climbs three places whatever the scores;
// in the top seven one place per win. Each step is stored at once.
#pragma once

#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

#include <string>
#include <vector>

namespace Engine
{
class Button;
class Label;
}

namespace Korvane
{
class RankingItem;

class RankingController : public Component, public IUpdatable
{
public:
    enum class AnimType
    {
        Bot = 0,
        Center = 1,
        Auto = 2,
    };

    // Set by the template: seven rows top to bottom, sprite names of frames and avatars.
    std::vector<Ref<RankingItem>> Items;
    std::vector<std::string> AvatarFrames;
    std::vector<std::string> Avatars;
    Ref<Engine::Label> Countdown;
    Ref<Engine::Button> CloseBtn;
    Ref<SceneObject> Fx;

    static constexpr float FirstWait = 0.5f;
    static constexpr float BotStepWait = 0.125f;

    void MoveUp();
    std::string GetLocalizeText() const;
    void OnUpdate() override;

    AnimType Type() const { return _type; }
    int CurrentIndex() const { return _currentIdx; }
    // Whether the climb has finished.
    bool Finished() const { return _finished; }
    // The wait per step of a climb of n places, before the slowing of its last ten steps.
    static float StepWait(int places);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static Routine CRMoveUp(RankingController* self);
    // Fills the rows so that the player, at `rank`, sits on row `playerRow`.
    void Layout(int rank, int playerRow);
    void ReadRows();
    void Close();

    std::vector<std::string> _names;
    std::vector<int> _ranks;
    int _currentIdx = 0;
    Ref<RankingItem> _mainItem;
    AnimType _type = AnimType::Center;
    RoutineHandle _moveUp;
    bool _finished = false;
};
}
