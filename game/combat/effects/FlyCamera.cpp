/*
 * Flies a camera with keyboard and mouse while the cursor is locked. Each frame reads input only
 * when focused, then damps the velocity and moves the camera by it. A left click takes the focus,
 * and Escape or disabling the component gives it up.
 */
#include "game/combat/effects/FlyCamera.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

using Engine::KeyCode;

bool FlyCamera::Focused() const
{
    // The cursor lock itself is the focus state, so there is no second flag to keep in step.
    return Engine::Input::CursorLocked();
}

void FlyCamera::SetFocused(bool focused)
{
    Engine::Input::SetCursorLocked(focused);
    Engine::Input::SetCursorVisible(!focused);
}

void FlyCamera::OnEnable()
{
    if (focusOnEnable)
        SetFocused(true);
}

void FlyCamera::OnDisable()
{
    SetFocused(false);
}

Engine::Vector3 FlyCamera::HeldDirection()
{
    using Engine::Input::GetKey;
    Engine::Vector3 direction{0};
    if (GetKey(KeyCode::W))
        direction.z += 1;
    if (GetKey(KeyCode::S))
        direction.z -= 1;
    if (GetKey(KeyCode::D))
        direction.x += 1;
    if (GetKey(KeyCode::A))
        direction.x -= 1;
    if (GetKey(KeyCode::Space))
        direction.y += 1;
    if (GetKey(KeyCode::LeftControl))
        direction.y -= 1;
    float length = glm::length(direction);
    // W with D gives 0.707 on each axis, so diagonals are no faster. Opposite keys cancel to zero,
    // which must not be divided by its length.
    return length > 1e-5f ? direction / length : Engine::Vector3(0);
}

void FlyCamera::UpdateInput(float dt)
{
    auto& transform = Transform();
    // The direction is turned into world space, so Space rises along the camera's own up axis.
    auto push = transform.TransformDirection(HeldDirection()) * acceleration;
    if (Engine::Input::GetKey(KeyCode::LeftShift))
        push *= accSprintMultiplier;
    velocity += push * dt;
    // Yaw about the world's up axis, pitch about the camera's own right axis.
    float yaw = lookSensitivity * Engine::Input::GetAxis("Mouse X");
    float pitch = -lookSensitivity * Engine::Input::GetAxis("Mouse Y");
    auto rotation = glm::angleAxis(glm::radians(yaw), Engine::Space::Up) * transform.Rotation() *
                    glm::angleAxis(glm::radians(pitch), Engine::Space::Right);
    transform.SetRotation(rotation);
    if (Engine::Input::GetKeyDown(KeyCode::Escape))
        SetFocused(false);
}

void FlyCamera::OnFrame()
{
    float dt = Engine::Time::DeltaTime();
    if (Focused())
        UpdateInput(dt);
    else if (Engine::Input::GetMouseButtonDown(0))
        SetFocused(true);
    // Damping also runs without focus, so the camera glides to rest after Escape. A coefficient of
    // 5 and a step of 0.02 remove a tenth of the velocity; the clamp keeps a long frame from
    // reversing it.
    velocity = glm::mix(velocity, Engine::Vector3(0), std::clamp(dampingCoefficient * dt, 0.0f, 1.0f));
    Transform().SetPosition(Transform().Position() + velocity * dt);
}
