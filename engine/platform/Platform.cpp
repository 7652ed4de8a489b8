/*
 * Holds the one set of host services that the whole program shares and hands them out as
 * references. Install must run before the accessors, which throw when their service is null;
 * Current returns the set unchecked, so its pointers may be null. The optional file system calls
 * throw unless an implementation overrides them.
 */
#include "engine/platform/Platform.h"

#include <stdexcept>

namespace Engine
{
std::optional<std::vector<FolderEntry>> IFileSystem::List(const std::string&)
{
    throw std::logic_error("this file system cannot list folders");
}

std::optional<std::uint64_t> IFileSystem::FileSize(const std::string&)
{
    throw std::logic_error("this file system cannot tell the size of files");
}

bool IFileSystem::DeleteFolder(const std::string&)
{
    throw std::logic_error("this file system cannot delete folders");
}
}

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
    // Replaces the whole set, so a service left out becomes null again. Only pointers are copied:
    // the host's objects must outlive their use here.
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

IFontLocator& Fonts()
{
    return Required(services.fonts, "font locator");
}

IImageRasterizer& Images()
{
    return Required(services.images, "image rasterizer");
}
}
