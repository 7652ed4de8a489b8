// Marks for an inspector: how a field is shown, or that a method is offered as a button. They only
// keep what they were given; nothing in the running game reads them. A registered type
// (TypeDescriptor.h) carries them on its fields and methods.
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

namespace Marrowkit
{
class PropertyAttribute
{
public:
    virtual ~PropertyAttribute() = default;
};

// The method is offered as a button, above or below the fields.
class ButtonMethodAttribute : public PropertyAttribute
{
public:
    enum class EDrawOrder
    {
        BeforeInspector = 0,
        AfterInspector = 1,
    };

    explicit ButtonMethodAttribute(EDrawOrder drawOrder = EDrawOrder::AfterInspector) : drawOrder(drawOrder) {}

    EDrawOrder drawOrder;
};

// The values offered for the field.
class DropdownAttribute : public PropertyAttribute
{
public:
    explicit DropdownAttribute(std::vector<std::string> dropdownValues) : dropdownValues(std::move(dropdownValues)) {}

    std::vector<std::string> dropdownValues;
};

// The title of a collapsible group, and whether the fields that follow join it.
class FoldoutAttribute : public PropertyAttribute
{
public:
    explicit FoldoutAttribute(std::string name, bool foldEverything = false)
        : name(std::move(name)), foldEverything(foldEverything)
    {
    }

    std::string name;
    bool foldEverything;
};

// The bounds offered for a ranged value.
class MinMaxRangeAttribute : public PropertyAttribute
{
public:
    MinMaxRangeAttribute(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

// A separator above the field.
class SeparatorAttribute : public PropertyAttribute
{
public:
    explicit SeparatorAttribute(std::string title = "", bool withOffset = false, int colorIndex = -1)
        : title(std::move(title)), withOffset(withOffset), colorIndex(colorIndex)
    {
    }

    std::string title;
    bool withOffset;
    int colorIndex;
};

// The field shows only while another field has one of the values (or, inverted, none of them).
// The values are kept as their text upper-cased: true reads "TRUE".
class ConditionalFieldAttribute : public PropertyAttribute
{
public:
    template <class... V>
    explicit ConditionalFieldAttribute(std::string fieldToCheck, bool inverse = false, const V&... compareValues)
        : fieldToCheck(std::move(fieldToCheck)), compareValues{Upper(fmt::format("{}", compareValues))...},
          inverse(inverse)
    {
    }

    std::string fieldToCheck;
    std::vector<std::string> compareValues;
    bool inverse;

private:
    static std::string Upper(std::string text);
};
}
