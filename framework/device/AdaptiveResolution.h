// Works out camera sizes for the screen's shape: the aspect ratio (long side over short, so a
// phone held either way counts alike) against a reference ratio picks an entry of a breakpoint
// table, which gives an orthographic size and a field of view, scaled with the ratio or set by
// hand. It sets nothing itself: listeners of its events put the sizes on a camera. It adapts once
// when created, and again whenever Adapt() is called on a screen of another shape.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Marrowkit
{
class TypeDescriptor;

class AdaptiveResolution : public Engine::Component
{
public:
    struct AdaptiveInfo
    {
        std::string name;
        // The entry applies to ratios above this one.
        float minAspect = 0;
        bool manualSetSize = false;
        // Shown in an inspector only while manualSetSize is set.
        float manualOrthoSize = 10;
        float manualPerspectiveSize = 60;

        // The record's description for the inspector, with its conditional fields.
        static const TypeDescriptor& Type();
    };

    // (orthographic size, perspective size) after every adaptation that found an entry.
    static Engine::Event<float, float>& OnAdapt();

    // Set by the template.
    float _baseAspect = 16.0f / 9.0f;
    float _baseOrthoSize = 10;
    float _basePerspectiveSize = 60;
    bool _isInvert = false;
    std::vector<AdaptiveInfo> _adaptiveInfos{
        {"IphoneX", 2.0f},
        {"Iphone8", 1.7f},
        {"Ipad", 1.3f},
    };
    Engine::Event<float> OnAdaptOrthoSize;
    Engine::Event<float> OnAdaptPerspectiveSize;

    float CurAspect() const { return _curAspect; }
    void SetCurAspect(float value) { _curAspect = value; }
    float AspectScale() const { return _aspectScale; }
    void SetAspectScale(float value) { _aspectScale = value; }
    float CurOrthoSize() const { return _curOrthoSize; }
    void SetCurOrthoSize(float value) { _curOrthoSize = value; }
    float CurPerspectiveSize() const { return _curPerspectiveSize; }
    void SetCurPerspectiveSize(float value) { _curPerspectiveSize = value; }

    // Nothing happens on a screen of the shape adapted to last. A ratio at or below every
    // breakpoint updates the ratio and scale but leaves the sizes and raises nothing.
    void Adapt();
    // The first entry, largest breakpoint first, whose breakpoint lies strictly below the ratio.
    const AdaptiveInfo* GetAdaptiveInfo(float curAspect) const;

protected:
    void OnCreate() override;

private:
    float _curAspect = 0;
    float _aspectScale = 0;
    float _curOrthoSize = 0;
    float _curPerspectiveSize = 0;
};
}
