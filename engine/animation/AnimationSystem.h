// Steps the animators, the legacy animations and then the path followers that are enabled on
// active objects, once a frame in the animation phase on scaled time. It always runs after the
// tweens, so a speed factor tweened this frame moves the ship this frame. A component enabled
// during the pass first moves in the next frame; an exception out of one is logged and the
// others go on.
#pragma once

#include "engine/core/World.h"

#include <vector>

namespace Engine
{
class Animator;
class Animation;
class PathFollower;

class AnimationSystem : public WorldSystem
{
public:
    static AnimationSystem& Current() { return World::Current().System<AnimationSystem>(); }
    AnimationSystem();

    void OnAnimate() override;

    void Add(Animator& animator) { _animators.push_back(&animator); }
    void Add(Animation& animation) { _animations.push_back(&animation); }
    void Add(PathFollower& follower) { _followers.push_back(&follower); }
    void Remove(Animator& animator) { Drop(_animators, &animator); }
    void Remove(Animation& animation) { Drop(_animations, &animation); }
    void Remove(PathFollower& follower) { Drop(_followers, &follower); }

private:
    // Removal blanks the entry, so a pass under way never skips one; blanks go after the pass.
    template <class T>
    static void Drop(std::vector<T*>& list, T* item)
    {
        for (auto& entry : list)
            if (entry == item)
                entry = nullptr;
    }
    template <class T>
    void Step(std::vector<T*>& list, float seconds);

    std::vector<Animator*> _animators;
    std::vector<Animation*> _animations;
    std::vector<PathFollower*> _followers;
};
}
