// Facts about this machine: the system language, a device identifier, whether a network is up,
// and opening an address in the user's browser.
#pragma once

#include "engine/platform/Platform.h"

#include <string>

namespace Host
{
class LocalDevice : public Engine::IDevice
{
public:
    // `language` overrides the system's (the test driver's --language); `deviceId` the identifier.
    LocalDevice(std::string dataFolder, std::string language = "", std::string deviceId = "");

    std::string SystemLanguage() override { return _language; }
    std::string DeviceUniqueIdentifier() override;
    Engine::NetworkReachability InternetReachability() override;
    std::vector<std::string> LocalAddresses() override;
    bool OpenUrl(const std::string& url) override;
    bool StartAndroidActivity(const std::string&) override { return false; }

    // Maps a locale such as "ja_JP.UTF-8", "pt-BR" or "zh_TW" to one of the game's five languages.
    static std::string LanguageFromLocale(const std::string& locale);
    static std::string SystemLocale();

private:
    std::string _dataFolder;
    std::string _language;
    std::string _deviceId;
};
}
