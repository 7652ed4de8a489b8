/*
 * Counts a stored number of seconds down on the update dispatcher while playing, and passes each
 * new value to the subscribed callbacks.
 */
#include "game/combat/airdefense/TimerCounter.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Korvane
{
void TimerCounter::RegisterTimerEvent(const Object* owner, std::function<void(float)> callback)
{
    if (callback)
        onRemainTimeChanged.Subscribe(owner, std::move(callback));
}

void TimerCounter::UnregisterTimerEvent(const Object* owner)
{
    onRemainTimeChanged.Unsubscribe(owner);
}

void TimerCounter::OnEnable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Register(this, UpdateType::Update);
}

void TimerCounter::OnDisable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Unregister(this);
}

void TimerCounter::OnUpdate()
{
    if (!_isPlaying || _remainTime == 0)
        return;
    // The clamp lands on exactly zero, which listeners compare against: 0.01 left less a 0.016
    // step gives 0.
    _remainTime = std::max(0.0f, _remainTime - Time::DeltaTime());
    onRemainTimeChanged.Invoke(_remainTime);
}
}
