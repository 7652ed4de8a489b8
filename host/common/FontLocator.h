// Finds installed fonts through Fontconfig, refusing the look-alikes it would otherwise offer.
#pragma once

#include "engine/platform/Platform.h"

namespace Host
{
class FontLocator : public Engine::IFontLocator
{
public:
    std::optional<Engine::FontFile> Find(const std::string& family, const std::string& style) override;
};
}
