// Readable type names for log lines: "Korvane::CoinFx" rather than the compiler's mangled form.
#pragma once

#include <string>
#include <typeinfo>

namespace Engine
{
std::string TypeName(const std::type_info& type);
template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}
}
