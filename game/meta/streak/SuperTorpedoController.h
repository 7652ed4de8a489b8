// The win-streak meter on the home screen. From stage 31 on, consecutive wins fill it towards ten;
// at ten the next home visit announces the bonus (three extra torpedoes at the start of every
// stage until a loss) and moves the streak on to "ready". It explains itself when pressed, points
// at itself the first time, and tells the player once when a streak of ten or more was lost.
#pragma once

#include "game/Prelude.h"

namespace Engine
{
class Button;
class Image;
class Label;
}

namespace Korvane
{
class SuperTorpedoController : public Component
{
public:
    static constexpr int Goal = 10;

    // Set by the template.
    Ref<SceneObject> Tutorial;
    Ref<SceneObject> HelpUI;
    Ref<SceneObject> ReadyUI;
    Ref<SceneObject> FailUI;
    Ref<Engine::Image> Frame;
    Ref<Engine::Button> TutorialClose, ReadyClose, FailClose;
    Ref<Engine::Label> CountLbl;
    // The glow of a full meter.
    Ref<Engine::Image> Fx;

protected:
    void OnCreate() override;

private:
    Ref<Engine::Button> _button;
};
}
