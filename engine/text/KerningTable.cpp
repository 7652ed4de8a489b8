/*
 * Finds a font's pair kerning data once, in the constructor, and answers queries from what it
 * kept. The constructor goes from the table header to the kern features, from those to lookup
 * indices, and from those to the absolute subtable offsets stored in _lookups. Adjustment walks
 * that list and hands each offset to ApplyPair, which checks the left glyph with CoverageIndex and
 * then searches a pair list or indexes a grid by GlyphClass. Every read goes through Reader, so an
 * offset past the end of the data gives an empty optional.
 */
#include "engine/text/KerningTable.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace Engine
{

namespace
{

constexpr std::uint16_t PairAdjustment = 2;
constexpr std::uint16_t ExtensionLookup = 9;
// In a value format each set bit stands for one 16-bit field, stored in bit order, so the fields
// of the two lower bits come before the x advance.
constexpr std::uint16_t XAdvanceFlag = 0x0004;
constexpr std::uint16_t ValueFlagsBeforeXAdvance = 0x0003;

// Reads big-endian numbers; anything past the end reads as nothing.
class Reader
{
public:
    explicit Reader(const std::vector<std::uint8_t>& data) : _data(data) {}

    std::optional<std::uint16_t> U16(std::size_t at) const
    {
        // Both bytes must exist: in 10 bytes of data, offset 8 reads and offset 9 gives nothing.
        if (at + 2 > _data.size())
            return std::nullopt;
        return std::uint16_t(_data[at] << 8 | _data[at + 1]);
    }

    std::optional<std::uint32_t> U32(std::size_t at) const
    {
        auto high = U16(at), low = U16(at + 2);
        if (!high || !low)
            return std::nullopt;
        return std::uint32_t(*high) << 16 | *low;
    }

private:
    // A reference, so the vector must outlive the reader; the readers here last for one call.
    const std::vector<std::uint8_t>& _data;
};

// The coverage index of a glyph, or nothing when the table does not cover it.
std::optional<std::uint32_t> CoverageIndex(const Reader& read, std::size_t table, std::uint16_t glyph)
{
    auto format = read.U16(table), count = read.U16(table + 2);
    if (!format || !count)
        return std::nullopt;
    // Both formats are sorted by glyph, so a binary search finds the entry.
    std::size_t low = 0, high = *count;
    while (low < high)
    {
        std::size_t middle = (low + high) / 2;
        if (*format == 1)
        {
            // Format 1 is a plain list of glyphs, and the position in it is the coverage index.
            auto value = read.U16(table + 4 + middle * 2);
            if (!value)
                return std::nullopt;
            if (*value == glyph)
                return std::uint32_t(middle);
            (*value < glyph ? low = middle + 1 : high = middle);
        }
        else if (*format == 2)
        {
            // Format 2 holds six-byte ranges: first glyph, last glyph, index of the first. With a
            // range of 40 to 50 starting at index 7, glyph 43 gets 7 + 3 = 10.
            std::size_t record = table + 4 + middle * 6;
            auto start = read.U16(record), end = read.U16(record + 2), first = read.U16(record + 4);
            if (!start || !end || !first)
                return std::nullopt;
            if (glyph < *start)
                high = middle;
            else if (glyph > *end)
                low = middle + 1;
            else
                return std::uint32_t(*first + (glyph - *start));
        }
        else
            return std::nullopt;
    }
    return std::nullopt;
}

// Class 0 is the answer for a glyph that is not listed and for unreadable data. It is a real class
// with its own records, so callers go on with it.
std::uint16_t GlyphClass(const Reader& read, std::size_t table, std::uint16_t glyph)
{
    auto format = read.U16(table);
    if (format == 1)
    {
        auto start = read.U16(table + 2), count = read.U16(table + 4);
        if (!start || !count || glyph < *start || glyph >= *start + *count)
            return 0;
        return read.U16(table + 6 + (glyph - *start) * 2).value_or(0);
    }
    if (format == 2)
    {
        auto count = read.U16(table + 2).value_or(0);
        std::size_t low = 0, high = count;
        while (low < high)
        {
            std::size_t middle = (low + high) / 2, record = table + 4 + middle * 6;
            auto start = read.U16(record), end = read.U16(record + 2);
            if (!start || !end)
                return 0;
            if (glyph < *start)
                high = middle;
            else if (glyph > *end)
                low = middle + 1;
            else
                return read.U16(record + 4).value_or(0);
        }
    }
    return 0;
}

// Bytes taken by a value record: format 0x0005 has two bits set, so 4 bytes.
std::size_t ValueSize(std::uint16_t format)
{
    return std::size_t(std::popcount(format)) * 2;
}

// The x advance inside a value record, 0 when the record has none.
int XAdvance(const Reader& read, std::size_t record, std::uint16_t format)
{
    if (!(format & XAdvanceFlag))
        return 0;
    // Skips only the fields stored ahead of the advance: format 0x0007 masks to 0x0003, which puts
    // the advance 4 bytes in.
    auto value = read.U16(record + ValueSize(format & ValueFlagsBeforeXAdvance));
    // The advance is signed: 0xFFCE means -50, which moves the next glyph closer.
    return value ? int(std::int16_t(*value)) : 0;
}

// Applies one pair subtable: nothing when it does not take the pair, so the next subtable is tried.
std::optional<int> ApplyPair(const Reader& read, std::size_t table, std::uint16_t left, std::uint16_t right)
{
    auto format = read.U16(table), coverage = read.U16(table + 2);
    auto format1 = read.U16(table + 4), format2 = read.U16(table + 6);
    if (!format || !coverage || !format1 || !format2)
        return std::nullopt;
    // Coverage speaks for the left glyph alone; the right one is looked up further down.
    auto index = CoverageIndex(read, table + *coverage, left);
    if (!index)
        return std::nullopt;
    // Only the first value is used, but both sizes are needed to step from one record to the next.
    std::size_t size1 = ValueSize(*format1), size2 = ValueSize(*format2);

    if (*format == 1)
    {
        auto setCount = read.U16(table + 8);
        if (!setCount || *index >= *setCount)
            return std::nullopt;
        auto setOffset = read.U16(table + 10 + *index * 2);
        if (!setOffset)
            return std::nullopt;
        std::size_t set = table + *setOffset;
        auto pairCount = read.U16(set).value_or(0);
        // A record is the right glyph followed by both values; the records are sorted by that
        // glyph, which the binary search relies on.
        std::size_t recordSize = 2 + size1 + size2;
        std::size_t low = 0, high = pairCount;
        while (low < high)
        {
            std::size_t middle = (low + high) / 2, record = set + 2 + middle * recordSize;
            auto second = read.U16(record);
            if (!second)
                return std::nullopt;
            // A listed pair counts as taken even when its advance is 0, and that keeps Adjustment
            // from trying later subtables of the lookup.
            if (*second == right)
                return XAdvance(read, record + 2, *format1);
            (*second < right ? low = middle + 1 : high = middle);
        }
        return std::nullopt;
    }
    if (*format == 2)
    {
        auto classes1 = read.U16(table + 8), classes2 = read.U16(table + 10);
        auto count1 = read.U16(table + 12), count2 = read.U16(table + 14);
        if (!classes1 || !classes2 || !count1 || !count2)
            return std::nullopt;
        std::uint16_t class1 = GlyphClass(read, table + *classes1, left);
        std::uint16_t class2 = GlyphClass(read, table + *classes2, right);
        if (class1 >= *count1 || class2 >= *count2)
            return std::nullopt;
        // The grid is stored row by row, one row per left class. With 5 right classes, left class
        // 2 and right class 3 give record 2 * 5 + 3 = 13; at 2 bytes a record that is 16 + 26 = 42
        // bytes into the subtable.
        std::size_t record = table + 16 + (std::size_t(class1) * *count2 + class2) * (size1 + size2);
        return XAdvance(read, record, *format1);
    }
    return std::nullopt;
}

}

KerningTable::KerningTable(std::vector<std::uint8_t> table) : _data(std::move(table))
{
    // Reads the member, since the parameter has been moved from by now.
    Reader read(_data);
    auto major = read.U16(0), features = read.U16(6), lookups = read.U16(8);
    // Leaving here keeps _lookups empty, so Empty() is true and Adjustment returns 0 for every
    // pair.
    if (major != 1 || !features || !lookups)
        return;

    // Every script's kerning feature: fonts point them at the same lookups, so one sorted set of
    // lookup indices, applied in list order, is what a shaper would apply.
    std::vector<std::uint16_t> indices;
    std::size_t featureList = *features;
    auto featureCount = read.U16(featureList).value_or(0);
    for (std::size_t i = 0; i < featureCount; ++i)
    {
        std::size_t record = featureList + 2 + i * 6;
        auto tag = read.U32(record);
        auto offset = read.U16(record + 4);
        if (!tag || !offset || *tag != 0x6B65726E) // "kern"
            continue;
        // Feature offsets count from the start of the feature list, not of the whole table.
        std::size_t feature = featureList + *offset;
        auto count = read.U16(feature + 2).value_or(0);
        for (std::size_t j = 0; j < count; ++j)
            if (auto index = read.U16(feature + 4 + j * 2))
                indices.push_back(*index);
    }
    std::sort(indices.begin(), indices.end());
    // Without this, a lookup shared by two features would be added twice: 4, 1, 4 must become 1,
    // 4.
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());

    std::size_t lookupList = *lookups;
    auto lookupCount = read.U16(lookupList).value_or(0);
    for (std::uint16_t index : indices)
    {
        if (index >= lookupCount)
            continue;
        auto offset = read.U16(lookupList + 2 + index * 2);
        if (!offset)
            continue;
        std::size_t lookup = lookupList + *offset;
        auto type = read.U16(lookup), subtableCount = read.U16(lookup + 4);
        if (!type || !subtableCount)
            continue;
        std::vector<std::uint32_t> subtables;
        for (std::size_t j = 0; j < *subtableCount; ++j)
        {
            auto subtableOffset = read.U16(lookup + 6 + j * 2);
            if (!subtableOffset)
                continue;
            std::size_t subtable = lookup + *subtableOffset;
            if (*type == ExtensionLookup)
            {
                // An extension subtable wraps a subtable of another type behind a 32-bit offset.
                auto innerType = read.U16(subtable + 2);
                auto innerOffset = read.U32(subtable + 4);
                if (innerType != PairAdjustment || !innerOffset)
                    continue;
                // The inner offset counts from the extension subtable itself. After this step both
                // kinds look alike to ApplyPair.
                subtable += *innerOffset;
            }
            else if (*type != PairAdjustment)
                continue;
            if (subtable < _data.size())
                subtables.push_back(std::uint32_t(subtable));
        }
        // Lookups without a usable pair subtable are dropped, so Empty() tells whether there is
        // any to apply.
        if (!subtables.empty())
            _lookups.push_back(std::move(subtables));
    }
}

int KerningTable::Adjustment(std::uint16_t left, std::uint16_t right) const
{
    Reader read(_data);
    int total = 0;
    for (const auto& subtables : _lookups)
        for (std::uint32_t subtable : subtables)
            if (auto value = ApplyPair(read, subtable, left, right))
            {
                total += *value;
                // Within a lookup the first subtable that takes the pair wins, while separate
                // lookups add up: -30 from one and 5 from another give -25.
                break;
            }
    return total;
}

}
