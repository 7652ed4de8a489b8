/*
 * Counts frames over a time window and shows the rounded rate through a label it builds itself.
 * OnCreate works out the thresholds and the pixel rectangle and creates the canvas; OnFrame only
 * measures, and AfterFrame redraws the latest reading. The canvas is a separate object at the top
 * of the scene, so enabling, disabling and destroying the counter must be passed on to it by hand.
 */
#include "framework/ui/widgets/FPSCounter.h"

#include "engine/base/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"

#include <limits>

namespace Marrowkit
{
namespace
{
constexpr float Width = 170;
constexpr float Height = 40;
}

void FPSCounter::OnCreate()
{
    if (editorOnly && !Engine::Application::IsEditor())
    {
        // Stops OnFrame from measuring should it still run; the label is never made, so the other
        // callbacks do nothing either.
        _removed = true;
        Engine::Destroy(*this);
        return;
    }
    int screenWidth = Engine::Input::ScreenWidth();
    int screenHeight = Engine::Input::ScreenHeight();
    // Whole-number division: a height of 1080 gives 21 pixels.
    _fontSize = static_cast<float>(screenHeight / 50);
    _okFps = static_cast<float>(_targetFrameRate) * 0.9f;
    _badFps = static_cast<float>(_targetFrameRate) * 0.6f;
    bool right = _anchor == Anchor::RightTop || _anchor == Anchor::RightBottom;
    bool bottom = _anchor == Anchor::LeftBottom || _anchor == Anchor::RightBottom;
    // Offsets count rightwards and downwards at every corner, so an inset from the right or bottom
    // edge is negative: 1920 wide with -10 puts the left side at 1740.
    _rect = {static_cast<float>(_xOffset) + (right ? static_cast<float>(screenWidth) - Width : 0),
             static_cast<float>(_yOffset) + (bottom ? static_cast<float>(screenHeight) - Height : 0), Width, Height};
    _elapsed = _updateInterval;

    // A canvas at the top of the scene, over every other one, that lives and dies with the counter.
    auto& canvasRect = Engine::RectTransform::Create("[FPSCounter]");
    auto& canvas = canvasRect.Owner().AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(std::numeric_limits<short>::max());
    auto& text = Engine::RectTransform::Create("FPS", &canvasRect.Owner());
    auto& label = text.Owner().AddComponent<Engine::Label>();
    label.SetAlignment(Engine::TextAlign::Left);
    label.SetVerticalAlignment(Engine::TextVerticalAlign::Top);
    label.SetWordWrap(false);
    label.SetRaycastTarget(false);
    _label = Engine::Ref<Engine::Label>(&label);
    Draw();
}

void FPSCounter::OnEnable()
{
    if (_label)
        _label->Owner().Parent()->SetActive(true);
}

void FPSCounter::OnDisable()
{
    // The canvas can be destroyed before the counter is disabled, hence the extra check.
    if (_label && !_label->Owner().Parent()->IsDestroyed())
        _label->Owner().Parent()->SetActive(false);
}

void FPSCounter::OnDestroy()
{
    if (_label)
        Engine::Destroy(*_label->Owner().Parent());
}

void FPSCounter::OnFrame()
{
    if (_removed)
        return;
    float step = Engine::Time::DeltaTime();
    if (_idleTime > 0)
    {
        _idleTime -= step;
        return;
    }
    _elapsed += step;
    ++_frames;
    if (_elapsed >= _updateInterval)
    {
        // 60 frames in 1.02 s make 58.8, shown as 59.
        _fps = Engine::Mathf::Round(static_cast<float>(_frames) / _elapsed);
        _elapsed = 0;
        _frames = 0;
    }
}

void FPSCounter::AfterFrame()
{
    Draw();
}

void FPSCounter::Draw()
{
    if (!_label)
        return;
    // With a target of 60, 55 is good, 54 is acceptable and 36 is bad. Until the first reading the
    // rate is 0, so the text is red.
    auto color = _fps > _okFps ? _goodColor : _okColor;
    if (_fps <= _badFps)
        color = _badColor;
    _label->SetColor(color);
    _label->SetText("FPS: " + std::to_string(static_cast<int>(_fps)));

    // Pixels from the top left become canvas units from the canvas's top left.
    auto& rect = *_label->GetComponent<Engine::RectTransform>();
    auto canvas = _label->Owner().Parent()->GetComponent<Engine::Canvas>();
    // Read on every draw, so the text keeps its pixel size when the canvas scale changes: at scale
    // 2, 170 pixels are 85 units.
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition(Engine::Vector2(_rect.x, -_rect.y) / scale);
    rect.SetSizeDelta(_rect.Size() / scale);
    _label->SetFontSize(_fontSize / scale);
}
}
