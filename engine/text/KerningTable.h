#pragma once

// The pair kerning of an OpenType face, read from its glyph positioning table: the pair adjustments of
// the "kern" feature. Modern fonts such as our Latin face carry kerning only there, and FreeType reads
// only the old kerning table, so the engine reads this one itself. Only the first glyph's advance
// change is taken, which is what horizontal pair kerning uses.
//
// The table comes from a font file: every offset is checked, and a damaged part reads as no kerning.

#include <cstdint>
#include <vector>

namespace Engine
{

class KerningTable
{
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<std::uint8_t> table);

    bool Empty() const { return _lookups.empty(); }

    // The advance change of `left` before `right`, in font units.
    int Adjustment(std::uint16_t left, std::uint16_t right) const;

private:
    std::vector<std::uint8_t> _data;
    // Per lookup, in the order they apply, the offsets of its pair subtables.
    std::vector<std::vector<std::uint32_t>> _lookups;
};

}
