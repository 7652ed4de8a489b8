// A loosely typed value that the services pass around as the parameters of an analytics event
// or the defaults of a remote setting: text, a flag, a whole number or a real number.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Marrowkit
{
using ServiceValue = std::variant<std::string, bool, std::int64_t, double>;

// The value as a trace line shows it: flags read "True" and "False", numbers in their shortest
// exact form.
std::string ToText(const ServiceValue& value);
}
