/*
 * Lays out five ship designs and turns any of them into a new scene object. Each design function
 * gives a ShipWright its hull lines and palette, stacks parts using the heights its calls return,
 * and takes a ShipDesign from it at the end. DesignOf builds the five once and keeps them; designs
 * and names are looked up by the enum's number, so enumerators, designs and names must stay in one
 * order. BuildEnemyShip then hangs the parts under a fresh root, with guns, beacon and damage
 * smoke left inactive.
 */
#include "content/world/EnemyShips.h"

#include "content/world/Effects.h"
#include "engine/render/MeshBuilder.h"

namespace Korvane::Content
{
using namespace Engine;
using Kit::Rgb;

namespace
{
ShipPalette NavyGrey()
{
    // Dark sides under light upperworks: the two greys keep a ship readable against a pale horizon.
    return {.topside = Rgb(0x69737C),
            .bootTop = Rgb(0xB3281E),
            .bottom = Rgb(0x5A221C),
            .deck = Rgb(0x565C62),
            .house = Rgb(0xC9CED3),
            .fitting = Rgb(0x8C949B),
            .window = Rgb(0x1B222A),
            .cap = Rgb(0x232427),
            .accent = Rgb(0xC4372A),
            .boat = Rgb(0xEAE8E2)};
}

HullShape Lines(float length, float beam, float draft, float freeboard, float bowSheer, float bowRake, float sternWidth,
                float entry, int stations)
{
    HullShape shape;
    shape.length = length;
    shape.beam = beam;
    shape.draft = draft;
    shape.freeboard = freeboard;
    shape.bowSheer = bowSheer;
    shape.sternSheer = freeboard * 0.08f;
    shape.bowRake = bowRake;
    shape.sternWidth = sternWidth;
    shape.entryLength = entry;
    shape.stations = stations;
    // A broad boot-top: at range the red band is what marks the waterline.
    shape.waterlineBand = 0.2f + beam * 0.025f;
    return shape;
}

// Positions along the ship are z from the middle of the hull with the bow positive, so this 24
// unit hull runs from -12 to 12.
ShipDesign PatrolBoatDesign()
{
    ShipWright w(Lines(24.0f, 4.6f, 1.1f, 1.5f, 1.0f, 1.4f, 0.8f, 0.5f, 14), NavyGrey());
    // Bridge and House return the height at which the next part can stand, so they have to be
    // called before the mast and funnel that use it.
    float roof = w.Bridge(1.8f, {3.0f, 2.1f, 4.4f});
    float house = w.House(-3.2f, {3.2f, 1.1f, 5.4f});
    w.Mast(0.9f, roof, 5.2f, 2.6f, 8.0f);
    // Starting 0.1 below the returned height sinks the funnel's foot into the house, so no gap
    // shows between them.
    w.Funnel(-3.6f, house - 0.1f, 0.5f, 1.3f, 14.0f);
    w.DeckGun(6.6f, 0.0f, 0.95f);
    w.DeckGun(-8.2f, 180.0f, 0.75f);
    w.Box({1.1f, house + 0.25f, -5.0f}, {0.7f, 0.5f, 1.4f}, w.Palette().boat);
    w.Box({-1.1f, house + 0.25f, -5.0f}, {0.7f, 0.5f, 1.4f}, w.Palette().boat);
    // The design is taken from the wright once the last part is on; the bob values are then set on
    // the design itself.
    ShipDesign design = Design("PatrolBoat", w);
    // Bigger hulls move less and more slowly: pitch falls from 1.0 here to 0.3 on the battleship,
    // while the period grows from 4.5 to 8.0.
    design.bobPitch = 1.0f;
    design.bobRoll = 2.0f;
    design.bobHeave = 0.18f;
    design.bobPeriod = 4.5f;
    return design;
}

ShipDesign DestroyerDesign()
{
    ShipWright w(Lines(40.0f, 5.0f, 1.7f, 2.1f, 1.4f, 2.0f, 0.72f, 0.45f, 18), NavyGrey());
    TurretSpec gun{
        .width = 2.3f, .length = 2.7f, .height = 1.1f, .barrels = 2, .barrelLength = 3.0f, .barrelRadius = 0.14f};
    w.Turret(12.8f, 0.0f, gun);
    // The second turret needs this step. Half its length plus the barrels reach 1.35 + 3.0 ahead
    // of z 8.8, to about 13.2, which is over the turret at 12.8.
    float step = w.House(8.8f, {2.6f, 0.9f, 3.0f});
    w.Turret(8.8f, 0.0f, gun, step);
    float bridge = w.Bridge(4.4f, {3.6f, 3.4f, 4.0f});
    w.Box({0.0f, bridge + 0.5f, 4.6f}, {1.6f, 1.0f, 1.6f}, w.Palette().house);
    w.Mast(2.2f, bridge, 8.5f, 3.4f, 6.0f);
    float house = w.House(-3.0f, {3.2f, 1.6f, 12.0f});
    w.Funnel(0.4f, house - 0.1f, 0.95f, 3.6f, 10.0f, true);
    w.Funnel(-5.0f, house - 0.1f, 0.95f, 3.4f, 10.0f, true);
    for (float side : {-1.0f, 1.0f})
        w.Boat({side * 1.9f, house + 0.35f, -7.2f}, 2.6f);
    // Torpedo tubes on a turntable aft of the funnels.
    float deck = w.DeckUnder(-10.5f);
    // The turntable is 0.4 high and centred 0.2 above the deck, so its underside rests on the
    // deck.
    w.Cylinder({0.0f, deck + 0.2f, -10.5f}, 1.1f, 0.4f, w.Palette().fitting);
    // Pitching by 90 degrees lays the upright cylinders along the ship. At 0.45 apart with a
    // radius of 0.2, the tubes keep 0.05 between them.
    for (float x : {-0.45f, 0.0f, 0.45f})
        w.Cylinder({x, deck + 0.65f, -10.5f}, 0.2f, 3.2f, w.Palette().fitting * 0.85f, 8, Kit::Pitch(90.0f));
    float aft = w.House(-13.2f, {2.8f, 1.5f, 3.4f});
    w.Mast(-13.2f, aft, 4.5f, 1.8f, 4.0f);
    w.Turret(-15.6f, 180.0f, gun, aft - 0.6f);
    w.Turret(-18.0f, 180.0f, gun);
    ShipDesign design = Design("Destroyer", w);
    design.bobPitch = 0.7f;
    design.bobRoll = 1.4f;
    design.bobHeave = 0.15f;
    design.bobPeriod = 5.5f;
    return design;
}

ShipDesign FreighterDesign()
{
    ShipPalette merchant{.topside = Rgb(0x44505C),
                         .bootTop = Rgb(0xA8301F),
                         .bottom = Rgb(0x7A2A20),
                         .deck = Rgb(0x7E5C4A),
                         .house = Rgb(0xE6DECB),
                         .fitting = Rgb(0xB59A4A),
                         .window = Rgb(0x1B222A),
                         .cap = Rgb(0x1D1D1F),
                         .accent = Rgb(0xC8372A),
                         .boat = Rgb(0xF2F0EA)};
    ShipWright w(Lines(46.0f, 8.0f, 2.4f, 3.0f, 2.0f, 2.4f, 0.86f, 0.32f, 18), merchant);
    const glm::vec4 hatch = Rgb(0x4E5F4B);
    // Hatches 5.2 long at 8 unit spacing leave gaps of 2.8, centred on z 9 and 1, which is where
    // the two derricks stand. Move a hatch and its derrick has to follow.
    for (float z : {13.0f, 5.0f, -3.0f})
        w.House(z, {5.0f, 0.9f, 5.2f}, -1000.0f, 0.96f, &hatch);
    w.Derrick(9.0f, w.DeckUnder(9.0f), 7.5f, 6.5f, 8.0f);
    w.Derrick(1.0f, w.DeckUnder(1.0f), 7.0f, 6.0f, -8.0f);
    w.Mast(17.5f, w.DeckUnder(17.5f), 9.5f, 3.2f, 3.0f);
    // The house aft: a block of cabins, the bridge on top with its wings, the funnel behind.
    float cabins = w.House(-12.0f, {7.0f, 2.4f, 7.6f}, -1000.0f, 0.97f);
    float bridge = w.Bridge(-11.4f, {6.0f, 2.8f, 5.2f}, cabins);
    // The wings are one slab 8.2 wide through a bridge 6.0 wide, so 1.1 sticks out on either side.
    w.Box({0.0f, bridge - 1.0f, -10.0f}, {8.2f, 0.25f, 1.6f}, merchant.house);
    w.Mast(-12.0f, bridge, 3.5f, 2.0f, 0.0f);
    w.Funnel(-16.6f, cabins - 0.1f, 1.45f, 4.2f, 6.0f, true);
    for (float side : {-1.0f, 1.0f})
        w.Boat({side * 3.15f, cabins + 0.4f, -14.5f}, 3.2f);
    w.DeckGun(19.5f, 0.0f, 1.0f);
    w.DeckGun(-21.0f, 180.0f, 1.0f);
    ShipDesign design = Design("Freighter", w);
    design.smokeDarkness = 0.8f;
    design.bobPitch = 0.45f;
    design.bobRoll = 1.1f;
    design.bobHeave = 0.12f;
    design.bobPeriod = 6.5f;
    // Assigning replaces any fire points already in the design, whereas the cruiser and battleship
    // append to theirs. The point lies within the middle hatch, which covers z 2.4 to 7.6.
    design.fires = {{1.2f, w.DeckUnder(4.0f) + 0.8f, 4.0f}};
    return design;
}

ShipDesign CruiserDesign()
{
    ShipWright w(Lines(56.0f, 6.8f, 2.2f, 2.5f, 1.6f, 2.2f, 0.72f, 0.45f, 20), NavyGrey());
    TurretSpec main{
        .width = 3.2f, .length = 3.6f, .height = 1.4f, .barrels = 2, .barrelLength = 4.4f, .barrelRadius = 0.2f};
    w.Turret(18.6f, 0.0f, main);
    float step = w.House(13.4f, {3.4f, 1.1f, 3.8f});
    w.Turret(13.4f, 0.0f, main, step);
    float tower = w.House(8.2f, {4.8f, 2.2f, 6.0f});
    float bridge = w.Bridge(8.6f, {4.2f, 3.2f, 4.2f}, tower);
    w.Box({0.0f, bridge + 0.6f, 8.4f}, {2.2f, 1.2f, 2.2f}, w.Palette().house);
    w.Tripod(5.4f, tower, 10.5f, 1.4f, 5.0f);
    float house = w.House(-2.5f, {4.6f, 1.8f, 16.0f});
    w.Funnel(1.6f, house - 0.1f, 1.25f, 4.6f, 8.0f, true);
    w.Funnel(-4.8f, house - 0.1f, 1.25f, 4.4f, 8.0f, true);
    for (float side : {-1.0f, 1.0f})
    {
        // These boats hang over the open deck beside the 4.6 wide house, so their height comes
        // from DeckUnder at their own z and not from the house.
        w.Boat({side * 2.9f, w.DeckUnder(-3.0f) + 0.6f, -3.0f}, 3.0f);
        w.Boat({side * 2.9f, w.DeckUnder(-8.0f) + 0.6f, -8.0f}, 3.0f);
    }
    TurretSpec light{
        .width = 1.5f, .length = 1.7f, .height = 0.8f, .barrels = 2, .barrelLength = 1.8f, .barrelRadius = 0.1f};
    // The last argument moves a turret sideways: this pair stands side by side on the house, 1.3
    // either side of the centreline.
    w.Turret(-9.0f, 0.0f, light, house, 1.3f);
    w.Turret(-9.0f, 0.0f, light, house, -1.3f);
    float after = w.House(-13.0f, {3.6f, 2.0f, 4.2f});
    w.Mast(-13.2f, after, 8.0f, 3.2f, 4.0f);
    // The inner House call runs first, as its result is the turret's base height.
    w.Turret(-17.2f, 180.0f, main, w.House(-17.2f, {3.4f, 1.0f, 3.8f}));
    w.Turret(-22.0f, 180.0f, main);
    ShipDesign design = Design("Cruiser", w);
    design.bobPitch = 0.5f;
    design.bobRoll = 1.0f;
    design.bobHeave = 0.12f;
    design.bobPeriod = 6.5f;
    design.fires.push_back({-1.0f, w.DeckUnder(12.0f) + 0.3f, 12.0f});
    return design;
}

ShipDesign BattleshipDesign()
{
    // A copy of the navy palette with four colours replaced; the rest, the red boot-top among
    // them, stays as in the other warships.
    ShipPalette palette = NavyGrey();
    palette.topside = Rgb(0x5E6870);
    palette.house = Rgb(0xB4BBC1);
    palette.fitting = Rgb(0x7A838B);
    // A scrubbed wooden deck: the one warm plank colour in the fleet marks the capital ship.
    palette.deck = Rgb(0xA98C66);
    ShipWright w(Lines(72.0f, 10.5f, 3.0f, 3.0f, 1.8f, 2.6f, 0.7f, 0.42f, 22), palette);
    TurretSpec main{
        .width = 5.0f, .length = 5.8f, .height = 2.0f, .barrels = 3, .barrelLength = 7.5f, .barrelRadius = 0.3f};
    w.Turret(23.0f, 0.0f, main);
    float step = w.House(15.8f, {5.4f, 1.5f, 6.0f});
    w.Turret(15.8f, 0.0f, main, step);
    // The tower: storeys narrowing upwards to the bridge and the director on top.
    float level = w.House(7.5f, {7.2f, 2.8f, 10.0f});
    // Each storey stands on the height the previous call returned, so the order of these calls is
    // the order of the tower. Leaving one out lowers everything above it.
    level = w.House(7.2f, {5.6f, 2.6f, 7.0f}, level);
    level = w.Bridge(7.6f, {4.8f, 3.2f, 4.8f}, level);
    level = w.House(7.0f, {3.4f, 2.6f, 3.2f}, level);
    w.Box({0.0f, level + 0.6f, 7.2f}, {4.6f, 1.2f, 2.4f}, palette.house);
    // The director box is 1.2 high and centred at level + 0.6, so its top, where the mast starts,
    // is level + 1.2.
    w.Mast(6.8f, level + 1.2f, 7.0f, 4.5f, 0.0f);
    float house = w.House(-4.0f, {7.0f, 2.4f, 16.0f});
    w.Funnel(-2.0f, house - 0.1f, 2.1f, 6.8f, 10.0f);
    TurretSpec secondary{
        .width = 2.0f, .length = 2.4f, .height = 0.9f, .barrels = 2, .barrelLength = 2.6f, .barrelRadius = 0.13f};
    for (float side : {-1.0f, 1.0f})
    {
        // Multiplying yaw and offset by side mirrors the guns: 35 degrees points outwards and
        // ahead, 145 outwards and astern. At 4.1 out with a half width of 1.0 they reach 5.1, just
        // inside the half beam of 5.25.
        w.Turret(2.5f, side * 35.0f, secondary, -1000.0f, side * 4.1f);
        w.Turret(-8.5f, side * 145.0f, secondary, -1000.0f, side * 4.1f);
        w.Boat({side * 2.6f, house + 0.5f, -9.0f}, 3.6f);
    }
    w.Tripod(-10.5f, house, 12.0f, 1.8f, 4.0f);
    float after = w.House(-16.0f, {5.0f, 2.2f, 5.0f});
    w.Turret(-20.5f, 180.0f, main, after - 0.9f);
    w.Derrick(-31.0f, w.DeckUnder(-31.0f), 4.0f, 4.5f, 150.0f);
    ShipDesign design = Design("Battleship", w);
    design.bobPitch = 0.3f;
    design.bobRoll = 0.6f;
    design.bobHeave = 0.1f;
    design.bobPeriod = 8.0f;
    design.fires.push_back({-1.5f, w.DeckUnder(14.0f) + 0.4f, 12.5f});
    return design;
}

// The first call builds all five designs, so it costs far more than later ones. The reference
// stays good for the rest of the run. The index is not checked, so type has to be a real
// enumerator, and a new class needs its design at the matching place.
const ShipDesign& DesignOf(EnemyShipClass type)
{
    // Plain data: shared meshes and points, never scene objects, so a new run may reuse them.
    static const ShipDesign designs[] = {PatrolBoatDesign(), DestroyerDesign(), FreighterDesign(), CruiserDesign(),
                                         BattleshipDesign()};
    return designs[static_cast<int>(type)];
}

// Gives each mount in design.guns its own object, numbered from 1 in list order, so reordering the
// mounts renames the guns. They hang from the root and not from the hull model.
void AddGuns(SceneObject& root, const ShipDesign& design)
{
    Ref<SceneObject> guns = Kit::Child(root, "Guns");
    int number = 1;
    for (const GunMount& mount : design.guns)
    {
        // Muzzle flashes lift a little above the barrels, so the shells seem to be lobbed.
        Ref<SceneObject> gun =
            Kit::Child(*guns, fmt::format("Gun{}", number++), mount.position, {-12.0f, mount.yaw, 0.0f});
        Ref<SceneObject> flash = BuildMuzzleFlash();
        flash->SetParent(gun.Get(), false);
        // The flash plays for as long as it is active, so its parent is switched off here.
        // Activating one GunN is then enough to make that gun fire.
        gun->SetActive(false);
    }
}

// The lamp and beam meshes are built on the first call and shared by all later ships; the objects
// and the halo are new each time.
void AddWarningLight(SceneObject& root, const ShipDesign& design)
{
    // Turning on the masthead: a lamp and two beams that sweep round with it, and a halo that pulses.
    static const std::shared_ptr<const Mesh> lamp = [] {
        Kit::MeshParts parts;
        parts.Add(MeshBuilder::Cylinder(0.22f, 0.22f, 0.25f, 8), Kit::At(0, -0.3f, 0), Rgb(0x2A2A2A));
        parts.AddSmooth(MeshBuilder::Sphere(0.42f, 10, 6), glm::mat4(1.0f), Rgb(0xFF3B2A));
        return parts.Finish();
    }();
    static const std::shared_ptr<const Mesh> beams = [] {
        Mesh mesh;
        // Each beam is an upright quad in the yz plane, 0.5 tall at the lamp and 1.8 tall 7 units
        // out, fading from alpha 0.9 to 0. Upright quads have no upward side for AddFoamQuad to
        // choose, so they depend on the double-sided glow material to show from both sides.
        for (float side : {1.0f, -1.0f})
            Kit::AddFoamQuad(mesh, {0.0f, -0.25f, 0.0f}, {0.0f, 0.25f, 0.0f}, {0.0f, 0.9f, side * 7.0f},
                             {0.0f, -0.9f, side * 7.0f}, 0.9f, 0.9f, 0.0f, 0.0f, glm::vec3(1.0f, 0.25f, 0.15f));
        // Vertices were written straight into the mesh, so it is marked once after the last quad.
        mesh.MarkChanged();
        return std::make_shared<const Mesh>(std::move(mesh));
    }();
    Ref<SceneObject> light = Kit::Child(root, "WarningLight", design.masthead + glm::vec3(0.0f, 0.6f, 0.0f));
    Material glass;
    glass.kind = MaterialKind::Unlit;
    glass.emission = {0.6f, 0.05f, 0.02f};
    Kit::Model(*light, "Lamp", lamp, glass);
    Kit::Model(*light, "Beams", beams, Kit::GlowMaterial({1.0f, 0.3f, 0.2f}));
    Effects::AddBeaconGlow(*light, 4.5f);
    // Switching off the parent keeps lamp, beams and halo dark together, and one SetActive(true)
    // brings them all back.
    light->SetActive(false);
}

// One fire for each point in design.fires, all at the same scale. With no points the DamageSmoke
// child still exists, merely empty, so code that looks it up by name finds it.
void AddDamageSmoke(SceneObject& root, const ShipDesign& design)
{
    Ref<SceneObject> damage = Kit::Child(root, "DamageSmoke");
    int number = 1;
    for (const glm::vec3& at : design.fires)
        Effects::AddFire(*damage, fmt::format("Fire{}", number++), at, design.fireScale);
    damage->SetActive(false);
}
}

// The strings repeat the names given to Design, which also name the root objects; change both
// together. Like DesignOf, this indexes by the enumerator without a check.
const char* EnemyShipName(EnemyShipClass type)
{
    static const char* const names[] = {"PatrolBoat", "Destroyer", "Freighter", "Cruiser", "Battleship"};
    return names[static_cast<int>(type)];
}

// Reads the box from the shared design without making a scene object, though the first use still
// builds all the designs.
HullBox EnemyHullBox(EnemyShipClass type)
{
    return DesignOf(type).box;
}

// Returns a root without a parent, for the caller to place. The design is only read, so two ships
// of one class share its data but can be switched, moved and destroyed separately.
Ref<SceneObject> BuildEnemyShip(EnemyShipClass type)
{
    const ShipDesign& design = DesignOf(type);
    Ref<SceneObject> root = SceneObject::Create(design.name);
    AddHullModel(*root, design);
    AddGuns(*root, design);
    AddWarningLight(*root, design);
    AddEngineSmoke(*root, design);
    AddDamageSmoke(*root, design);
    AddWake(*root, design);
    return root;
}

Ref<SceneObject> BuildPatrolBoat()
{
    return BuildEnemyShip(EnemyShipClass::PatrolBoat);
}

Ref<SceneObject> BuildDestroyer()
{
    return BuildEnemyShip(EnemyShipClass::Destroyer);
}

Ref<SceneObject> BuildFreighter()
{
    return BuildEnemyShip(EnemyShipClass::Freighter);
}

Ref<SceneObject> BuildCruiser()
{
    return BuildEnemyShip(EnemyShipClass::Cruiser);
}

Ref<SceneObject> BuildBattleship()
{
    return BuildEnemyShip(EnemyShipClass::Battleship);
}
}
