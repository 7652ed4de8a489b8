// Where tweens are made. The transform shortcuts bind their tween to the transform's object; the
// accessor forms take the owner first, so that nothing tweens a value whose holder is gone:
//
//     Tweens::To(*this, [this] { return _volume; }, [this](float v) { SetVolume(v); }, 0.0f, 1.5f)
//         .SetEase(Ease::Linear).SetUpdate(true);
//     Tweens::Sequence(*this).AppendInterval(0.5f).AppendCallback([this] { ShowVideo(); });
//
// Start values are read when a tween first moves (after its delay), so tweens appended one after
// another in a sequence each start where the previous one left the target.
#pragma once

#include "engine/core/Space.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <type_traits>

namespace Engine
{
class Object;
class Transform;

enum class RotateMode
{
    // The shortest way round to the given orientation.
    Fast,
    // Every degree of the way from the present angles to the given ones, whole turns included:
    // what spins a coin.
    FastBeyond360,
};

enum class ShakeRandomness
{
    // Each swing turns away from the last one by a random angle up to the randomness, about any axis.
    Full,
    // Swings go back and forth in one plane, turning by at most a quarter of the randomness.
    Harmonic,
};

enum class PunchOf
{
    Position,
    Scale,
    Rotation,
};

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>;

namespace Tweens
{
template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// Any value through its accessors: floats, 2D and 3D vectors, colours (as Vector4) and rotations.
// The type comes from `to`; write 1.0f, not 1.
template <TweenValue T>
Tween To(const Object& owner, std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T to,
         float seconds);

Tween Move(Transform& transform, const Vector3& to, float seconds);
Tween MoveLocal(Transform& transform, const Vector3& to, float seconds);
Tween Scale(Transform& transform, const Vector3& to, float seconds);
Tween Scale(Transform& transform, float to, float seconds);
// To world Euler angles in degrees.
Tween Rotate(Transform& transform, const Vector3& euler, float seconds, RotateMode mode = RotateMode::Fast);
Tween RotateLocal(Transform& transform, const Vector3& euler, float seconds, RotateMode mode = RotateMode::Fast);

// Jolts the local position about where it stands and brings it back. `vibrato` is swings a
// second, `randomness` in degrees (0 to 180); with `fadeOut` the swings die down.
Tween ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
Tween ShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
// Kicks position, scale or local Euler angles by `amount` and springs back, overshooting the rest
// by `elasticity` (0 to 1) on each return; `vibrato` is springs a second.
Tween Punch(Transform& transform, PunchOf what, const Vector3& amount, float seconds, int vibrato = 10,
            float elasticity = 1);

// An alpha (a canvas group's, say), the alpha of a colour, and a whole colour.
Tween Fade(const Object& owner, Getter<float> alpha, Setter<float> setAlpha, float to, float seconds);
Tween FadeColor(const Object& owner, Getter<Vector4> color, Setter<Vector4> setColor, float toAlpha, float seconds);
Tween Color(const Object& owner, Getter<Vector4> color, Setter<Vector4> setColor, const Vector4& to, float seconds);

// An empty timeline, linear unless eased.
Engine::Sequence Sequence(const Object& owner);

// Kills every tween bound to the owner (completing each first with `complete`); returns how many.
int Kill(const Object& owner, bool complete = false);
int Kill(const Transform& transform, bool complete = false);

// The seed of the cosmetic generator that shakes draw from; every run starts from the same one.
void SeedCosmetic(std::uint64_t seed);
}
}
