/*
 * Turns the runtime's mangled type names into readable ones for logs and for the error that
 * reports a handle whose target is gone.
 */
#include "engine/core/TypeName.h"

#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine
{
std::string TypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free and not
    // delete.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

void ThrowGone(const std::type_info& type)
{
    throw NullReferenceError("a handle to a " + TypeName(type) + " that is gone was used");
}
}
