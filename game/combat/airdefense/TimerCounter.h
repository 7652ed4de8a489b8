// A stage countdown on scaled time. It tells its listeners each step while it runs, down to and
// including zero, then falls silent. It stops while the application is paused and runs again when
// it resumes.
#pragma once

#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

namespace Korvane
{
class TimerCounter : public Component, public IUpdatable
{
public:
    float RemainTime() const { return _remainTime; }
    bool IsPlaying() const { return _isPlaying; }
    void SetTimer(float time) { _remainTime = time; }
    void StartTimer() { _isPlaying = true; }
    void RegisterTimerEvent(const Object* owner, std::function<void(float)> callback);
    void UnregisterTimerEvent(const Object* owner);

    void OnUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override { _isPlaying = !paused; }

private:
    float _remainTime = 0;
    Event<float> onRemainTimeChanged;
    bool _isPlaying = false;
};
}
