// One torpedo of the surface stage, made per shot: it runs straight, steers toward its locked
// target (homing) or follows the player's finger under its own follow camera (guided), and
// explodes when an enemy ship's volume reports the contact. It is deactivated, never destroyed.
#pragma once

#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

namespace Korvane
{
class Torpedo : public Component, public IUpdatable
{
public:
    enum class Type
    {
        Normal = 0,
        Triple = 1,
        Scatter = 2,
        Homing = 3,
        Guide = 4,
    };

    // Set by the template.
    float _moveSpeed = 1;
    int _damage = 500;
    float _lifetime = 7;
    Template _explosionFxPf;
    Type TorpedoType = Type::Normal;
    Ref<SceneObject> FollowCamera;
    // Set at the shot.
    Ref<SceneObject> Target;

    int Damage() const { return _damage; }
    Vector3 PosZeroY() const
    {
        auto p = Transform().Position();
        return {p.x, 0, p.z};
    }
    // A carrier (triple, spread) stays active until its last warhead has ended.
    bool InFlight() const { return Owner().ActiveInHierarchy(); }

    void Explode();
    void Deactive();
    void OnUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void AfterFrame() override;

private:
    void EndGuiding(bool exploded);
    void LeaveMarker();

    float _timer = 0;
    bool _touch = false;
    Vector3 _startPos{0};
    Vector3 _endPos{0};
    Vector3 _cameraPos{0};
    bool _ended = false;
};

// One warhead of a triple or spread carrier: it runs on its own heading and hits as a torpedo of
// the carrier's kind; the carrier ends when its last warhead has.
class Warhead : public Component
{
public:
    float _moveSpeed = 70;
    Vector3 _heading{0, 0, 1};

protected:
    void OnFrame() override;
};
}
