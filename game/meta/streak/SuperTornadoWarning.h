// The win-streak bonus in the battle's heads-up display. The first stage after the bonus became
// ready shows a banner; from then on every stage start flies three torpedo icons into the normal
// torpedo slot, each adding one torpedo to this stage only. Without the bonus it hides itself.
#pragma once

#include "game/Prelude.h"

namespace Engine
{
class Canvas;
class CanvasGroup;
class RectTransform;
}

namespace Korvane
{
class SuperTornadoWarning : public Component
{
public:
    static constexpr int Torpedoes = 3;

    // Set by the template.
    Ref<Engine::CanvasGroup> canvasGroup;
    float fadeIn = 0.25f;
    float stay = 1;
    float fadeOut = 0.25f;
    // Where the icons fly: the normal torpedo slot.
    Ref<SceneObject> target;
    Template coinPrefab;
    float burstRadius = 100;
    float burstTime = 0.1f;
    float delayBeforeFly = 0.1f;
    float flyTime = 0.5f;

    // Found when it starts: the parent of the icons.
    Ref<Engine::Canvas> canvas;

    void Play();
    void Play2();
    Routine ShowFx(int value, Ref<SceneObject> flyTo, float scale);
    static Vector2 WorldToLocalUIPosition(const Vector3& worldPos, const Engine::RectTransform& targetParent);

    // Icons that have landed this stage.
    int Landed() const { return _landed; }

protected:
    void OnStart() override;

private:
    static Routine CRShowFx(SuperTornadoWarning* self, int value, Ref<SceneObject> flyTo, float scale);
    void Land(SceneObject* icon);

    int _landed = 0;
};
}
