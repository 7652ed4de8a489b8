/*
 * Answers questions about the machine from the environment, small files and the POSIX network
 * calls. The language is settled once in the constructor, while the device identifier is looked up
 * on first request and then remembered in the object. Network state and addresses are queried
 * afresh on every call, and opening an address blocks until the helper program has ended.
 */
#include "host/common/LocalDevice.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

extern char** environ;

namespace Host
{
namespace
{
std::string Trim(std::string text)
{
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // Searching backwards finds the last character that is not a space, and base() gives the
    // position just after it, so only the tail is erased. Text of spaces alone is already empty
    // here.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// A file that is missing or cannot be read gives an empty string, which the identifier lookup
// takes as "try the next source".
std::string ReadFirstLine(const std::string& path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return Trim(line);
}
}

LocalDevice::LocalDevice(std::string dataFolder, std::string language, std::string deviceId)
    : _dataFolder(std::move(dataFolder)), _language(language.empty() ? LanguageFromLocale(SystemLocale()) : language),
      _deviceId(std::move(deviceId))
{
}

std::string LocalDevice::SystemLocale()
{
    // Goes from the strongest setting to the weakest, as POSIX ranks them. A variable that is set
    // but empty counts as unset.
    for (auto name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (auto value = std::getenv(name); value && *value)
            return value;
    return "en";
}

std::string LocalDevice::LanguageFromLocale(const std::string& locale)
{
    std::string lower;
    for (char c : locale)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // True only when the prefix sits at position 0; rfind with a start of 0 looks nowhere else.
    auto starts = [&](const char* prefix) { return lower.rfind(prefix, 0) == 0; };
    if (starts("ja"))
        return "ja";
    if (starts("pt"))
        return "pt";
    if (starts("zh"))
    {
        // The script or the region decides: "zh_TW.UTF-8" is lowered to "zh_tw.utf-8", contains
        // "_tw" and gives "zh-Hant", while "zh_CN" or a bare "zh" gives "zh-Hans".
        bool traditional = lower.find("hant") != std::string::npos || lower.find("_tw") != std::string::npos ||
                           lower.find("-tw") != std::string::npos || lower.find("_hk") != std::string::npos ||
                           lower.find("-hk") != std::string::npos || lower.find("_mo") != std::string::npos;
        return traditional ? "zh-Hant" : "zh-Hans";
    }
    return "en";
}

std::string LocalDevice::DeviceUniqueIdentifier()
{
    if (!_deviceId.empty())
        return _deviceId;
    // A kept identifier always wins, so the save stays readable if the machine id appears later.
    auto kept = _dataFolder + "/device-id";
    auto stored = ReadFirstLine(kept);
    if (!stored.empty())
        return _deviceId = stored;
    auto machine = ReadFirstLine("/etc/machine-id");
    if (!machine.empty())
        return _deviceId = machine;
    std::random_device entropy;
    std::ostringstream made;
    // The four numbers are joined as hex without padding, so the length varies, up to 32 digits
    // for 32-bit values.
    for (int i = 0; i < 4; ++i)
        made << std::hex << entropy();
    _deviceId = made.str();
    // Only an identifier made here is written to the data folder, where the next run finds it
    // before the machine id; the machine id itself is never copied there.
    std::ofstream(kept) << _deviceId << "\n";
    return _deviceId;
}

Engine::NetworkReachability LocalDevice::InternetReachability()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return Engine::NetworkReachability::NotReachable;
    bool up = false;
    // An interface can be listed without an address, hence the null check. Loopback is left out
    // because it exists even with no network.
    for (auto each = list; each; each = each->ifa_next)
        if (each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6) &&
            std::string(each->ifa_name) != "lo")
            up = true;
    freeifaddrs(list);
    return up ? Engine::NetworkReachability::ViaLocalAreaNetwork : Engine::NetworkReachability::NotReachable;
}

std::vector<std::string> LocalDevice::LocalAddresses()
{
    std::vector<std::string> addresses;
    // Zeroed, and one byte is held back from the call, so the name stays terminated even if it is
    // cut short.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return addresses;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0)
        return addresses;
    for (auto each = found; each; each = each->ai_next)
    {
        char text[INET6_ADDRSTRLEN] = {};
        void* raw = each->ai_family == AF_INET
                        ? static_cast<void*>(&reinterpret_cast<sockaddr_in*>(each->ai_addr)->sin_addr)
                        : static_cast<void*>(&reinterpret_cast<sockaddr_in6*>(each->ai_addr)->sin6_addr);
        // With no socket type in the hints, getaddrinfo may return the same address once per type,
        // so repeats are dropped and the first order is kept.
        if (inet_ntop(each->ai_family, raw, text, sizeof text))
            if (std::find(addresses.begin(), addresses.end(), text) == addresses.end())
                addresses.emplace_back(text);
    }
    freeaddrinfo(found);
    return addresses;
}

bool LocalDevice::OpenUrl(const std::string& url)
{
    // The address is one argument to the opener, never a shell line.
    auto scheme = url.substr(0, url.find(':'));
    if (scheme != "http" && scheme != "https" && scheme != "file")
        return false;
    pid_t child = 0;
    std::string opener = "xdg-open";
    char* argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        return false;
    // xdg-open returns as soon as it has handed the address over.
    int status = 0;
    // Waiting collects the exit code and keeps the finished child from lingering as a zombie.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}
