#include "game/profile/GAController.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "sdk/Analytics.h"

namespace Korvane
{
namespace
{
struct Holder : WorldSystem
{
    Ref<GAController> instance;
};

Holder& State()
{
    return World::Current().System<Holder>();
}
}

GAController* GAController::Instance()
{
    if (auto live = State().instance.Get())
        return live;
    // Reports made before the scene's controller exists (or after it went) still reach the log
    // and the services through a controller of no object.
    static GAController detached;
    return &detached;
}

void GAController::OnCreate()
{
    auto& state = State();
    if (state.instance && state.instance.Get() != this)
        Destroy(*this);
    else
        state.instance = Ref<GAController>(this);
    if (Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer)
    {
        // There the service starts once the player has answered the tracking question, whatever
        // the answer.
        Sdk::DesignAnalytics::RequestTrackingAuthorization(
            [](Sdk::DesignAnalytics::TrackingAuthorization) { Sdk::DesignAnalytics::Initialize(); });
        return;
    }
    Sdk::DesignAnalytics::Initialize();
    Sdk::DesignAnalytics::SubscribeToAdImpressions();
    Sdk::Attribution::TrackAdRevenue({Sdk::Attribution::SourceMediation, 0, "", "", "", ""});
}

void GAController::OnDestroy()
{
    auto& state = State();
    if (state.instance.Get() == this)
        state.instance.Reset();
}

void GAController::Report(const std::string& e)
{
    Log::Info(e);
    Sdk::DesignAnalytics::NewDesignEvent(e);
}

void GAController::RepordAdjust(const std::string& token)
{
    Sdk::Attribution::TrackEvent(token);
}

void GAController::GetParam()
{
    if (Sdk::DesignAnalytics::IsRemoteConfigsReady())
        Log::Info("A/B " + Sdk::DesignAnalytics::GetRemoteConfigsValueAsString("Upgrade Test"));
    else
        Log::Info("A/B not available");
}
}
