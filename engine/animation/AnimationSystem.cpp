/*
 * Hands the frame's scaled time to three lists of components in a fixed order. Components may come
 * and go while a pass runs, so Step walks the count it began with, passes over blanked entries and
 * sweeps them out at the end.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PathFollower.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <exception>

namespace Engine
{
AnimationSystem::AnimationSystem()
{
    // Systems run in the order they were made: the tweens come first.
    World::Current().System<TweenSystem>();
}

template <class T>
void AnimationSystem::Step(std::vector<T*>& list, float seconds)
{
    // Animate may add a component and make the vector reallocate; an index outlives that, an
    // iterator would not.
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        auto item = list[i];
        if (!item || !item->IsActiveAndEnabled())
            continue;
        try
        {
            item->Animate(seconds);
        }
        catch (const std::exception& error)
        {
            Log::Error("{}.Animate on '{}': {}", TypeName<T>(), item->Name(), error.what());
        }
        catch (...)
        {
            Log::Error("{}.Animate on '{}': an unknown exception", TypeName<T>(), item->Name());
        }
    }
    std::erase(list, nullptr);
}

void AnimationSystem::OnAnimate()
{
    float seconds = Time::DeltaTime();
    // With no time passed nothing is stepped, so poses, fades and events all wait.
    if (seconds <= 0)
        return;
    Step(_animators, seconds);
    Step(_animations, seconds);
    Step(_followers, seconds);
}
}
