#include "engine/tween/TweenSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <exception>

namespace Engine
{
TweenSystem::~TweenSystem()
{
    // The run is over: nothing may call back into objects that are already gone.
    for (auto& tween : _tweens)
        tween->KillQuietly();
}

void TweenSystem::Add(std::shared_ptr<Detail::TweenCore> tween)
{
    _tweens.push_back(std::move(tween));
}

void TweenSystem::OnAnimate()
{
    float scaled = Time::DeltaTime();
    float unscaled = Time::UnscaledDeltaTime();
    // Tweens that callbacks add during the pass wait for the next frame; the copy of each pointer
    // keeps a tween alive while its own callbacks kill it.
    std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        auto tween = _tweens[i];
        if (tween->killed || tween->parent)
            continue;
        if (tween->OwnerGone())
        {
            tween->KillQuietly();
            continue;
        }
        if (!tween->playing || tween->complete)
            continue;
        float step = tween->unscaled ? unscaled : scaled;
        if (step <= 0)
            continue;
        try
        {
            tween->Goto(tween->position + step);
        }
        catch (const std::exception& error)
        {
            Log::Error("a tween on '{}': {}", tween->OwnerName(), error.what());
            tween->KillQuietly();
        }
        catch (...)
        {
            Log::Error("a tween on '{}': an unknown exception", tween->OwnerName());
            tween->KillQuietly();
        }
    }
    std::erase_if(_tweens,
                  [](const std::shared_ptr<Detail::TweenCore>& tween) { return tween->killed || tween->parent; });
}

int TweenSystem::Kill(const Object& owner, bool complete)
{
    auto key = owner.LifetimeToken().get();
    int killed = 0;
    for (std::size_t i = 0; i < _tweens.size(); ++i)
    {
        auto tween = _tweens[i];
        if (tween->killed || tween->parent || tween->OwnerKey() != key)
            continue;
        if (tween->OwnerGone())
            tween->KillQuietly();
        else
            tween->Finish(complete);
        ++killed;
    }
    return killed;
}
}
