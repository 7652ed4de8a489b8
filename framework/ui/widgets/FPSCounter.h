// The frame rate in a corner of the screen, as "FPS: 58", in green while it is good (above 90 % of
// the target), yellow while acceptable and red at or below 60 % of it. It waits two seconds before
// measuring, then measures over windows of the update interval; the first reading after the wait
// covers a single frame. The text is drawn on a canvas of its own over everything else.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "framework/core/ColorHelper.h"

namespace Marrowkit
{
class FPSCounter : public Engine::Component
{
public:
    enum class Anchor
    {
        LeftTop = 0,
        LeftBottom = 1,
        RightTop = 2,
        RightBottom = 3,
    };

    // Set by the template.
    // Only inside an authoring editor; elsewhere the counter removes itself.
    bool editorOnly = false;
    float _updateInterval = 1;
    int _targetFrameRate = 60;
    Anchor _anchor = Anchor::LeftTop;
    int _xOffset = 0;
    int _yOffset = 0;
    Engine::Color _goodColor = ColorHelper::Lime;
    Engine::Color _okColor = ColorHelper::Yellow;
    Engine::Color _badColor = ColorHelper::Red;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void AfterFrame() override;
    void OnDestroy() override;

private:
    // Puts the reading on the screen, as an immediate-mode label would be drawn each frame.
    void Draw();

    float _idleTime = 2;
    float _elapsed = 0;
    int _frames = 0;
    float _fps = 0;
    float _okFps = 0;
    float _badFps = 0;
    // Pixels from the top left of the screen.
    Engine::Rect _rect;
    // The text's look: its size in pixels, upper left.
    float _fontSize = 0;
    Engine::Ref<Engine::Label> _label;
    bool _removed = false;
};
}
