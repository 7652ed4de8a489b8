// What the test panel's level buttons do before they reload the battle scene under a running
// stage: its own screen goes, whatever the stage type, and a game held by the pause runs again,
// since the fade and the new stage both run on game time.
#pragma once

namespace Korvane::StageJump
{
// Sets the time scale back to 1 and closes (destroys) the screen of the running stage's type;
// with no stage running it only sets the time scale.
void LeaveRunningStage();
}
