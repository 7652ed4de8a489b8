/*
 * Builds a ship's parts as primitives, placed by matrices and gathered in one MeshParts. The
 * constructor lofts the hull and keeps its lines, and fittings that sit on the deck or the side
 * ask those lines for its height or half beam. Methods that return a height or a top let the
 * caller stack the next part on it. Guns, funnels and masts also record their working points in
 * the public members, in the same axes as the mesh, for the ship's design to copy.
 */
#include "content/world/ShipWright.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace Korvane::Content
{
using namespace Engine;
using Kit::At;

ShipWright::ShipWright(const HullShape& shape, const ShipPalette& palette) : _palette(palette)
{
    _lines.shape = shape;
    // The palette wins over colours already in the shape, and must be written in before the hull
    // is meshed from it below.
    _lines.shape.topsideColour = palette.topside;
    _lines.shape.waterlineColour = palette.bootTop;
    _lines.shape.bottomColour = palette.bottom;
    _lines.shape.deckColour = palette.deck;
    _parts.AddSmooth(MeshBuilder::Hull(_lines.shape));
}

float ShipWright::DeckUnder(float z, float length) const
{
    float half = length * 0.5f;
    // Three samples, so a dip between them goes unseen. Deck heights of 3.8, 3.2 and 3.0 give 3.0.
    return std::min({_lines.DeckAt(z - half), _lines.DeckAt(z), _lines.DeckAt(z + half)});
}

float ShipWright::Bottom(float z, float length, float bottom) const
{
    // A little into the deck, so no sliver of light shows under a house where the deck rises.
    return bottom < -100.0f ? DeckUnder(z, length) - 0.05f : bottom;
}

float ShipWright::House(float z, const glm::vec3& size, float bottom, float taper, const glm::vec4* colour, float x)
{
    float y0 = Bottom(z, size.z, bottom);
    // The length tapers half as much as the width: a taper of 0.9 leaves 90% of the width and 95%
    // of the length at the roof.
    _parts.Add(MeshBuilder::TaperedBox({size.x, size.z}, {size.x * taper, size.z * (0.5f + taper * 0.5f)}, size.y),
               At(x, y0 + size.y * 0.5f, z), colour ? *colour : _palette.house);
    return y0 + size.y;
}

float ShipWright::Bridge(float z, const glm::vec3& size, float bottom)
{
    float y0 = Bottom(z, size.z, bottom);
    // The roof takes what is left, so the three bands add up to size.y and the returned height is
    // the true roof: a height of 3 splits into 1.86, 0.78 and 0.36.
    float body = size.y * 0.62f, glass = size.y * 0.26f, roof = size.y - body - glass;
    _parts.Add(MeshBuilder::TaperedBox({size.x, size.z}, {size.x * 0.94f, size.z * 0.92f}, body),
               At(0, y0 + body * 0.5f, z), _palette.house);
    // The windows lean out a little at the front, as a bridge's do.
    _parts.Add(MeshBuilder::TaperedBox({size.x * 0.92f, size.z * 0.9f}, {size.x * 0.96f, size.z * 0.96f}, glass,
                                       size.z * 0.03f),
               At(0, y0 + body + glass * 0.5f, z), _palette.window);
    _parts.Add(MeshBuilder::Box({size.x * 1.04f, roof, size.z * 1.02f}), At(0, y0 + body + glass + roof * 0.5f, z),
               _palette.house);
    return y0 + size.y;
}

void ShipWright::Box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour, const glm::mat4& turn)
{
    _parts.Add(MeshBuilder::Box(size), At(centre) * turn, colour);
}

void ShipWright::Cylinder(const glm::vec3& centre, float radius, float height, const glm::vec4& colour, int segments,
                          const glm::mat4& turn)
{
    _parts.Add(MeshBuilder::Cylinder(radius, radius, height, segments), At(centre) * turn, colour);
}

void ShipWright::Turret(float z, float yaw, const TurretSpec& spec, float bottom, float x)
{
    float y0 = Bottom(z, spec.length, bottom);
    glm::mat4 base = At(x, y0, z) * Kit::Yaw(yaw);
    float ring = std::max(spec.width, spec.length) * 0.5f;
    _parts.Add(MeshBuilder::Cylinder(ring, ring, 0.5f, 14), base * At(0, 0.25f, 0), _palette.fitting * 0.85f);
    // A sloped face and a flat back: the turret reads the way it points even at a distance.
    _parts.Add(MeshBuilder::TaperedBox({spec.width, spec.length}, {spec.width * 0.84f, spec.length * 0.66f},
                                       spec.height, -spec.length * 0.16f),
               base * At(0, 0.5f + spec.height * 0.5f, 0), _palette.fitting);
    float barrelY = 0.5f + spec.height * 0.45f;
    // Equal gaps, with one at each side: two barrels on a width of 2.6 sit at -0.43 and 0.43, a
    // single one at 0.
    float spacing = spec.width / (spec.barrels + 1);
    for (int i = 0; i < spec.barrels; ++i)
    {
        float bx = -spec.width * 0.5f + spacing * (i + 1);
        // Read from the right: the barrel is raised to stand on its breech, tipped to 4 degrees
        // above level, then carried to the face. Without the raise it would turn about its middle.
        glm::mat4 barrel =
            base * At(bx, barrelY, spec.length * 0.3f) * Kit::Pitch(86.0f) * At(0, spec.barrelLength * 0.5f, 0);
        _parts.Add(MeshBuilder::Cylinder(spec.barrelRadius, spec.barrelRadius * 0.8f, spec.barrelLength, 6), barrel,
                   _palette.fitting * 0.8f);
    }
    // One mount per turret, midway across the barrels. The 0.25 matches the climb of a 3.5 barrel
    // at that angle.
    glm::vec3 muzzle = glm::vec3(base * glm::vec4(0, barrelY + 0.25f, spec.length * 0.3f + spec.barrelLength, 1));
    guns.push_back({muzzle, yaw});
}

void ShipWright::DeckGun(float z, float yaw, float size, float bottom, float x)
{
    float y0 = Bottom(z, size, bottom);
    glm::mat4 base = At(x, y0, z) * Kit::Yaw(yaw);
    _parts.Add(MeshBuilder::Cylinder(0.35f * size, 0.45f * size, 0.8f * size, 8), base * At(0, 0.4f * size, 0),
               _palette.fitting);
    _parts.Add(MeshBuilder::TaperedBox({1.3f * size, 0.5f * size}, {1.1f * size, 0.3f * size}, 0.9f * size),
               base * At(0, 1.15f * size, 0.25f * size), _palette.fitting * 0.9f);
    _parts.Add(MeshBuilder::Cylinder(0.09f * size, 0.07f * size, 2.0f * size, 6),
               base * At(0, 1.05f * size, 1.2f * size) * Kit::Pitch(80.0f), _palette.fitting * 0.75f);
    guns.push_back({glm::vec3(base * glm::vec4(0, 1.25f * size, 2.2f * size, 1)), yaw});
}

void ShipWright::Funnel(float z, float bottom, float radius, float height, float rake, bool band)
{
    glm::mat4 base = At(0, bottom, z) * Kit::Pitch(-rake);
    // Oval, longer than it is wide, as a trunked funnel is.
    glm::mat4 oval = Kit::Scale(0.8f, 1.0f, 1.15f);
    _parts.Add(MeshBuilder::Cylinder(radius * 1.05f, radius, height, 12), base * At(0, height * 0.5f, 0) * oval,
               _palette.house);
    if (band)
        _parts.Add(MeshBuilder::Cylinder(radius * 1.01f, radius * 1.0f, height * 0.16f, 12),
                   base * At(0, height * 0.72f, 0) * oval, _palette.accent);
    _parts.Add(MeshBuilder::Cylinder(radius * 1.02f, radius * 1.0f, height * 0.14f, 12),
               base * At(0, height * 0.94f, 0) * oval, _palette.cap);
    // Lies on the raked axis, so a height of 6 at 8 degrees puts the smoke about 0.88 aft of the
    // foot. Both lists grow together because the smoke is built by matching index.
    funnelTops.push_back(glm::vec3(base * glm::vec4(0, height + 0.3f, 0, 1)));
    funnelScales.push_back(radius);
}

glm::vec3 ShipWright::Mast(float z, float bottom, float height, float yard, float rake)
{
    glm::mat4 base = At(0, bottom, z) * Kit::Pitch(-rake);
    _parts.Add(MeshBuilder::Cylinder(0.22f, 0.1f, height, 6), base * At(0, height * 0.5f, 0), _palette.fitting);
    if (yard > 0.0f)
    {
        _parts.Add(MeshBuilder::Box({yard, 0.14f, 0.14f}), base * At(0, height * 0.72f, 0), _palette.fitting);
        _parts.Add(MeshBuilder::TaperedBox({1.4f, 0.5f}, {1.2f, 0.3f}, 0.45f), base * At(0, height * 0.84f, 0.1f),
                   _palette.fitting * 0.8f);
    }
    glm::vec3 top = glm::vec3(base * glm::vec4(0, height, 0, 1));
    // Keeps the highest top, so a lower second mast leaves the beacon where it is. It starts from
    // y 0, so a top at or below that is not noted.
    if (top.y > masthead.y)
        masthead = top;
    return top;
}

glm::vec3 ShipWright::Tripod(float z, float bottom, float height, float spread, float yard)
{
    glm::vec3 top{0.0f, bottom + height, z - spread * 0.3f};
    const glm::vec3 feet[3] = {{0.0f, bottom, z}, {-spread, bottom, z - spread}, {spread, bottom, z - spread}};
    for (const glm::vec3& foot : feet)
    {
        glm::vec3 leg = top - foot;
        float length = glm::length(leg);
        glm::vec3 up = leg / length;
        // Turns the cylinder's y axis onto the leg.
        glm::vec3 axis = glm::cross(glm::vec3(0, 1, 0), up);
        // Rounding can push up.y just past 1, where acos gives NaN. An upright leg has no axis to
        // normalise, so it keeps the identity.
        float angle = std::acos(std::clamp(up.y, -1.0f, 1.0f));
        glm::mat4 turn =
            glm::length(axis) > 1e-5f ? glm::rotate(glm::mat4(1.0f), angle, glm::normalize(axis)) : glm::mat4(1.0f);
        _parts.Add(MeshBuilder::Cylinder(0.2f, 0.14f, length, 6), At((foot + top) * 0.5f) * turn, _palette.fitting);
    }
    _parts.Add(MeshBuilder::TaperedBox({1.8f, 1.8f}, {2.2f, 2.2f}, 0.9f), At(top + glm::vec3(0, 0.2f, 0)),
               _palette.house);
    // Starts 0.05 inside the platform, whose top is 0.65 above the point where the legs meet, so
    // no gap shows. Mast also records the masthead.
    glm::vec3 pole = Mast(top.z, top.y + 0.6f, height * 0.45f, yard, 0.0f);
    return pole;
}

void ShipWright::Boat(const glm::vec3& centre, float length)
{
    _parts.Add(MeshBuilder::TaperedBox({length * 0.3f, length}, {length * 0.34f, length * 0.9f}, length * 0.22f),
               At(centre), _palette.boat);
    _parts.Add(MeshBuilder::Box({length * 0.22f, length * 0.08f, length * 0.5f}),
               At(centre + glm::vec3(0, length * 0.14f, -length * 0.1f)), _palette.boat * 0.85f);
}

void ShipWright::Derrick(float z, float bottom, float height, float boomLength, float boomYaw)
{
    _parts.Add(MeshBuilder::Cylinder(0.3f, 0.22f, height, 8), At(0, bottom + height * 0.5f, z), _palette.fitting);
    _parts.Add(MeshBuilder::Box({2.2f, 0.25f, 0.25f}), At(0, bottom + height * 0.8f, z), _palette.fitting);
    // Pitched 48 degrees from upright about its heel: a boom of 10 rises 6.7 and reaches out 7.4.
    glm::mat4 boom = At(0, bottom + 1.2f, z) * Kit::Yaw(boomYaw) * Kit::Pitch(48.0f) * At(0, boomLength * 0.5f, 0);
    _parts.Add(MeshBuilder::Cylinder(0.16f, 0.1f, boomLength, 6), boom, _palette.fitting * 0.9f);
}

void ShipWright::Numbers(const std::string& digits, float z, float height)
{
    const HullShape& shape = _lines.shape;
    Mesh text = Kit::HullNumber(digits, height, _palette.accent);
    float width = text.Bounds().Size().x;
    // On a low hull the waterline band decides: a band of 0.5 and a deck at 1.5 give 0.75, not
    // 0.63.
    float y = std::max(shape.waterlineBand + 0.25f, _lines.DeckAt(z) * 0.42f);
    float dz = 0.5f;
    // Slope of the side over one unit of length, so the digits lie along the narrowing bow: half
    // beams of 3.6 ahead and 4.0 behind turn them by 21.8 degrees.
    float slope = (_lines.HalfBeamAt(z + dz) - _lines.HalfBeamAt(z - dz)) / (2.0f * dz);
    float angle = glm::degrees(std::atan(slope));
    // The side flares out a little towards the deck edge; sit on the outside of it.
    float x = _lines.HalfBeamAt(z) * 1.02f + 0.04f;
    // Both yaws change sign with the side. Mirroring by a negative scale instead would turn the
    // digits back to front.
    for (float side : {1.0f, -1.0f})
    {
        // Starboard reads towards the bow, port towards the stern, as the painted numbers do.
        glm::mat4 place =
            At(side * x, y, z) * Kit::Yaw(side * angle) * Kit::Yaw(side * -90.0f) * At(-width * 0.5f, 0.0f, 0.0f);
        _parts.AddSmooth(text, place);
    }
    float transom = _lines.HalfBeamAt(_lines.Stern());
    // Held to the width of the transom: a height of 1.5 asks for 1.05, but a half beam of 1.6
    // allows only 0.8.
    float small = std::min(height * 0.7f, transom * 0.5f);
    Mesh stern = Kit::HullNumber(digits, small, _palette.accent);
    _parts.AddSmooth(stern, At(-stern.Bounds().Size().x * 0.5f, shape.waterlineBand + 0.35f, _lines.Stern() - 0.03f));
}

}
