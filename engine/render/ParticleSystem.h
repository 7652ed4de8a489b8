// A particle emitter: funnel smoke, fires, water spray, coin bursts. It emits at a rate and in bursts from
// a cone or a sphere, each particle living a while with a speed, a size and a colour that change over its
// life and falling with gravity if asked. Particles move in world space (smoke stays where it was blown
// out as the ship sails on) or with the emitter. Everything random comes from the cosmetic generator, so
// effects never change a run's gameplay. The particle phase of the frame steps every live system.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"

namespace Engine
{
enum class ParticleEmitterShape
{
    Cone,   // out of a disc along the object's forward axis, spreading by the cone's angle
    Sphere, // out of a ball in every direction
};

enum class ParticleSimulationSpace
{
    Local,
    World,
};

struct ParticleBurst
{
    float time = 0.0f; // seconds into each cycle
    int count = 10;
};

// A value along a particle's life, 0 at birth and 1 at death, between keys in time order.
struct ParticleSizeKey
{
    float time = 0.0f;
    float size = 1.0f;
};

struct ParticleColourKey
{
    float time = 0.0f;
    glm::vec4 colour{1.0f};
};

class ParticleSystem : public Component
{
public:
    // Set by the template. Ranges are (min, max), picked evenly between.
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f; // one cycle of emission
    glm::vec2 lifetime{2.0f, 2.0f};
    glm::vec2 speed{5.0f, 5.0f};
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 rotation{0.0f, 0.0f};        // degrees at birth
    glm::vec2 angularVelocity{0.0f, 0.0f}; // degrees a second
    glm::vec4 colour{1.0f};
    float gravity = 0.0f; // times the pull of the earth, downwards in the world
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false; // for effects in menus that show while the game is paused

    bool emissionEnabled = true;
    float rateOverTime = 10.0f; // particles a second
    std::vector<ParticleBurst> bursts;

    ParticleEmitterShape shape = ParticleEmitterShape::Cone;
    float angle = 25.0f; // the cone's half angle, degrees
    float radius = 1.0f;

    std::vector<ParticleSizeKey> sizeOverLife;     // multiplies the size; empty keeps it
    std::vector<ParticleColourKey> colourOverLife; // multiplies the colour; empty keeps it

    ParticleShape look = ParticleShape::SoftRound;
    std::shared_ptr<const Texture> texture; // for the textured look
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // Raised once when the system has stopped and its last particle has died.
    Event<> OnStopped;

    void Play();
    // Stops emitting; the particles alive live out their lives unless clear is set.
    void Stop(bool clear = false);
    void Clear();
    // Emits count particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && emissionEnabled; }
    // Playing, or with particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float CycleTime() const { return _time; }

    // Advances by seconds: ages, moves and emits. The particle phase calls it each frame.
    void Simulate(float seconds);
    // The particles as the frame draws them, in world space.
    ParticleBatch Batch() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Live
    {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float angularVelocity;
    };

    void Spawn();
    float SizeAt(float life) const;
    glm::vec4 ColourAt(float life) const;

    std::vector<Live> _particles;
    bool _playing = false;
    bool _stopPending = false; // stopped, OnStopped not raised yet
    float _time = 0.0f;
    float _owed = 0.0f;             // fraction of a particle carried to the next step
    std::vector<bool> _burstsFired; // in this cycle
};

// The particle phase: steps every enabled particle system after the frame's other updates.
class ParticlePhase : public WorldSystem
{
public:
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    void OnLate() override;

private:
    std::vector<Ref<ParticleSystem>> _systems;
};
}
