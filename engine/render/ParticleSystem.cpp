/*
 * Keeps each emitter's live particles in a list and advances them by time steps. Enabling a system
 * registers it with the particle phase, whose late pass calls Simulate with scaled or unscaled
 * time. Simulate moves the existing particles and drops the dead before it emits new ones through
 * Emit and Spawn, and Batch turns the list into draw data without changing it. Play, Stop and the
 * end of a cycle that does not loop steer the same two flags, playing and stop pending, which
 * decide when OnStopped is raised.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace Engine
{
namespace
{
constexpr float EarthGravity = 9.81f;

float Pick(const glm::vec2& range)
{
    return CosmeticRng().Range(range.x, range.y);
}

// Linear between neighbouring keys and held flat outside them. With keys 1 at time 0 and 3 at time
// 0.5, t = 0.25 gives f = 0.5 and so 2; t = 0.8 gives 3.
template <class Key, class Value, class Get>
Value Along(const std::vector<Key>& keys, float t, Value otherwise, Get get)
{
    if (keys.empty())
        return otherwise;
    if (t <= keys.front().time)
        return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time)
        {
            float span = keys[i].time - keys[i - 1].time;
            float f = span > 1e-6f ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    return get(keys.back());
}
}

void ParticleSystem::OnEnable()
{
    World::Current().System<ParticlePhase>().Add(*this);
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDisable()
{
    // The world may already be gone at this point, and then there is no phase to leave.
    if (World::Exists())
        World::Current().System<ParticlePhase>().Remove(*this);
    // A switched-off effect shows nothing when it comes back, as if it had never run.
    _particles.clear();
    // Dropping both flags here means that switching a system off does not raise OnStopped.
    _playing = false;
    _stopPending = false;
}

void ParticleSystem::Play()
{
    // Calling this while already playing does not restart the cycle. After a Stop it starts a new
    // cycle, and the pending OnStopped is cancelled; particles still alive stay.
    if (!_playing)
    {
        _time = 0.0f;
        _owed = 0.0f;
        _burstsFired.assign(bursts.size(), false);
    }
    _playing = true;
    _stopPending = false;
}

void ParticleSystem::Stop(bool clear)
{
    // Stopping an idle system arms no second event. Even with clear set, OnStopped waits for the
    // next Simulate.
    if (_playing)
        _stopPending = true;
    _playing = false;
    if (clear)
        Clear();
}

void ParticleSystem::Clear()
{
    _particles.clear();
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Spawn()
{
    // Particles over the cap are dropped, not saved for later.
    if (static_cast<int>(_particles.size()) >= maxParticles)
        return;
    Random& random = CosmeticRng();
    glm::vec3 position, direction;
    if (shape == ParticleEmitterShape::Sphere)
    {
        position = random.InsideUnitSphere() * radius;
        // The centre has no outward direction, so a zero radius falls back to random ones.
        direction = glm::length(position) > 1e-6f ? glm::normalize(position) : random.OnUnitSphere();
    }
    else
    {
        // Out of a disc across the forward axis, each in its own direction within the cone, so a
        // point-sized emitter still spreads.
        position = glm::vec3(random.InsideUnitCircle() * radius, 0.0f);
        // The tangent grows without bound towards 90 degrees, hence the clamp. At 45 degrees the
        // spread is 1, as much sideways as forward at the rim.
        float spread = std::tan(glm::radians(std::clamp(angle, 0.0f, 89.0f)));
        direction = glm::normalize(glm::vec3(random.InsideUnitCircle() * spread, 1.0f));
    }
    // The floor on the lifetime keeps Batch from dividing by zero.
    Live particle{position,       direction * Pick(speed), 0.0f, std::max(Pick(lifetime), 1e-3f), Pick(size),
                  Pick(rotation), Pick(angularVelocity)};
    if (simulationSpace == ParticleSimulationSpace::World)
    {
        // World particles take the emitter's pose once, at birth; local ones take it each time
        // Batch runs.
        const Engine::Transform& pose = Transform();
        particle.position = pose.TransformPoint(particle.position);
        particle.velocity = pose.TransformDirection(particle.velocity);
    }
    _particles.push_back(particle);
}

void ParticleSystem::Simulate(float seconds)
{
    if (seconds <= 0.0f)
        return;
    glm::vec3 fall{0.0f, -EarthGravity * gravity, 0.0f};
    // Local velocities are in the emitter's axes, so the world's downward pull is turned into them
    // and a tilted emitter's particles still fall straight down.
    if (simulationSpace == ParticleSimulationSpace::Local)
        fall = Transform().InverseTransformDirection(fall);
    for (Live& p : _particles)
    {
        p.age += seconds;
        p.velocity += fall * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
    }
    // Removing the dead before emitting frees room under maxParticles. Particles born below are
    // first aged in the next step.
    std::erase_if(_particles, [](const Live& p) { return p.age >= p.lifetime; });

    if (_playing)
    {
        // A zero duration would make every step zero long, and a looping system would never leave
        // the loop below.
        float cycle = std::max(duration, 1e-3f);
        float left = seconds;
        // A long step may cross the end of a cycle: the bursts of each cycle still fire once.
        while (left > 0.0f && _playing)
        {
            float step = std::min(left, cycle - _time);
            float until = _time + step;
            if (emissionEnabled)
            {
                // The burst list may have grown since the cycle began; old flags are kept and new
                // bursts count as not fired.
                _burstsFired.resize(bursts.size(), false);
                for (std::size_t i = 0; i < bursts.size(); ++i)
                    if (!_burstsFired[i] && bursts[i].time <= until)
                    {
                        _burstsFired[i] = true;
                        Emit(bursts[i].count);
                    }
                // At 10 a second, a step of 0.25 s owes 2.5: two are emitted and 0.5 is carried,
                // so the next such step emits three.
                _owed += rateOverTime * step;
                int count = static_cast<int>(_owed);
                _owed -= count;
                Emit(count);
            }
            _time = until;
            left -= step;
            if (_time >= cycle - 1e-6f)
            {
                if (looping)
                {
                    _time = 0.0f;
                    _burstsFired.assign(bursts.size(), false);
                }
                else
                {
                    // Ends the loop too, so the rest of a long step emits nothing.
                    _playing = false;
                    _stopPending = true;
                }
            }
        }
    }
    if (_stopPending && _particles.empty())
    {
        // Cleared before the call, so that a listener which plays or stops the system again does
        // not have its change overwritten.
        _stopPending = false;
        OnStopped.Invoke();
    }
}

float ParticleSystem::SizeAt(float life) const
{
    return Along(sizeOverLife, life, 1.0f, [](const ParticleSizeKey& key) { return key.size; });
}

glm::vec4 ParticleSystem::ColourAt(float life) const
{
    return Along(colourOverLife, life, glm::vec4(1.0f), [](const ParticleColourKey& key) { return key.colour; });
}

ParticleBatch ParticleSystem::Batch() const
{
    ParticleBatch batch;
    batch.shape = look;
    // Zero stands for no texture; real ids start at 1.
    batch.textureId = texture ? texture->Id() : 0;
    batch.uvRect = uvRect;
    batch.layer = static_cast<std::uint32_t>(Owner().Layer());
    batch.particles.reserve(_particles.size());
    bool local = simulationSpace == ParticleSimulationSpace::Local;
    glm::mat4 toWorld = local ? Transform().LocalToWorld() : glm::mat4(1.0f);
    for (const Live& p : _particles)
    {
        float life = p.age / p.lifetime;
        glm::vec3 position = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
        batch.particles.push_back({position, p.size * SizeAt(life), p.rotation, colour * ColourAt(life)});
    }
    return batch;
}

void ParticlePhase::Add(ParticleSystem& system)
{
    // Removing first keeps a system from being listed, and so stepped, twice.
    Remove(system);
    _systems.emplace_back(&system);
}

void ParticlePhase::Remove(ParticleSystem& system)
{
    std::erase_if(_systems, [&](const Ref<ParticleSystem>& s) { return !s || s.Get() == &system; });
}

void ParticlePhase::OnLate()
{
    // A snapshot: an OnStopped listener may switch systems off or make new ones.
    std::vector<Ref<ParticleSystem>> systems = _systems;
    for (const Ref<ParticleSystem>& system : systems)
    {
        ParticleSystem* live = system.Get();
        // Checked at its turn, because a listener earlier in this pass may have destroyed or
        // disabled it.
        if (!live || !live->IsActiveAndEnabled())
            continue;
        float seconds = live->useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        Log::Guard([&] { return fmt::format("ParticleSystem on '{}'", live->Name()); },
                   [&] { live->Simulate(seconds); });
    }
}
}
