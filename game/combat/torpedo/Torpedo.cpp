/*
 * Moves a torpedo by its type until its lifetime runs out or Explode is called; whichever end
 * comes first sets _ended and shuts out the other. Start enters steering torpedoes in the lock
 * marker and hands the view to a guided one, and both ends undo this. Guiding is spread over three
 * callbacks: the update samples the pointer, the physics step turns the torpedo, and AfterFrame
 * brings the camera along.
 */
#include "game/combat/torpedo/Torpedo.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/targeting/TargetLock.h"
#include "game/profile/UserData.h"

#include <algorithm>

namespace Korvane
{
namespace
{
bool Steers(Torpedo::Type type)
{
    return type == Torpedo::Type::Homing || type == Torpedo::Type::Guide;
}

std::vector<Torpedo*> WarheadsOf(Torpedo& carrier)
{
    std::vector<Torpedo*> warheads;
    // Ended warheads are inactive but must still be listed, or a carrier could not tell "all
    // ended" from "has none". The carrier's own component is left out.
    for (auto& each : carrier.Owner().GetComponentsInChildren<Torpedo>(true))
        if (each.Get() != &carrier)
            warheads.push_back(each.Get());
    return warheads;
}
}

void Torpedo::OnEnable()
{
    _timer = _lifetime;
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
}

void Torpedo::OnDisable()
{
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

void Torpedo::OnStart()
{
    if (FollowCamera)
    {
        // Out of the torpedo, so it no longer turns with it.
        _cameraPos = FollowCamera->transform.Position() - Transform().Position();
        FollowCamera->SetParent(Owner().Parent(), true);
        UserData::OnGuiding(true);
    }
    // Target must have been set by now; the shooter does so right after spawning. A homing torpedo
    // without one is not listed, so it cannot leave the marker with an empty target.
    if (TorpedoType == Type::Guide || (TorpedoType == Type::Homing && Target))
        if (auto marker = TargetLock::Existing())
            marker->Missile.emplace_back(this);
}

void Torpedo::OnUpdate()
{
    float dt = Engine::Time::DeltaTime();
    if (TorpedoType == Type::Guide)
    {
        auto pointer = Engine::Input::MousePosition();
        if (Engine::Input::GetMouseButtonDown(0))
        {
            _touch = true;
            _startPos = Vector3(pointer, 0);
        }
        if (Engine::Input::GetMouseButton(0) && _touch)
            _endPos = Vector3(pointer, 0);
        if (Engine::Input::GetMouseButtonUp(0))
            _touch = false;
    }
    auto& transform = Transform();
    switch (TorpedoType)
    {
    case Type::Triple:
    case Type::Scatter: {
        // A carrier ends with its last warhead.
        auto warheads = WarheadsOf(*this);
        // The test for an empty list matters because none_of is true for one: a torpedo of these
        // types with no others below it would end on its first update.
        if (!warheads.empty() &&
            std::none_of(warheads.begin(), warheads.end(), [](Torpedo* w) { return w->InFlight(); }))
        {
            Deactive();
            return;
        }
        // No movement here: Warhead moves its own object, and the carrier stays put until its
        // timer or its warheads end it.
        break;
    }
    case Type::Homing:
        if (Target)
        {
            auto p = transform.Position();
            auto forward = transform.Forward();
            auto toTarget = Target->transform.Position() - p;
            // Normalizing a zero vector would give NaN, so a torpedo on top of its target gets no
            // pull.
            auto d = glm::length(toTarget) > 1e-5f ? glm::normalize(toTarget) : Vector3(0);
            auto next = p + (forward + 0.025f * d) * _moveSpeed * dt;
            transform.SetPosition(next);
            auto toTargetNext = Target->transform.Position() - next;
            auto dNext = glm::length(toTargetNext) > 1e-5f ? glm::normalize(toTargetNext) : Vector3(0);
            // The small pull bends the course gently: a target square to the side turns the
            // torpedo by about 1.4 degrees in an update, and one dead ahead by nothing.
            transform.SetRotation(Space::LookRotation(forward + 0.025f * dNext));
            break;
        }
        // Without a target, or once it is gone, a homing torpedo runs straight on.
        [[fallthrough]];
    default:
        transform.SetPosition(transform.Position() + transform.Forward() * _moveSpeed * dt);
        break;
    }
    _timer -= dt;
    if (_timer < 0)
        Deactive();
}

void Torpedo::OnPhysicsStep()
{
    if (TorpedoType != Type::Guide || !_touch)
        return;
    // Turn follows the horizontal drag since the last step: 100 pixels at a step of 0.02 give 100
    // * 0.02 * 2 = 4.
    float turn = (_endPos.x - _startPos.x) * Engine::Time::FixedDeltaTime() * 2;
    Transform().Rotate({0, turn, 0});
    // The drag is used up here, so a finger held still stops the turn.
    _startPos = _endPos;
}

void Torpedo::AfterFrame()
{
    // Just the position follows; the camera keeps its own rotation while the torpedo turns.
    if (FollowCamera)
        FollowCamera->transform.SetPosition(Transform().Position() + _cameraPos);
}

void Torpedo::LeaveMarker()
{
    if (!Steers(TorpedoType))
        return;
    if (auto marker = TargetLock::Existing())
        std::erase_if(marker->Missile, [&](const Ref<Torpedo>& each) { return each == this || !each; });
}

void Torpedo::EndGuiding(bool exploded)
{
    if (TorpedoType != Type::Guide)
        return;
    if (FollowCamera)
        FollowCamera->SetActive(false);
    // Listeners get the two events in a different order for each kind of end. PlayerController
    // ignores the false event, so it works with both.
    if (exploded)
    {
        UserData::OnGuiding(false);
        UserData::OnGuidingEnd(&Transform());
    }
    else
    {
        UserData::OnGuidingEnd(&Transform());
        UserData::OnGuiding(false);
    }
}

void Torpedo::Deactive()
{
    if (_ended)
        return;
    // Set before anything is called out, so a listener that ends this torpedo again returns at
    // once.
    _ended = true;
    Owner().SetActive(false);
    try
    {
        LeaveMarker();
        EndGuiding(false);
    }
    catch (...)
    {
        // Nothing may keep a torpedo from ending.
    }
}

void Torpedo::Explode()
{
    if (_ended)
        return;
    _ended = true;
    // Whatever a listener or the spawn throws is dropped, so that the deactivation below still
    // happens; PlayerController's wait for the last torpedo depends on it.
    try
    {
        if (TorpedoType == Type::Homing)
            UserData::OnHitTargetTutorial();
        LeaveMarker();
        EndGuiding(true);
        if (_explosionFxPf)
            GameManager::Spawn(_explosionFxPf, PosZeroY(), Quaternion(1, 0, 0, 0));
    }
    catch (...)
    {
    }
    Owner().SetActive(false);
}

void Warhead::OnFrame()
{
    // Uses the warhead's own speed and its object's forward direction.
    Transform().SetPosition(Transform().Position() + Transform().Forward() * _moveSpeed * Engine::Time::DeltaTime());
}
}
