/*
 * Lays out the player's four ships and builds any of them by grade. Each design function places
 * parts around the middle of the hull, and Finish then shifts the whole design so that the bow
 * lies a chosen distance ahead of the root. DesignOf makes the designs once and clamps the grade,
 * so name, box and model always agree on which ship a number means. BuildPlayerShip adds just the
 * hull model and engine smoke to a new root.
 */
#include "content/world/PlayerShips.h"

namespace Korvane::Content
{
using namespace Engine;
using Kit::Rgb;

namespace
{
ShipPalette FleetBlue()
{
    return {.topside = Rgb(0x6E8AA4),
            .bootTop = Rgb(0x1F2C3B),
            .bottom = Rgb(0x8A2E25),
            .deck = Rgb(0x5B6977),
            .house = Rgb(0xA3B6C8),
            .fitting = Rgb(0x667A8E),
            .window = Rgb(0x142030),
            .cap = Rgb(0x1B222B),
            .accent = Rgb(0xF5F7FA),
            .boat = Rgb(0xF0F2F2)};
}

// The player's hulls share stern width, stern sheer and entry, which keeps them looking like one
// family; only the boot-top is derived, 0.324 for a beam of 5.2 and 0.38 for 8.0.
HullShape Lines(float length, float beam, float draft, float freeboard, float bowSheer, float bowRake, int stations)
{
    HullShape shape;
    shape.length = length;
    shape.beam = beam;
    shape.draft = draft;
    shape.freeboard = freeboard;
    shape.bowSheer = bowSheer;
    shape.sternSheer = 0.2f;
    shape.bowRake = bowRake;
    shape.sternWidth = 0.76f;
    shape.entryLength = 0.46f;
    shape.stations = stations;
    shape.waterlineBand = 0.22f + beam * 0.02f;
    return shape;
}

// Call this last, when the parts are all on the wright. The bob is the same for the four ships.
ShipDesign Finish(const char* name, ShipWright& w, float bowAhead)
{
    ShipDesign design = Design(name, w);
    // The root is where the battle camera stands: the bow this far ahead of it.
    ShiftAlong(design, bowAhead - w.Lines().Bow());
    design.bobPitch = 0.25f;
    design.bobRoll = 0.5f;
    design.bobHeave = 0.08f;
    design.bobPeriod = 7.0f;
    return design;
}

// The z values here are from the hull's middle, before the shift in Finish: the turret at 8.2 ends
// up 12.2 ahead of the root, and the bridge at -4.8 ends up at -0.8.
ShipDesign Corvette()
{
    ShipWright w(Lines(30.0f, 5.2f, 1.4f, 1.8f, 1.2f, 1.6f, 16), FleetBlue());
    w.Turret(
        8.2f, 0.0f,
        {.width = 1.9f, .length = 2.3f, .height = 0.9f, .barrels = 1, .barrelLength = 2.8f, .barrelRadius = 0.16f});
    float bridge = w.Bridge(-4.8f, {3.4f, 3.0f, 4.0f});
    w.Mast(-5.6f, bridge, 6.0f, 2.8f, 6.0f);
    float house = w.House(-9.6f, {3.4f, 1.4f, 5.0f});
    w.Funnel(-9.8f, house - 0.1f, 0.8f, 2.4f, 10.0f);
    w.DeckGun(-13.0f, 180.0f, 0.7f);
    for (float side : {-1.0f, 1.0f})
        w.Boat({side * 1.6f, house + 0.3f, -8.2f}, 2.2f);
    w.Numbers("07", 9.6f, 1.1f);
    return Finish("Corvette", w, 19.0f);
}

ShipDesign Frigate()
{
    ShipWright w(Lines(40.0f, 5.8f, 1.7f, 2.2f, 1.4f, 2.0f, 18), FleetBlue());
    w.Turret(11.5f, 0.0f,
             {.width = 2.4f, .length = 2.9f, .height = 1.2f, .barrels = 1, .barrelLength = 3.8f, .barrelRadius = 0.2f});
    // A box launcher ahead of the bridge.
    float launcher = w.House(6.0f, {2.8f, 0.7f, 2.6f});
    // A negative pitch raises the front of the launcher.
    w.Box({0.0f, launcher + 0.45f, 6.0f}, {2.2f, 0.9f, 2.0f}, w.Palette().fitting, Kit::Pitch(-14.0f));
    float bridge = w.Bridge(-5.2f, {4.4f, 3.4f, 5.0f});
    w.Box({0.0f, bridge + 0.5f, -5.6f}, {2.0f, 1.0f, 2.0f}, w.Palette().house);
    // The box on the bridge is 1.0 high, so the mast starts at its top.
    w.Mast(-6.6f, bridge + 1.0f, 8.0f, 3.6f, 4.0f);
    float house = w.House(-11.0f, {4.2f, 1.8f, 7.0f});
    w.Funnel(-11.4f, house - 0.1f, 1.0f, 2.6f, 8.0f);
    w.House(-15.8f, {4.8f, 2.6f, 4.0f});
    for (float side : {-1.0f, 1.0f})
        w.Boat({side * 2.4f, house + 0.35f, -9.5f}, 2.6f);
    w.Numbers("21", 12.8f, 1.3f);
    return Finish("Frigate", w, 22.0f);
}

ShipDesign Destroyer()
{
    ShipWright w(Lines(52.0f, 6.6f, 2.0f, 2.5f, 1.6f, 2.2f, 20), FleetBlue());
    TurretSpec gun{
        .width = 2.8f, .length = 3.3f, .height = 1.3f, .barrels = 2, .barrelLength = 3.8f, .barrelRadius = 0.17f};
    w.Turret(17.0f, 0.0f, gun);
    // The House call inside the arguments runs first and returns the base that lifts this turret
    // above the one ahead.
    w.Turret(12.4f, 0.0f, gun, w.House(12.4f, {3.0f, 0.9f, 3.4f}));
    float launcher = w.House(6.0f, {3.6f, 0.8f, 3.2f});
    // Two boxes 1.4 wide at 0.9 either side leave a gap of 0.4 and end at 1.6, inside the 3.6 wide
    // base.
    for (float x : {-0.9f, 0.9f})
        w.Box({x, launcher + 0.45f, 6.0f}, {1.4f, 0.9f, 2.4f}, w.Palette().fitting, Kit::Pitch(-12.0f));
    float bridge = w.Bridge(-4.0f, {4.8f, 3.8f, 5.0f});
    w.Box({0.0f, bridge + 0.6f, -4.4f}, {2.4f, 1.2f, 2.4f}, w.Palette().house);
    w.Tripod(-7.0f, bridge - 1.0f, 11.0f, 1.4f, 4.4f);
    float house = w.House(-12.5f, {4.6f, 1.8f, 12.0f});
    // Both funnels stand on the same house, which covers z -18.5 to -6.5; a funnel moved outside
    // that range would lose its footing.
    w.Funnel(-9.4f, house - 0.1f, 1.15f, 3.8f, 9.0f);
    w.Funnel(-15.0f, house - 0.1f, 1.15f, 3.6f, 9.0f);
    for (float side : {-1.0f, 1.0f})
        w.Boat({side * 2.6f, house + 0.35f, -12.4f}, 2.8f);
    float aft = w.House(-19.6f, {3.2f, 1.6f, 3.2f});
    w.Mast(-19.6f, aft, 5.0f, 2.2f, 3.0f);
    w.Turret(-22.4f, 180.0f, gun);
    w.Numbers("38", 16.0f, 1.5f);
    return Finish("Destroyer", w, 27.0f);
}

ShipDesign Cruiser()
{
    ShipWright w(Lines(64.0f, 8.0f, 2.4f, 2.8f, 1.7f, 2.4f, 22), FleetBlue());
    TurretSpec main{
        .width = 3.6f, .length = 4.2f, .height = 1.5f, .barrels = 3, .barrelLength = 5.2f, .barrelRadius = 0.22f};
    TurretSpec light{
        .width = 1.7f, .length = 2.0f, .height = 0.85f, .barrels = 2, .barrelLength = 2.0f, .barrelRadius = 0.11f};
    w.Turret(23.0f, 0.0f, main);
    w.Turret(17.4f, 0.0f, main, w.House(17.4f, {4.0f, 1.2f, 4.4f}));
    for (float side : {-1.0f, 1.0f})
        w.Turret(10.5f, 0.0f, light, -1000.0f, side * 2.2f);
    float tower = w.House(-3.0f, {6.0f, 2.6f, 7.0f});
    float bridge = w.Bridge(-3.4f, {5.0f, 3.4f, 5.0f}, tower);
    w.Box({0.0f, bridge + 0.7f, -3.8f}, {3.0f, 1.4f, 2.6f}, w.Palette().house);
    w.Tripod(-7.0f, tower, 13.0f, 1.6f, 5.0f);
    float house = w.House(-14.5f, {6.0f, 2.2f, 14.0f});
    w.Funnel(-11.0f, house - 0.1f, 1.5f, 5.0f, 8.0f);
    w.Funnel(-17.5f, house - 0.1f, 1.5f, 4.8f, 8.0f);
    for (float side : {-1.0f, 1.0f})
    {
        // The side guns are mirrored by side and turned outwards, 60 degrees for the forward pair
        // and 120 for the after pair, so each pair lies 30 degrees off the beam.
        w.Turret(-9.0f, side * 60.0f, light, -1000.0f, side * 3.6f);
        w.Turret(-19.0f, side * 120.0f, light, -1000.0f, side * 3.6f);
        w.Boat({side * 2.4f, house + 0.45f, -14.5f}, 3.2f);
    }
    float aft = w.House(-23.0f, {4.4f, 2.0f, 4.4f});
    w.Mast(-23.0f, aft, 8.0f, 3.4f, 3.0f);
    w.Turret(-26.6f, 180.0f, main, aft - 0.8f);
    w.Numbers("54", 20.0f, 1.7f);
    // Although the hull is 12 longer than the destroyer's, its bow is set at the same 27, so the
    // extra length all goes astern of the root.
    return Finish("Cruiser", w, 27.0f);
}

const ShipDesign& DesignOf(int grade)
{
    // The list needs one design for each grade. Raising PlayerShipCount without adding here would
    // leave a blank design at the end, and a null pointer in the names below.
    static const ShipDesign designs[PlayerShipCount] = {Corvette(), Frigate(), Destroyer(), Cruiser()};
    // Grades below 0 give the first ship and grades past the end the last, so callers need no
    // check of their own.
    return designs[std::clamp(grade, 0, PlayerShipCount - 1)];
}
}

// Clamps just as DesignOf does; if the two differed, an out-of-range grade could show one ship
// under another's name.
const char* PlayerShipName(int grade)
{
    static const char* const names[PlayerShipCount] = {"Corvette", "Frigate", "Destroyer", "Cruiser"};
    return names[std::clamp(grade, 0, PlayerShipCount - 1)];
}

HullBox PlayerHullBox(int grade)
{
    return DesignOf(grade).box;
}

// Every call makes new objects from the same stored design, so a change of grade means building
// another ship, not altering this one.
Ref<SceneObject> BuildPlayerShip(int grade)
{
    const ShipDesign& design = DesignOf(grade);
    Ref<SceneObject> root = SceneObject::Create(design.name);
    AddHullModel(*root, design);
    AddEngineSmoke(*root, design);
    return root;
}
}
