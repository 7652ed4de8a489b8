/*
 * Each update picks a target, sizes the marker from it, projects it through the main camera and
 * writes the resulting local point into the rectangle's anchored position. Enabling registers with
 * UpdateManager for those updates and disabling unregisters. The start scale is recorded once and
 * divided afresh per update, so the shrinking does not compound.
 */
#include "game/combat/targeting/TargetLock.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/targeting/TargetLockTrigger.h"
#include "game/combat/torpedo/Torpedo.h"

namespace Korvane
{
void TargetLock::OnEnable()
{
    _cam = Engine::Camera::Main();
    _img = GetComponent<Engine::Image>();
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
}

void TargetLock::OnDisable()
{
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

void TargetLock::OnStart()
{
    _scale = Transform().LocalScale();
}

void TargetLock::OnUpdate()
{
    // Dead references go first, because front and back are dereferenced below without a check.
    std::erase_if(Missile, [](const Ref<Torpedo>& each) { return !each; });
    _target = {};
    if (!Missile.empty())
        _target = Missile.front()->Target;
    else if (auto trigger = TargetLockTrigger::Existing())
        _target = Ref<SceneObject>(trigger->GetClosestTarget());

    bool flying = !Missile.empty();
    if (!_target)
    {
        // The target is gone but a torpedo still runs: the marker keeps its last place and look
        // until the torpedo leaves the list.
        if (flying)
            return;
        if (_img)
        {
            _img->SetEnabled(false);
            _img->SetColor(Engine::Color(1, 0, 0, 1));
        }
        if (MeterLbl)
            MeterLbl->SetText("");
        return;
    }

    auto q = _target->transform.Position();
    float r = glm::length(q);
    // Full size up to a length of 100, then inversely smaller: with a start scale of 1, 200 gives
    // 0.5, and from 400 on the 0.25 floor below holds.
    float s = r <= 100 ? 1 : r / 100;
    auto scale = _scale / s;
    if (scale.x <= 0.25f)
        scale = Vector3(0.25f);
    Transform().SetLocalScale(scale);

    if (!_cam || !_cam->Owner().ActiveInHierarchy())
        _cam = Engine::Camera::Main();
    if (!_cam)
        return;
    auto f = _cam->Transform().Forward();
    auto c = _cam->Transform().Position();
    // A target behind the camera is brought onto the plane one unit in front of it, so that it
    // still projects to a point on the screen's side of the camera.
    float ahead = glm::dot(f, q - (c + f));
    // A target 4 units behind the camera gives ahead = -5, so it is moved 5 units along the view
    // direction.
    if (ahead < 0)
        q -= f * ahead;
    auto screen = _cam->WorldToScreenPoint(q);
    if (auto rect = GetComponent<Engine::RectTransform>())
        if (auto parent = rect->Owner().Parent())
            if (auto area = parent->GetComponent<Engine::RectTransform>())
            {
                Vector2 local{0};
                // If the conversion fails, the marker stays where it was.
                if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, {screen.x, screen.y},
                                                                                     local))
                    rect->SetAnchoredPosition(local);
            }
    if (_img)
        _img->SetEnabled(true);

    if (flying)
    {
        if (_img)
            _img->SetColor(Engine::Color(0, 1, 0, 1));
        if (MeterLbl)
            MeterLbl->SetText(fmt::format("{:.2f}m", glm::distance(Missile.back()->Transform().Position(), q)));
    }
    else
    {
        if (_img)
            _img->SetColor(Engine::Color(1, 0, 0, 1));
        if (MeterLbl)
            MeterLbl->SetText("");
    }
}
}
