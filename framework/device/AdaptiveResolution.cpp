#include "framework/device/AdaptiveResolution.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "framework/core/InspectorAttributes.h"
#include "framework/core/TypeDescriptor.h"

#include <algorithm>

namespace Marrowkit
{
namespace
{
class AdaptEvents : public Engine::WorldSystem
{
public:
    Engine::Event<float, float> adapted;
};
}

Engine::Event<float, float>& AdaptiveResolution::OnAdapt()
{
    return Engine::World::Current().System<AdaptEvents>().adapted;
}

const TypeDescriptor& AdaptiveResolution::AdaptiveInfo::Type()
{
    static const TypeDescriptor* type = [] {
        auto shownWhenManual = [] {
            return std::vector<std::shared_ptr<const PropertyAttribute>>{
                std::make_shared<ConditionalFieldAttribute>("manualSetSize", false, true)};
        };
        return &TypeRegistry::Register<AdaptiveInfo>("Marrowkit", "AdaptiveResolution.AdaptiveInfo")
                    .Base(TypeRegistry::RootObject())
                    .Serializable()
                    .Field("name", &AdaptiveInfo::name)
                    .Field("minAspect", &AdaptiveInfo::minAspect)
                    .Field("manualSetSize", &AdaptiveInfo::manualSetSize)
                    .Field("manualOrthoSize", &AdaptiveInfo::manualOrthoSize, MemberAccess::Public, false,
                           shownWhenManual())
                    .Field("manualPerspectiveSize", &AdaptiveInfo::manualPerspectiveSize, MemberAccess::Public, false,
                           shownWhenManual())
                    .Descriptor();
    }();
    return *type;
}

void AdaptiveResolution::OnCreate()
{
    std::stable_sort(_adaptiveInfos.begin(), _adaptiveInfos.end(),
                     [](const AdaptiveInfo& a, const AdaptiveInfo& b) { return a.minAspect > b.minAspect; });
    Adapt();
}

void AdaptiveResolution::Adapt()
{
    auto width = static_cast<float>(Engine::Input::ScreenWidth());
    auto height = static_cast<float>(Engine::Input::ScreenHeight());
    float aspect = width > height ? width / height : height / width;
    if (aspect == _curAspect)
        return;
    _curAspect = aspect;
    _aspectScale = _isInvert ? 1 / (aspect / _baseAspect) : aspect / _baseAspect;
    auto info = GetAdaptiveInfo(aspect);
    if (!info)
        return;
    if (info->manualSetSize)
    {
        _curOrthoSize = info->manualOrthoSize;
        _curPerspectiveSize = info->manualPerspectiveSize;
    }
    else
    {
        _curOrthoSize = _baseOrthoSize * _aspectScale;
        _curPerspectiveSize = _basePerspectiveSize * _aspectScale;
    }
    OnAdapt()(_curOrthoSize, _curPerspectiveSize);
    OnAdaptOrthoSize(_curOrthoSize);
    OnAdaptPerspectiveSize(_curPerspectiveSize);
}

const AdaptiveResolution::AdaptiveInfo* AdaptiveResolution::GetAdaptiveInfo(float curAspect) const
{
    for (auto& info : _adaptiveInfos)
        if (info.minAspect < curAspect)
            return &info;
    return nullptr;
}
}
