// A blocking text download over HTTP or HTTPS that follows redirects, gives up after a time
// limit and refuses bodies above a size limit.
#pragma once

#include "engine/platform/Platform.h"

namespace Host
{
class CurlWebText : public Engine::IWebText
{
public:
    Engine::WebTextResult Get(const std::string& url, double timeoutSeconds, std::size_t maxBytes) override;
};
}
