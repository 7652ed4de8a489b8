#include "framework/device/DeviceInfo.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Marrowkit::DeviceInfo
{
namespace
{
constexpr const char* DeviceIdPreference = "didu";

// The cached identifier belongs to the run.
class DeviceFacts : public Engine::WorldSystem
{
public:
    std::string _deviceUDID;
};

float Ratio(int width, int height)
{
    auto w = static_cast<float>(width);
    auto h = static_cast<float>(height);
    return width < height ? h / w : w / h;
}

bool IsIPv4(const std::string& text)
{
    int parts = 0;
    std::size_t start = 0;
    while (true)
    {
        auto dot = text.find('.', start);
        auto part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        bool digits = !part.empty() && part.size() <= 3 &&
                      std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
        if (!digits || std::stoi(part) > 255)
            return false;
        ++parts;
        if (dot == std::string::npos)
            return parts == 4;
        start = dot + 1;
    }
}
}

bool IsTallPhone()
{
    return IsTallPhone(Engine::Input::ScreenWidth(), Engine::Input::ScreenHeight());
}

bool IsIpad()
{
    return IsIpad(Engine::Input::ScreenWidth(), Engine::Input::ScreenHeight());
}

bool IsTallPhone(int width, int height)
{
    return Ratio(width, height) >= 2.0f;
}

bool IsIpad(int width, int height)
{
    return Ratio(width, height) <= 1.775f;
}

bool HasInternet()
{
    return Engine::Platform::Device().InternetReachability() != Engine::NetworkReachability::NotReachable;
}

std::vector<std::string> GetLocalIPAddress()
{
    std::vector<std::string> addresses;
    for (auto& address : Engine::Platform::Device().LocalAddresses())
        if (IsIPv4(address))
            addresses.push_back(address);
    return addresses;
}

std::string GetUDID()
{
    auto& cached = Engine::World::Current().System<DeviceFacts>()._deviceUDID;
    if (!cached.empty())
        return cached;
    cached = Engine::Preferences::GetString(DeviceIdPreference);
    if (cached.empty())
    {
        cached = Engine::Platform::Device().DeviceUniqueIdentifier();
        Engine::Preferences::SetString(DeviceIdPreference, cached);
    }
    return cached;
}

void OpenDeviceWifiSetting()
{
    try
    {
        if (!Engine::Platform::Device().StartAndroidActivity("android.settings.WIFI_SETTINGS"))
            throw std::runtime_error("startActivity of an android.content.Intent for android.settings.WIFI_SETTINGS "
                                     "failed: there is no Android runtime");
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("OpenDeviceWifiSetting: {}", error.what());
    }
}
}
