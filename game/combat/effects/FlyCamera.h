// A free-flying camera for looking round a scene on the desktop: W, A, S, D to fly, Space and
// Left Control to rise and sink, Left Shift to go faster, the mouse to look. A click takes the
// cursor and Escape gives it back; the flight damps out once the keys are let go.
#pragma once

#include "game/Prelude.h"

class FlyCamera : public Engine::Component
{
public:
    float acceleration = 50;
    float accSprintMultiplier = 4;
    float lookSensitivity = 1;
    float dampingCoefficient = 5;
    bool focusOnEnable = true;
    Engine::Vector3 velocity{0};

    bool Focused() const;
    void SetFocused(bool focused);
    // The keys held, in the camera's own axes, made unit length (zero when none).
    static Engine::Vector3 HeldDirection();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void UpdateInput(float dt);
};
