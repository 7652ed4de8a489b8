// Pays coin rewards with a visible flight: a burst of coins springs out of a point on the screen,
// pauses, and flies to the coin counter, and the cash is credited as the coins land. The scene
// holds one, under a canvas of its own above the views, and never deactivates it.
//
// Every payment credits its whole amount exactly once. One that is cut short (the effect is
// disabled or destroyed, or the game quits with coins still in the air) credits what is left at
// once, so no coin is ever lost with the picture.
#pragma once

#include "framework/core/SingletonComponent.h"
#include "game/Prelude.h"

#include <memory>
#include <vector>

namespace Engine
{
class Canvas;
class RectTransform;
}

namespace Korvane
{
class CoinFx : public SingletonComponent<CoinFx>
{
public:
    // Set by the scene.
    Template coinPrefab;
    Ref<Engine::Canvas> canvas;
    int coinCount = 10;
    float burstRadius = 100;
    float burstTime = 0.1f;
    float delayBeforeFly = 0.1f;
    float flyTime = 0.5f;

    // Starts a payment and returns at once.
    void SpawnCoins(Engine::Transform& pos, int value, Engine::Transform& target, float scale);
    // The payment itself, for callers that run it on this component.
    Routine ShowFx(Engine::Transform& pos, int value, Engine::Transform& target, float scale);

    // A world position as a point in the local space of a layout rectangle.
    static Vector2 WorldToLocalUIPosition(const Vector3& worldPos, const Engine::RectTransform& targetParent);
    // The motion every flying reward icon makes, from `start` to `end` in its parent's space: it
    // pops up to `scale`, bursts out in a random direction, pauses, and flies to the end, where
    // `landed` runs. Bound to the icon.
    static void BurstAndFly(SceneObject& icon, Engine::RectTransform& rect, Vector2 start, Vector2 end, float scale,
                            float burstRadius, float burstTime, float delayBeforeFly, float flyTime,
                            std::function<void()> landed);

    // Coins of payments still under way, not yet credited.
    int Outstanding() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Payment
    {
        // What the coins still to land credit through the profile's counters, and the part the
        // steps do not cover, which arrives after the last coin without them.
        int steps = 0;
        int rest = 0;
        std::vector<Ref<SceneObject>> coins;
    };
    static Routine CRShowFx(CoinFx* self, Ref<SceneObject> pos, int value, Ref<SceneObject> target, float scale,
                            std::shared_ptr<Payment> payment);
    void Land(const std::shared_ptr<Payment>& payment, SceneObject* coin, int step);
    static void Pay(Payment& payment);
    // Credits, at once, everything still owed and removes the coins in the air.
    void Settle();

    std::vector<std::shared_ptr<Payment>> _payments;
    Engine::ListenerId _quitListener = 0;
};
}
