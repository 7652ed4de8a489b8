// Plays every tween that stands on its own, once a frame in the animation phase, after routines
// and delayed calls and before the animators and path followers. Tweens made during that pass
// first move in the next frame. A tween whose owner has been destroyed is dropped without its
// callbacks; one whose callback throws is logged and dropped, and the frame goes on.
#pragma once

#include "engine/core/World.h"
#include "engine/tween/CosmeticRandom.h"

#include <memory>
#include <vector>

namespace Engine
{
namespace Detail
{
class TweenCore;
}

class TweenSystem : public WorldSystem
{
public:
    static TweenSystem& Current() { return World::Current().System<TweenSystem>(); }
    ~TweenSystem() override;

    void OnAnimate() override;

    void Add(std::shared_ptr<Detail::TweenCore> tween);
    // Kills the tweens bound to the owner (completing them first with `complete`); returns how many.
    int Kill(const Object& owner, bool complete);
    CosmeticRandom& Random() { return _random; }

private:
    std::vector<std::shared_ptr<Detail::TweenCore>> _tweens;
    CosmeticRandom _random;
};
}
