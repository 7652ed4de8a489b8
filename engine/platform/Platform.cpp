#include "engine/platform/Platform.h"

#include <stdexcept>

namespace Engine::Platform
{
namespace
{
Services services;

template <class T>
T& Required(T* service, const char* name)
{
    if (!service)
        throw std::logic_error(std::string("the host installed no ") + name);
    return *service;
}
}

void Install(const Services& installed)
{
    services = installed;
}

const Services& Current()
{
    return services;
}

IFileSystem& Files()
{
    return Required(services.files, "file system");
}

IDevice& Device()
{
    return Required(services.device, "device");
}

IDialogs& Dialogs()
{
    return Required(services.dialogs, "dialogs");
}

IWebText& Web()
{
    return Required(services.web, "web download");
}

IPreferenceWriter& PreferenceWriter()
{
    return Required(services.preferences, "preference writer");
}
}
