// How a row record of a configuration sheet takes its cells: the record names each field after
// the member (the column's header cell) that fills it, exactly as written. A row type declares
//
//     static void SheetColumns(Marrowkit::SheetColumns<EnemyRow>& columns)
//     {
//         columns.Add("id", &EnemyRow::id).Add("hp", &EnemyRow::hp).Add("boss", &EnemyRow::boss);
//     }
//
// Text fields take the cell as it is; whole numbers take plain decimal digits with an optional
// '-' and must fit the field; real numbers take decimal or exponent notation with '.'; flags take
// "true" or "false" in any case. Anything else in a cell is an error, never a silent zero. A member
// that names no field is ignored, and a field without a member keeps its default.
#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Marrowkit
{
template <class T>
class SheetColumns
{
public:
    // Sets the field from the cell's text; false when the text does not fit it.
    using Setter = std::function<bool(T&, const std::string&)>;
    struct Column
    {
        std::string name;
        const char* kind;
        Setter set;
    };

    template <class F>
    SheetColumns& Add(std::string name, F T::*field)
    {
        _columns.push_back({std::move(name), KindOf<F>(),
                            [field](T& row, const std::string& text) { return Convert(text, row.*field); }});
        return *this;
    }

    const Column* Find(const std::string& name) const
    {
        for (auto& column : _columns)
            if (column.name == name)
                return &column;
        return nullptr;
    }

private:
    template <class F>
    static const char* KindOf()
    {
        if constexpr (std::is_same_v<F, std::string>)
            return "text";
        else if constexpr (std::is_same_v<F, bool>)
            return "true or false";
        else if constexpr (std::is_integral_v<F>)
            return "a whole number in range";
        else
        {
            static_assert(std::is_floating_point_v<F>, "a sheet field is text, a flag or a number");
            return "a number";
        }
    }

    template <class F>
    static bool Convert(const std::string& text, F& value)
    {
        if constexpr (std::is_same_v<F, std::string>)
        {
            value = text;
            return true;
        }
        else if constexpr (std::is_same_v<F, bool>)
        {
            auto lower = text;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (lower != "true" && lower != "false")
                return false;
            value = lower == "true";
            return true;
        }
        else
        {
            F parsed{};
            auto end = text.data() + text.size();
            auto [stop, error] = std::from_chars(text.data(), end, parsed);
            if (error != std::errc() || stop != end || text.empty())
                return false;
            if constexpr (std::is_floating_point_v<F>)
                if (!std::isfinite(parsed))
                    return false;
            value = parsed;
            return true;
        }
    }

    std::vector<Column> _columns;
};
}
