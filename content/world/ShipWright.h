// Puts a warship together on a lofted hull: deckhouses and bridges that sit on the sheer of the deck,
// gun turrets, raked funnels, masts, boats and cranes, all merged into one faceted mesh in the ship's
// colours. It also notes where the working parts go (gun muzzles, funnel tops, the highest point of the
// mast for the beacon) so the ship's object can put its effects there.
#pragma once

#include <vector>

#include "content/world/ModelKit.h"

namespace Korvane::Content
{
struct ShipPalette
{
    glm::vec4 topside; // hull sides
    glm::vec4 bootTop; // the band at the waterline
    glm::vec4 bottom;  // under the water
    glm::vec4 deck;
    glm::vec4 house;   // deckhouses and bridge
    glm::vec4 fitting; // turrets, masts, guns
    glm::vec4 window;
    glm::vec4 cap;    // funnel tops
    glm::vec4 accent; // funnel bands, hull numbers
    glm::vec4 boat;
};

struct TurretSpec
{
    float width = 2.6f;
    float length = 3.0f;
    float height = 1.2f;
    int barrels = 2;
    float barrelLength = 3.5f;
    float barrelRadius = 0.16f;
};

// A gun's muzzle: where its flash goes, and the way it points (yaw, degrees).
struct GunMount
{
    glm::vec3 position;
    float yaw;
};

class ShipWright
{
public:
    ShipWright(const Engine::HullShape& shape, const ShipPalette& palette);

    const Kit::HullLines& Lines() const { return _lines; }
    const ShipPalette& Palette() const { return _palette; }
    // The deck under a span of the length, at its lowest, so a house over the sheer never floats.
    float DeckUnder(float z, float length = 0.0f) const;

    // A deckhouse standing at bottom y (the deck under it when bottom is below -100), centred on z.
    // Returns the height of its roof.
    float House(float z, const glm::vec3& size, float bottom = -1000.0f, float taper = 0.9f,
                const glm::vec4* colour = nullptr, float x = 0.0f);
    // A bridge: a house with a dark band of windows round its top and a roof that overhangs them.
    float Bridge(float z, const glm::vec3& size, float bottom = -1000.0f);
    void Box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour,
             const glm::mat4& turn = glm::mat4(1.0f));
    // A turret on its ring at deck level or on a given bottom, pointing along yaw; notes the gun mount.
    void Turret(float z, float yaw, const TurretSpec& spec, float bottom = -1000.0f, float x = 0.0f);
    // An open deck gun on a pedestal with a shield, for small craft and merchant ships.
    void DeckGun(float z, float yaw, float size, float bottom = -1000.0f, float x = 0.0f);
    // An oval funnel raked aft, with a dark cap and an optional coloured band; notes its top for smoke.
    void Funnel(float z, float bottom, float radius, float height, float rake = 8.0f, bool band = false);
    // A pole mast with a yard and a radar, raked aft; notes its top for the beacon. Returns the top.
    glm::vec3 Mast(float z, float bottom, float height, float yard, float rake = 5.0f);
    // Three legs meeting at a platform, the big-ship mast. Returns the top.
    glm::vec3 Tripod(float z, float bottom, float height, float spread, float yard);
    void Boat(const glm::vec3& centre, float length);
    // A cargo derrick: a post with a boom leaning out over the hatch in front of it.
    void Derrick(float z, float bottom, float height, float boomLength, float boomYaw);
    void Cylinder(const glm::vec3& centre, float radius, float height, const glm::vec4& colour, int segments = 10,
                  const glm::mat4& turn = glm::mat4(1.0f));
    // Hull numbers on both bows and on the transom.
    void Numbers(const std::string& digits, float z, float height);

    std::shared_ptr<const Engine::Mesh> Finish() { return _parts.Finish(); }

    std::vector<GunMount> guns;
    std::vector<glm::vec3> funnelTops;
    std::vector<float> funnelScales;
    glm::vec3 masthead{0.0f};

private:
    float Bottom(float z, float length, float bottom) const;

    Kit::HullLines _lines;
    ShipPalette _palette;
    Kit::MeshParts _parts;
};
}
