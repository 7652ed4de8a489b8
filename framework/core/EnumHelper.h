// Tables built from an enumeration: value to name, name to value, and the list of values. The
// enumeration registers its values once (TypeDescriptor.h, `Values`); the tables list them by
// their number read as unsigned, as a runtime lists an enumeration's values.
#pragma once

#include "framework/core/TypeDescriptor.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Marrowkit
{
template <class T>
class EnumHelper
{
    static_assert(std::is_enum_v<T>);

public:
    static std::map<int, std::string> ConvertToDictionaryKeyInt()
    {
        std::map<int, std::string> table;
        for (auto& value : Values())
            table.emplace(static_cast<std::int32_t>(value.value), value.name);
        return table;
    }
    static std::map<std::string, int> ConvertToDictionaryKeyString()
    {
        std::map<std::string, int> table;
        for (auto& value : Values())
            table.emplace(value.name, static_cast<std::int32_t>(value.value));
        return table;
    }
    static std::vector<int> ConvertToListInt()
    {
        std::vector<int> list;
        for (auto& value : Values())
            list.push_back(static_cast<std::int32_t>(value.value));
        return list;
    }

private:
    // An enumeration that never registered is an argument error.
    static std::vector<EnumValue> Values()
    {
        auto values = TypeRegistry::Of<T>().enumValues;
        std::stable_sort(values.begin(), values.end(), [](const EnumValue& a, const EnumValue& b) {
            return static_cast<std::uint64_t>(a.value) < static_cast<std::uint64_t>(b.value);
        });
        return values;
    }
};
}
