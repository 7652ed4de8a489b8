// The game's settings table (ad units, addresses), as an editor asset would hold them.
#pragma once

#include <map>
#include <string>

namespace Korvane::Content
{
struct Settings
{
    std::string adUnitId;
    std::string bannerAdUnitId;
    std::string interAdUnitId;
    // The privacy and terms page shipped with the game, as an address the system can open.
    std::string privacyAddress;
    std::string storeDetailsAddress;
    std::map<std::string, std::string> attributionTokens;

    static const Settings& Load();
};
}
