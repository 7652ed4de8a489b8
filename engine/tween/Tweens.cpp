/*
 * Turns accessors, or a transform, into a running tween. Start binds a core to its owner and hands
 * it to the current TweenSystem, which holds the owning pointer; the caller's Tween is built from
 * a weak one. Shakes and punches work out their whole list of offsets when they are made, not when
 * they first move. Shakes draw from the system's shared cosmetic generator, so the order in which
 * they are made decides what each one gets.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Tweens
{
namespace
{
template <class Core>
Tween Start(const Object& owner, std::shared_ptr<Core> core)
{
    core->Bind(owner);
    // Taken before the move below, which leaves `core` empty.
    std::weak_ptr<Detail::TweenCore> handle = core;
    TweenSystem::Current().Add(std::move(core));
    return Tween(handle);
}

template <class T>
Tween Value(const Object& owner, Getter<T> get, Setter<T> set, const T& to, float seconds)
{
    return Start(owner, std::make_shared<Detail::ValueCore<T>>(std::move(get), std::move(set), to, seconds));
}

// Accessors through a checked handle: a tween rebound to another owner must still never touch a
// freed transform.
struct TransformAccess
{
    // Keeps the object, not the transform, so each access goes through the handle again. The
    // lambdas copy this, as they outlive the function that made them.
    explicit TransformAccess(Transform& transform) : object(&transform.Owner()) {}
    Ref<SceneObject> object;
    Transform& operator()() const { return object->transform; }
};

Vector3 RandomDirection(CosmeticRandom& random)
{
    float z = random.Range(-1, 1);
    float turn = random.Range(0, 2 * std::numbers::pi_v<float>);
    float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return {ring * std::cos(turn), ring * std::sin(turn), z};
}

// Expects a unit direction. The cross product's length is then the sine of the angle between the
// two, so a nearly parallel draw (sine up to 0.001) is thrown away before normalize would divide
// by almost nothing. After four such draws a fixed axis well away from the direction serves
// instead.
Vector3 Perpendicular(const Vector3& direction, CosmeticRandom& random)
{
    for (int attempt = 0; attempt < 4; ++attempt)
    {
        Vector3 axis = glm::cross(direction, RandomDirection(random));
        if (glm::dot(axis, axis) > 1e-6f)
            return glm::normalize(axis);
    }
    Vector3 axis = glm::cross(direction, std::abs(direction.y) < 0.9f ? Space::Up : Space::Right);
    return glm::normalize(axis);
}

std::vector<Vector3> ShakeOffsets(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                                  ShakeRandomness mode)
{
    auto& random = TweenSystem::Current().Random();
    int swings = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    float limit = mode == ShakeRandomness::Full ? randomness : randomness / 4;
    Vector3 direction = RandomDirection(random);
    // Every harmonic swing turns about this one axis. As it is perpendicular to the first
    // direction, all later ones stay in the same plane.
    Vector3 plane = Perpendicular(direction, random);
    std::vector<Vector3> offsets{Vector3(0)};
    for (int i = 0; i < swings; ++i)
    {
        if (i > 0)
        {
            // Each swing goes roughly back the way the last one came.
            Vector3 axis = mode == ShakeRandomness::Full ? Perpendicular(direction, random) : plane;
            // Reverses, then turns by up to `limit` degrees either way; at 0 the swings run along
            // a single line. Strength is applied only afterwards, so the direction kept for the
            // next swing stays a unit vector.
            direction = Space::AngleAxis(random.Range(-limit, limit), axis) * -direction;
        }
        float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        offsets.push_back(direction * strength * fade);
    }
    offsets.push_back(Vector3(0));
    return offsets;
}

// Even springs go towards the amount and odd ones past rest by `elasticity`, all shrinking
// linearly. An amount of 10 with 4 springs and elasticity 0.5 gives 0, 10, -3.75, 5, -1.25, 0.
// With elasticity 0 the odd ones merely return to rest.
std::vector<Vector3> PunchOffsets(const Vector3& amount, float seconds, int vibrato, float elasticity)
{
    int springs = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * seconds)));
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vector3> offsets{Vector3(0)};
    for (int i = 0; i < springs; ++i)
    {
        float fade = 1 - static_cast<float>(i) / static_cast<float>(springs);
        offsets.push_back(amount * fade * (i % 2 == 0 ? 1.0f : -elasticity));
    }
    offsets.push_back(Vector3(0));
    return offsets;
}
}

template <TweenValue T>
Tween To(const Object& owner, std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T to,
         float seconds)
{
    return Value<T>(owner, std::move(get), std::move(set), to, seconds);
}

// The template's body is visible only in this source file, so each type that TweenValue admits
// needs its instantiation here; without it, callers elsewhere fail to link.
template Tween To<float>(const Object&, Getter<float>, Setter<float>, float, float);
template Tween To<Vector2>(const Object&, Getter<Vector2>, Setter<Vector2>, Vector2, float);
template Tween To<Vector3>(const Object&, Getter<Vector3>, Setter<Vector3>, Vector3, float);
template Tween To<Vector4>(const Object&, Getter<Vector4>, Setter<Vector4>, Vector4, float);
template Tween To<Quaternion>(const Object&, Getter<Quaternion>, Setter<Quaternion>, Quaternion, float);

Tween Move(Transform& transform, const Vector3& to, float seconds)
{
    TransformAccess access(transform);
    return Value<Vector3>(
        transform.Owner(), [access] { return access().Position(); },
        [access](Vector3 value) { access().SetPosition(value); }, to, seconds);
}

Tween MoveLocal(Transform& transform, const Vector3& to, float seconds)
{
    TransformAccess access(transform);
    return Value<Vector3>(
        transform.Owner(), [access] { return access().LocalPosition(); },
        [access](Vector3 value) { access().SetLocalPosition(value); }, to, seconds);
}

Tween Scale(Transform& transform, const Vector3& to, float seconds)
{
    TransformAccess access(transform);
    return Value<Vector3>(
        transform.Owner(), [access] { return access().LocalScale(); },
        [access](Vector3 value) { access().SetLocalScale(value); }, to, seconds);
}

Tween Scale(Transform& transform, float to, float seconds)
{
    return Scale(transform, Vector3(to), seconds);
}

// A quaternion holds an orientation and no count of turns: from rest, a y of 720 is no movement at
// all in Fast mode. FastBeyond360 tweens the three angles as plain numbers, so the same target
// makes two full turns.
Tween Rotate(Transform& transform, const Vector3& euler, float seconds, RotateMode mode)
{
    TransformAccess access(transform);
    if (mode == RotateMode::FastBeyond360)
        return Value<Vector3>(
            transform.Owner(), [access] { return access().EulerAngles(); },
            [access](Vector3 value) { access().SetEulerAngles(value); }, euler, seconds);
    return Value<Quaternion>(
        transform.Owner(), [access] { return access().Rotation(); },
        [access](Quaternion value) { access().SetRotation(value); }, Space::Euler(euler), seconds);
}

Tween RotateLocal(Transform& transform, const Vector3& euler, float seconds, RotateMode mode)
{
    TransformAccess access(transform);
    if (mode == RotateMode::FastBeyond360)
        return Value<Vector3>(
            transform.Owner(), [access] { return access().LocalEulerAngles(); },
            [access](Vector3 value) { access().SetLocalEulerAngles(value); }, euler, seconds);
    return Value<Quaternion>(
        transform.Owner(), [access] { return access().LocalRotation(); },
        [access](Quaternion value) { access().SetLocalRotation(value); }, Space::Euler(euler), seconds);
}

Tween ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato, float randomness,
                    bool fadeOut, ShakeRandomness mode)
{
    TransformAccess access(transform);
    auto offsets = ShakeOffsets(duration, strength, vibrato, randomness, fadeOut, mode);
    return Start(transform.Owner(),
                 std::make_shared<Detail::WaveCore>([access] { return access().LocalPosition(); },
                                                    [access](Vector3 value) { access().SetLocalPosition(value); },
                                                    std::move(offsets), duration));
}

Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness, bool fadeOut,
                    ShakeRandomness mode)
{
    return ShakePosition(transform, duration, Vector3(strength), vibrato, randomness, fadeOut, mode);
}

// `what` picks only the accessors; the offsets are the same for all three, so `amount` is in
// units, scale or degrees accordingly.
Tween Punch(Transform& transform, PunchOf what, const Vector3& amount, float seconds, int vibrato, float elasticity)
{
    TransformAccess access(transform);
    Getter<Vector3> get;
    Setter<Vector3> set;
    switch (what)
    {
    case PunchOf::Position:
        get = [access] { return access().LocalPosition(); };
        set = [access](Vector3 value) { access().SetLocalPosition(value); };
        break;
    case PunchOf::Scale:
        get = [access] { return access().LocalScale(); };
        set = [access](Vector3 value) { access().SetLocalScale(value); };
        break;
    case PunchOf::Rotation:
        get = [access] { return access().LocalEulerAngles(); };
        set = [access](Vector3 value) { access().SetLocalEulerAngles(value); };
        break;
    }
    return Start(transform.Owner(),
                 std::make_shared<Detail::WaveCore>(std::move(get), std::move(set),
                                                    PunchOffsets(amount, seconds, vibrato, elasticity), seconds));
}

Tween Fade(const Object& owner, Getter<float> alpha, Setter<float> setAlpha, float to, float seconds)
{
    return Value<float>(owner, std::move(alpha), std::move(setAlpha), to, seconds);
}

Tween FadeColor(const Object& owner, Getter<Vector4> color, Setter<Vector4> setColor, float toAlpha, float seconds)
{
    // Only the alpha moves: whatever else changes the colour meanwhile is kept.
    auto get = [color] { return color().a; };
    // Reads the colour afresh at each write. If it turns from red to blue halfway through, the
    // next step writes blue with the new alpha.
    auto set = [color, setColor](float alpha) {
        auto value = color();
        value.a = alpha;
        setColor(value);
    };
    return Value<float>(owner, get, set, toAlpha, seconds);
}

Tween Color(const Object& owner, Getter<Vector4> color, Setter<Vector4> setColor, const Vector4& to, float seconds)
{
    return Value<Vector4>(owner, std::move(color), std::move(setColor), to, seconds);
}

// Repeats the steps of Start because that returns a plain Tween. The return type is qualified
// since this function hides the class name inside the namespace.
Engine::Sequence Sequence(const Object& owner)
{
    auto core = std::make_shared<Detail::SequenceCore>();
    core->Bind(owner);
    std::weak_ptr<Detail::TweenCore> handle = core;
    TweenSystem::Current().Add(std::move(core));
    return Engine::Sequence(handle);
}

// Tweens that have a parent are passed over and not counted.
int Kill(const Object& owner, bool complete)
{
    return TweenSystem::Current().Kill(owner, complete);
}

int Kill(const Transform& transform, bool complete)
{
    return Kill(transform.Owner(), complete);
}

// Reaches only shakes made afterwards; those already made have their offsets.
void SeedCosmetic(std::uint64_t seed)
{
    TweenSystem::Current().Random().Seed(seed);
}
}
