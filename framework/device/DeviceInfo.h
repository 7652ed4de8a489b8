// What the framework knows of the build and the device: the build's flags, the screen's shape,
// whether a network is reachable, the device's own addresses and identifier, and the system's
// Wi-Fi settings. The desktop build stands in for the phone's release build and carries its
// flags; only the development flag follows the build configuration.
#pragma once

#include "engine/platform/Application.h"

#include <string>
#include <vector>

namespace Marrowkit::DeviceInfo
{
constexpr bool IsAndroid()
{
    return true;
}
constexpr bool IsIOS()
{
    return false;
}
// A web build would keep the save in the preferences store.
constexpr bool IsWebGL()
{
    return false;
}
constexpr bool IsDevelopment()
{
    return Engine::Application::IsDevelopmentBuild();
}
constexpr bool IsNoAds()
{
    return false;
}
constexpr bool IsTestIAP()
{
    return false;
}
constexpr bool IsNoTracking()
{
    return false;
}

// The screen's long side over its short side, in pixels: at least 2 is a tall phone, at most
// 1.775 a tablet-like screen (a square one included). The forms without arguments read the
// screen the game runs on.
bool IsTallPhone();
bool IsIpad();
bool IsTallPhone(int width, int height);
bool IsIpad(int width, int height);

// Reachable by carrier data or by a local network.
bool HasInternet();
// The device's IPv4 addresses in dotted decimal, in the resolver's order.
std::vector<std::string> GetLocalIPAddress();
// The device identifier, kept for the run and in the preference "didu" from its first use.
std::string GetUDID();
// Asks the Android runtime for the system's Wi-Fi settings; a failure is logged, never raised.
void OpenDeviceWifiSetting();
}
