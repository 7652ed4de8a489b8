// The transform, scene-object, layout-rectangle and text extensions on real hierarchies.
#include "framework/core/AnimatorExtension.h"
#include "framework/core/DateTimeExtension.h"
#include "framework/core/RectExtension.h"
#include "framework/core/RectTransformExtension.h"
#include "framework/core/RendererExtension.h"
#include "framework/core/SceneObjectExtension.h"
#include "framework/core/ScrollRectExtension.h"
#include "framework/core/StringExtension.h"
#include "framework/core/TranformExtension.h"
#include "framework/core/TypeExtensions.h"

#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "tests/engine/ui_fixture.h"

using namespace Engine;

namespace Transforms = Marrowkit::TranformExtension;
namespace Strings = Marrowkit::StringExtension;
using Marrowkit::EStringMatchType;

namespace
{
// Checks the framework's extension helpers by calling them and reading the effect back through the
// engine's own accessors. Tests on this fixture build real scene objects, canvases, animators and
// renderers, while those for text, type descriptions and rectangles run without it on case tables
// or registered descriptors. Tests that destroy objects or resize scroll content step a frame
// before they look at the result. Tree supplies the hierarchy for the search test, where three
// objects share a name and differ by tag.
class Extensions : public Testing::UiTest
{
protected:
    // Root ─ A ─ A1 ─ Target(deep)
    //      │    └ Enemy (Clone)
    //      └ B ─ Target
    //           └ B1 ─ Target(deeper)
    Ref<SceneObject> Tree()
    {
        // A is created before B, so a pre-order walk enters A's branch first and meets the target
        // tagged deep. A walk level by level meets B's direct child, tagged shallow, one level
        // earlier. Changing the order of creation or the nesting would change what both searches
        // are expected to find.
        auto root = SceneObject::Create("Root");
        auto a = SceneObject::Create("A", root.Get());
        auto a1 = SceneObject::Create("A1", a.Get());
        SceneObject::Create("Target", a1.Get())->SetTag("deep");
        SceneObject::Create("Enemy (Clone)", a.Get());
        auto b = SceneObject::Create("B", root.Get());
        SceneObject::Create("Target", b.Get())->SetTag("shallow");
        auto b1 = SceneObject::Create("B1", b.Get());
        SceneObject::Create("Target", b1.Get())->SetTag("deeper");
        return root;
    }
};

// Carries no data. Its descriptor is handed to DestroyAllChildren as the component type that
// spares a child.
class Marker : public Component
{
};
}

TEST_F(Extensions, ALayerGoesToTheWholeTreeAndChildrenSwitchTogether)
{
    auto root = SceneObject::Create("Root");
    auto a = SceneObject::Create("A", root.Get());
    auto b = SceneObject::Create("B", root.Get());
    auto deep = SceneObject::Create("Deep", a.Get());
    // The layer has to reach the root itself and the grandchild Deep as well as the two direct
    // children.
    Marrowkit::SceneObjectExtension::SetLayerRecursively(*root, 5);
    for (auto object : {root, a, b, deep})
        EXPECT_EQ(object->Layer(), 5) << object->Name();

    // This writes the children's own flags and leaves the root's alone. Deep is hidden through its
    // parent, yet its own flag stays true, so switching A back on restores it without another
    // call.
    Marrowkit::SceneObjectExtension::SetActiveChilds(*root, false);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(deep->ActiveSelf()) << "only the direct children";
    Marrowkit::SceneObjectExtension::SetActiveChilds(*root, true);
    EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf());
    EXPECT_FALSE(Marrowkit::SceneObjectExtension::IsTemplateAsset(*deep)) << "a live object";
}

TEST_F(Extensions, ARectangleStretchedOverItsParentCoversItExactly)
{
    auto& canvas = MakeCanvas();
    auto& panel = RectTransform::Create("Panel", &canvas.Owner());
    panel.SetSizeDelta({300, 200});
    panel.SetAnchoredPosition({50, -70});
    auto& layer = RectTransform::Create("Layer", &panel.Owner());
    // Anchors, pivot, size, position and scale all start with values that would keep the layer off
    // its parent's box, so a property the helper forgets to reset shows up in the checks below.
    layer.SetAnchors({0.2f, 0.2f}, {0.3f, 0.9f});
    layer.SetPivot({0, 1});
    layer.SetSizeDelta({40, 10});
    layer.Transform().SetLocalPosition({12, 34, 5});
    layer.Transform().SetLocalScale({2, 2, 2});

    Marrowkit::RectTransformExtension::StretchFullParent(layer);
    EXPECT_EQ(layer.AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(layer.AnchorMax(), Vector2(1, 1));
    // With the anchors on the parent's corners, zero offsets mean no margin on any side.
    EXPECT_EQ(layer.OffsetMin(), Vector2(0, 0));
    EXPECT_EQ(layer.OffsetMax(), Vector2(0, 0));
    EXPECT_EQ(layer.Transform().LocalScale(), Vector3(1));
    // Comparing corners in world space also catches what the offsets cannot show, such as a
    // leftover depth of 5 from the local position or a leftover scale.
    auto inner = layer.WorldCorners();
    auto outer = panel.WorldCorners();
    for (int corner = 0; corner < 4; ++corner)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(inner[corner][axis], outer[corner][axis], 1e-3f) << corner << " " << axis;
}

TEST_F(Extensions, EdgesMoveInwardsFromTheParentsEdgesAndSizesFollowTheAspect)
{
    namespace Rects = Marrowkit::RectTransformExtension;
    auto& canvas = MakeCanvas();
    auto& panel = RectTransform::Create("Panel", &canvas.Owner());
    // Stretching first puts the anchors on the parent's edges, so that each number below is a
    // distance from the edge it names. The four setters must also leave each other's edges alone,
    // which is why the corners are read after the last call.
    Rects::StretchFullParent(panel);
    Rects::SetLeft(panel, 10);
    Rects::SetRight(panel, 20);
    Rects::SetTop(panel, 30);
    Rects::SetBottom(panel, 40);
    auto corners = panel.WorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right.
    EXPECT_NEAR(corners[0].x, 10, 1e-3f);
    EXPECT_NEAR(corners[0].y, 40, 1e-3f);
    // Right and top count inwards from the far edges of a 1080 by 1920 canvas, which gives 1060
    // and 1890 rather than positions beyond the canvas.
    EXPECT_NEAR(corners[2].x, 1080 - 20, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1920 - 30, 1e-3f);

    auto& icon = RectTransform::Create("Icon", &canvas.Owner());
    // The aspect is height over width: the width is kept and the height becomes 200 * 0.5 = 100.
    Rects::SetSizeByWidth(icon, 200, 0.5f);
    EXPECT_EQ(icon.SizeDelta(), Vector2(200, 100));
    // Here the height is kept and the same ratio is divided out: 300 / 1.5 = 200 for the width.
    Rects::SetSizeByHeight(icon, 300, 1.5f);
    EXPECT_EQ(icon.SizeDelta(), Vector2(200, 300));
}

TEST_F(Extensions, DeepSearchesFindTheNearestOrTheFirstInPreOrderButNeverTheParent)
{
    auto root = Tree();
    auto& top = root->transform;
    auto* nearest = Transforms::FindDeepChildBFS(top, "Target");
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->Owner().Tag(), "shallow") << "a grandchild beats a great-grandchild";
    auto* first = Transforms::FindDeepChildDFS(top, "Target");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Owner().Tag(), "deep") << "the first child's subtree comes first";

    // Default arguments are not available through a function pointer, so the match type is spelled
    // out in each call of this loop.
    for (auto find : {Transforms::FindDeepChildBFS, Transforms::FindDeepChildDFS})
    {
        auto* enemy = find(top, "enemy", EStringMatchType::Contains_IgnoreCase);
        ASSERT_TRUE(enemy);
        EXPECT_EQ(enemy->Owner().Name(), "Enemy (Clone)");
        EXPECT_FALSE(find(top, "enemy", EStringMatchType::Contains));
        EXPECT_FALSE(find(top, "Root", EStringMatchType::Exactly)) << "the parent is never found";
        // A missing name finds nothing; it does not act as a wildcard.
        EXPECT_FALSE(find(top, std::nullopt, EStringMatchType::Exactly));
        // Just the existence of a match is checked, because the two searches rightly return
        // different targets.
        EXPECT_TRUE(find(top, "target", EStringMatchType::Exactly_IgnoreCase));
    }
}

TEST_F(Extensions, ChildrenAreCountedByTheirOwnFlagAndClearedWithExceptions)
{
    auto root = SceneObject::Create("Root");
    // The suffix separates the two match types used below: "Keep (1)" fails an exact match with
    // "Keep" but contains it.
    auto keep = SceneObject::Create("Keep", root.Get());
    auto keepOne = SceneObject::Create("Keep (1)", root.Get());
    auto marked = SceneObject::Create("Marked", root.Get());
    marked->AddComponent<Marker>();
    auto off = SceneObject::Create("Off", root.Get());
    off->SetActive(false);
    // The flag says whether inactive children count too: four with Off, three without it.
    EXPECT_EQ(Transforms::GetChildCount(root->transform, true), 4);
    EXPECT_EQ(Transforms::GetChildCount(root->transform, false), 3);
    root->SetActive(false);
    EXPECT_EQ(Transforms::GetChildCount(root->transform, false), 3) << "their own flags, not the hierarchy";
    root->SetActive(true);

    // The helper takes a type descriptor rather than a C++ type, so Marker has to be registered
    // before it can be named as an exception.
    auto& marker = Marrowkit::TypeRegistry::Register<Marker>("Tests", "Marker").Base<Component>().Descriptor();
    // Either exception is enough to survive. Keep stays by its name and Marked by its component,
    // while "Keep (1)" and Off satisfy neither and go.
    Transforms::DestroyAllChildren(root->transform, &marker, "Keep", EStringMatchType::Exactly);
    // A frame passes before the references are tested, so that destruction put off until the
    // frame's end has taken place.
    Frames(1);
    EXPECT_TRUE(keep);
    EXPECT_FALSE(keepOne);
    EXPECT_TRUE(marked);
    EXPECT_FALSE(off);

    auto again = SceneObject::Create("Keep (2)", root.Get());
    // With no component type to spare, Marked loses its protection, and the looser match now keeps
    // "Keep (2)" along with Keep.
    Transforms::DestroyAllChildren(root->transform, nullptr, "Keep", EStringMatchType::Contains);
    Frames(1);
    EXPECT_TRUE(keep);
    EXPECT_TRUE(again);
    EXPECT_FALSE(marked);
}

TEST_F(Extensions, OneAxisOfAPositionRotationOrScaleChangesAndTheOthersStay)
{
    auto parent = SceneObject::Create("Parent");
    // The offset parent makes world and local x differ by 10, so a helper that mixes up the two
    // spaces gives a wrong number.
    parent->transform.SetPosition({10, 0, 0});
    auto child = SceneObject::Create("Child", parent.Get());
    auto& t = child->transform;
    t.SetLocalPosition({1, 2, 3});
    // World x 20 under a parent at 10 must be stored as local x 10, with y and z unchanged.
    Transforms::SetPosX(t, 20);
    EXPECT_EQ(t.Position(), Vector3(20, 2, 3));
    EXPECT_EQ(t.LocalPosition(), Vector3(10, 2, 3));
    // The Add helpers work on the current value: 3 + 4 = 7 here, and 2 - 2 = 0 for y below.
    Transforms::AddLocalPosZ(t, 4);
    EXPECT_EQ(t.LocalPosition(), Vector3(10, 2, 7));
    Transforms::AddPosY(t, -2);
    EXPECT_EQ(t.Position(), Vector3(20, 0, 7));
    Transforms::SetLocalScaleY(t, 3);
    // The scale starts at 1 on each axis, so adding 1 to x gives 2, while y holds the 3 just set
    // and z stays 1.
    Transforms::AddLocalScaleX(t, 1);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 3, 1));
    Transforms::SetLocalEulerAngleY(t, 90);
    // 90 + 45 = 135, which the later world-angle checks expect to find again after x has changed.
    Transforms::AddLocalEulerAngleY(t, 45);
    EXPECT_NEAR(t.LocalEulerAngles().y, 135, 1e-3f);
    // The parent is not rotated, so world angles equal local ones and y must still read 135.
    Transforms::SetEulerAngleX(t, 30);
    EXPECT_NEAR(t.EulerAngles().x, 30, 1e-3f);
    EXPECT_NEAR(t.EulerAngles().y, 135, 1e-3f);
    Transforms::AddEulerAngleZ(t, 10);
    EXPECT_NEAR(t.EulerAngles().z, 10, 1e-3f);
}

TEST(Texts, NamesMatchInFourWays)
{
    struct Case
    {
        const char* text;
        const char* pattern;
        EStringMatchType type;
        bool matches;
    };
    // An exact match covers the whole text, so a "(Clone)" suffix defeats it. Ignoring case
    // reaches beyond ASCII, pairing É with é, but compares character by character, so ß does not
    // equal SS. The value 7 names no match type; equal texts still match under it, so an unknown
    // value must neither throw nor simply answer false.
    const Case cases[] = {
        {"Enemy", "Enemy", EStringMatchType::Exactly, true},
        {"Enemy", "enemy", EStringMatchType::Exactly, false},
        {"Enemy", "eNEMY", EStringMatchType::Exactly_IgnoreCase, true},
        {"Enemy (Clone)", "Enemy", EStringMatchType::Exactly_IgnoreCase, false},
        {"Enemy (Clone)", "Clone", EStringMatchType::Contains, true},
        {"Enemy (Clone)", "clone", EStringMatchType::Contains, false},
        {"Enemy (Clone)", "clone", EStringMatchType::Contains_IgnoreCase, true},
        {"ÉCLAIR", "éclair", EStringMatchType::Exactly_IgnoreCase, true},
        {"Straße", "STRASSE", EStringMatchType::Exactly_IgnoreCase, false},
        {"", "", EStringMatchType::Exactly, true},
        {"x", "x", static_cast<EStringMatchType>(7), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Strings::IsMatchWith(c.text, c.pattern, c.type), c.matches) << c.text << " / " << c.pattern;
    // The third argument switches case sensitivity off when true.
    EXPECT_TRUE(Strings::Contains("Torpedo", "PED", true));
    EXPECT_FALSE(Strings::Contains("Torpedo", "PED", false));
}

TEST(Texts, CamelCaseSplitsIntoWordsAndCapitalsStay)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    // A capital after a small letter opens a word. A run of capitals stays together except for its
    // last letter when a small one follows: HTMLParser becomes HTML and Parser. Digits form a word
    // of their own, and the first letter is raised.
    const Case splits[] = {
        {"playerHealthBar", "Player Health Bar"},
        {"HTMLParser", "HTML Parser"},
        {"myURLValue", "My URL Value"},
        {"x", "X"},
        {"", ""},
        {"ammo2Slot", "Ammo 2 Slot"},
    };
    for (const Case& c : splits)
        EXPECT_EQ(Strings::SplitCamelCase(c.in), c.out) << c.in;
    // In UTF-8 the é of élan takes two bytes, so the helper must raise a whole character and not a
    // byte. A leading digit has no capital and stays as it is.
    const Case capitals[] = {{"", ""}, {"ship", "Ship"}, {"Ship", "Ship"}, {"élan", "Élan"}, {"1st", "1st"}};
    for (const Case& c : capitals)
        EXPECT_EQ(Strings::CapitalizeFirstChar(c.in), c.out) << c.in;
}

TEST(Texts, NumbersReadTheSameWhateverTheLanguage)
{
    struct Case
    {
        const char* text;
        float value;
    };
    // The decimal point is the one accepted separator, whatever the machine's locale. Text that is
    // not a number from end to end gives 0 rather than the part that could be read, so "1,5" is 0
    // and not 1. Surrounding white space is skipped, but "\\t42" holds a real backslash and a
    // letter t instead of a tab and fails. 1e-50 is well formed and too small for a float, hence
    // 0.
    const Case cases[] = {
        {"1.5e2", 150}, {"1,5", 0}, {" -2.25 ", -2.25f}, {"+3", 3},    {".5", 0.5f},
        {"7.", 7},      {"1e", 0},  {"abc", 0},          {"", 0},      {"0x10", 0},
        {"1 000", 0},   {"inf", 0}, {"1e-50", 0},        {"\\t42", 0}, {"\t42\n", 42},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Strings::TryParseToFloat(c.text), c.value) << c.text;
    // 1e50 lies beyond the float range of about 3.4e38 and becomes infinity instead of failing.
    // The full word Infinity is read as a number, although the short form in the table above is
    // not.
    EXPECT_TRUE(std::isinf(Strings::TryParseToFloat("1e50")));
    EXPECT_TRUE(std::isinf(Strings::TryParseToFloat("-Infinity")));
}

TEST(Texts, ADateTakesAnotherTimeOfDayAndKeepsItsKind)
{
    DateTime morning(2026, 3, 14, 9, 26, 53, 589, DateTimeKind::Utc);
    // Seconds and milliseconds left out become zero, so the 53 and 589 of the morning must not
    // survive into the evening.
    auto evening = Marrowkit::DateTimeExtension::ChangeTime(morning, 18, 30);
    EXPECT_EQ(evening, DateTime(2026, 3, 14, 18, 30, 0, 0, DateTimeKind::Utc));
    // The kind is read separately, so the check holds whether or not the comparison of two dates
    // looks at it.
    EXPECT_EQ(evening.Kind(), DateTimeKind::Utc);
    auto local = Marrowkit::DateTimeExtension::ChangeTime(DateTime(2026, 1, 1, DateTimeKind::Local), 1, 2, 3, 4);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Millisecond(), 4);
}

namespace
{
// Serves purely as a type with an argument. Box<int> gets registered and linked to an open
// definition; Box<float> is left unregistered so that looking it up must throw.
template <class T>
struct Box
{
};
// Both members are public in C++. What makes one of them private to the serialiser is the access
// given at registration.
struct Settings
{
    int volume = 0;
    int hidden = 0;
};
class Ship : public Component
{
public:
    // Registered without an access argument and stored as a public field, also for types derived
    // from this one.
    float speed = 0;
};
// Adds no field, so a stored field reported for it must come from Ship.
class Gunboat : public Ship
{
};
}

TEST(TypeDescriptions, WhatTheSerialiserStoresAndHowTypesRelate)
{
    using namespace Marrowkit;
    // An open generic has no C++ type to register, since a template is not a type. It is therefore
    // described by name and flagged by hand.
    auto& box = TypeRegistry::Describe("Tests", "Box`1");
    box.isGenericDefinition = true;
    // GenericOf is the link that later relates this type to the open definition. Its declared base
    // is just the root object, so without the link the two would be unrelated.
    auto& boxOfInt = TypeRegistry::Register<Box<int>>("Tests", "Box<Int32>")
                         .Base(TypeRegistry::RootObject())
                         .GenericOf(box)
                         .Descriptor();
    auto& settings = TypeRegistry::Register<Settings>("Tests", "Settings")
                         .Base(TypeRegistry::RootObject())
                         .Serializable()
                         .Field("volume", &Settings::volume)
                         .Field("hidden", &Settings::hidden, MemberAccess::Private)
                         .Descriptor();
    auto& bare = TypeRegistry::Describe("Tests", "Bare");
    bare.isSerializable = true;
    auto& ship =
        TypeRegistry::Register<Ship>("Tests", "Ship").Base<Component>().Field("speed", &Ship::speed).Descriptor();
    auto& gunboat = TypeRegistry::Register<Gunboat>("Tests", "Gunboat").Base<Ship>().Descriptor();
    // Marked and given a field, this type meets the conditions that Settings meets, which leaves
    // the namespace as the reason for its rejection.
    auto& system = TypeRegistry::Describe("System.Collections", "Record");
    system.isSerializable = true;
    system.fields.push_back({"value"});

    EXPECT_TRUE(TypeExtensions::IsEngineSerializable(settings));
    EXPECT_FALSE(TypeExtensions::IsEngineSerializable(bare)) << "marked, but nothing to store";
    EXPECT_FALSE(TypeExtensions::IsEngineSerializable(system)) << "the System namespace";
    // Gunboat was never marked serialisable. It qualifies through its base chain, which runs over
    // Ship and Component to the engine's object type.
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable(gunboat)) << "an engine object";
    EXPECT_FALSE(TypeExtensions::IsEngineSerializable(box)) << "an open definition";
    // The two counts pin the tables of supported types, so adding or removing an entry has to be
    // matched here.
    EXPECT_EQ(TypeExtensions::engineSerializablePrimitiveTypes().size(), 13u);
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable(*TypeRegistry::FindByName("System.Int32")));
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable(TypeRegistry::Of<std::string>()));
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable(TypeRegistry::Of<Vector3>()));
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable(*TypeRegistry::FindByName("Engine.Color")));
    EXPECT_EQ(TypeExtensions::engineSerializableBuiltinTypes().size(), 13u);

    auto fields = TypeExtensions::GetSerializedFields(settings);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->name, "volume");
    // Index 1 is hidden, the second field registered. The descriptor is a live reference, so the
    // flag takes effect at the next query, and a private field with it is stored like a public
    // one: 1 becomes 2.
    settings.fields[1].serializeField = true;
    EXPECT_EQ(TypeExtensions::GetSerializedFields(settings).size(), 2u);
    EXPECT_EQ(TypeExtensions::GetSerializedFields(gunboat).size(), 1u) << "the base's public field";

    EXPECT_TRUE(TypeExtensions::InheritsFrom(gunboat, ship));
    EXPECT_TRUE(TypeExtensions::InheritsFrom(gunboat, TypeRegistry::EngineObject()));
    EXPECT_FALSE(TypeExtensions::InheritsFrom(ship, gunboat));
    // A closed generic counts as inheriting from its own open definition, even though that is not
    // its base.
    EXPECT_TRUE(TypeExtensions::InheritsFrom(boxOfInt, box));
    EXPECT_TRUE(TypeExtensions::IsSubclassOfRawGeneric(boxOfInt, box));
    EXPECT_FALSE(TypeExtensions::IsSubclassOfRawGeneric(settings, box));
    EXPECT_THROW(TypeRegistry::Of<Box<float>>(), std::invalid_argument) << "never registered";
}

TEST(Rectangles, TouchingCountsAsMeeting)
{
    using Marrowkit::RectExtension::Intersects;
    struct Case
    {
        Rect a, b;
        bool meet;
    };
    // Each rectangle is x, y, width, height. The first spans 0 to 10 both ways, so one starting at
    // x = 10 shares an edge and one at (10, 10) a single corner, and both meet it. A gap of 0.01
    // is enough to part them, and -6 + 5 = -1 ends below it. Full containment meets as well.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true}, {{0, 0, 10, 10}, {10, 0, 5, 5}, true},
        {{0, 0, 10, 10}, {10, 10, 5, 5}, true}, {{0, 0, 10, 10}, {10.01f, 0, 5, 5}, false},
        {{0, 0, 10, 10}, {2, 2, 1, 1}, true},   {{0, 0, 10, 10}, {0, -6, 10, 5}, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Intersects(c.a, c.b), c.meet) << c.b.x << "," << c.b.y;
        // The answer must not depend on which rectangle comes first.
        EXPECT_EQ(Intersects(c.b, c.a), c.meet);
    }
}

TEST_F(Extensions, AScrollViewCentresAPointOrAnItemAndClampsAtItsEnds)
{
    namespace Scrolls = Marrowkit::ScrollRectExtension;
    auto& canvas = MakeCanvas();
    auto& window = Box(canvas, "Window", {0, 0}, {600, 400});
    auto& list = window.Owner().AddComponent<ScrollRect>();
    list.SetMovementType(MovementType::Clamped);
    auto& content = RectTransform::Create("Content", &window.Owner());
    // Content of 2400 by 1600 in a window of 600 by 400 leaves 1800 to scroll across and 1200
    // upwards. The expected positions below are fractions of these distances.
    content.SetSizeDelta({2400, 1600});
    list.SetContent(&content);
    list.SetHorizontal(true);
    list.SetVertical(true);
    // A frame lets the scroll view take up its content and sizes before positions are calculated
    // from them.
    Frames(1);

    struct Case
    {
        Vector2 focus;
        Vector2 position;
    };
    // A point is centred by subtracting half the window and dividing by the scrollable distance:
    // (1500 - 300) / 1800 = 0.6667 and (500 - 200) / 1200 = 0.25. Points nearer to an edge than
    // half a window cannot be centred and clamp: 100 - 300 is negative and gives 0, and (2350 -
    // 300) / 1800 is above 1 and gives 1.
    const Case cases[] = {
        {{1200, 800}, {0.5f, 0.5f}},        {{100, 100}, {0, 0}}, {{2350, 1590}, {1, 1}}, {{300, 1400}, {0, 1}},
        {{1500, 500}, {0.6666667f, 0.25f}},
    };
    for (const Case& c : cases)
    {
        auto at = Scrolls::CalculateFocusedScrollPosition(list, c.focus);
        EXPECT_NEAR(at.x, c.position.x, 1e-4f) << c.focus.x << "," << c.focus.y;
        EXPECT_NEAR(at.y, c.position.y, 1e-4f) << c.focus.x << "," << c.focus.y;
    }

    auto& item = RectTransform::Create("Stage12", &content.Owner());
    // Anchored to the content's bottom left corner, the item's position uses the same coordinates
    // as the focus points. It repeats the last row of the table, so both routes must reach the
    // same scroll position.
    item.SetAnchors({0, 0}, {0, 0});
    item.SetSizeDelta({100, 100});
    item.SetAnchoredPosition({1500, 500});
    Scrolls::FocusOnItem(list, item);
    EXPECT_NEAR(list.HorizontalNormalizedPosition(), 0.6666667f, 1e-3f);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.25f, 1e-3f);
    auto itemCorners = item.WorldCorners();
    auto windowCorners = window.RectTransform().WorldCorners();
    // The sum of two opposite corners is twice the centre, so equal sums mean equal centres.
    EXPECT_NEAR(itemCorners[0].x + itemCorners[2].x, windowCorners[0].x + windowCorners[2].x, 0.1f)
        << "the item is in the middle of the window";

    Scrolls::FocusAtPoint(list, {0, 0});
    EXPECT_NEAR(list.HorizontalNormalizedPosition(), 0, 1e-3f);

    // Content that fits its window, or an axis that does not scroll, keeps its position.
    list.SetVertical(false);
    // 300 is less than the window's 400, so nothing is left to scroll upwards, and dividing by
    // that distance would make no sense.
    content.SetSizeDelta({2400, 300});
    Frames(1);
    auto before = list.NormalizedPosition();
    // The axes are handled apart: y is handed back untouched, while x is still calculated as (1200
    // - 300) / 1800 = 0.5.
    auto kept = Scrolls::CalculateFocusedScrollPosition(list, Vector2(1200, 0));
    EXPECT_EQ(kept.y, before.y);
    EXPECT_NEAR(kept.x, 0.5f, 1e-4f);
}

TEST_F(Extensions, AnAnimatorIsAskedForItsParametersAndClips)
{
    namespace Animators = Marrowkit::AnimatorExtension;
    auto idle = std::make_shared<AnimationClip>("Idle", true);
    auto wreck = std::make_shared<AnimationClip>("Wreck_1");
    // Shares its name with the first clip but is a separate object that no state uses.
    auto stray = std::make_shared<AnimationClip>("Idle");
    auto controller = std::make_shared<AnimatorController>();
    // State names and clip names differ on purpose: the clip Wreck_1 sits in the state Sink, so a
    // search by state name would miss it. One clip may also serve two states.
    controller->states = {{"Idle", idle}, {"Sink", wreck}, {"Again", idle}};
    controller->parameters = {{"Speed", AnimatorParameterType::Float}, {"Sunk", AnimatorParameterType::Trigger}};
    auto object = SceneObject::Create("Ship");
    auto& animator = object->AddComponent<Animator>();
    animator.controller = controller;

    EXPECT_TRUE(Animators::HasParameterOfType(animator, "Speed", AnimatorParameterType::Float));
    // Name and type must both fit, and the name of a parameter is case-sensitive, unlike that of a
    // clip.
    EXPECT_FALSE(Animators::HasParameterOfType(animator, "Speed", AnimatorParameterType::Int));
    EXPECT_FALSE(Animators::HasParameterOfType(animator, "speed", AnimatorParameterType::Float));
    EXPECT_FALSE(Animators::HasParameterOfType(animator, "", AnimatorParameterType::Trigger));
    EXPECT_TRUE(Animators::ContainsAnimation(animator, "wreck_1"));
    // Part of a clip's name is not enough.
    EXPECT_FALSE(Animators::ContainsAnimation(animator, "Wreck"));
    EXPECT_TRUE(Animators::ContainsAnimation(animator, std::shared_ptr<const AnimationClip>(wreck)));
    EXPECT_FALSE(Animators::ContainsAnimation(animator, std::shared_ptr<const AnimationClip>(stray)))
        << "the very clip, not one of the same name";
    // Starting with an unrelated clip shows that the result is written in both outcomes: replaced
    // by the match when one is found, and cleared when none is, so a stale clip never remains.
    std::shared_ptr<const AnimationClip> found = stray;
    EXPECT_TRUE(Animators::TryGetAnimation(animator, "IDLE", found));
    EXPECT_EQ(found, idle);
    EXPECT_FALSE(Animators::TryGetAnimation(animator, "Fly", found));
    EXPECT_FALSE(found);
}

TEST_F(Extensions, ARendererIsSeenWhileItsBoxTouchesTheView)
{
    auto eye = SceneObject::Create("Camera");
    auto& camera = eye->AddComponent<Camera>();
    camera.fieldOfView = 60;
    camera.farClipPlane = 100;
    // The box reaches 1 unit from its centre each way, which the edge cases below depend on.
    auto box = std::make_shared<Mesh>(MeshBuilder::Box({2, 2, 2}));
    auto target = SceneObject::Create("Target");
    auto& renderer = target->AddComponent<MeshRenderer>();
    renderer.mesh = box;
    struct Case
    {
        const char* name;
        Vector3 position;
        bool seen;
    };
    // The view is 60 degrees high and, on this portrait screen, about 35 degrees wide.
    const Case cases[] = {
        {"straight ahead", {0, 0, 20}, true},
        {"behind", {0, 0, -20}, false},
        {"beyond the far plane", {0, 0, 102}, false},
        {"straddling the far plane", {0, 0, 100.5f}, true},
        {"off to the side", {20, 0, 20}, false},
        {"at the top edge", {0, 12.4f, 20}, true},
        {"above", {0, 14, 20}, false},
        {"inside the near plane", {0, 0, 0.5f}, true},
    };
    for (const Case& c : cases)
    {
        target->transform.SetPosition(c.position);
        EXPECT_EQ(Marrowkit::RendererExtension::IsVisibleFromCamera(renderer, camera), c.seen) << c.name;
    }
    // The position that was behind the camera is now in front of it, so the test must follow the
    // camera's rotation.
    eye->transform.SetEulerAngles({0, 180, 0});
    target->transform.SetPosition({0, 0, -20});
    EXPECT_TRUE(Marrowkit::RendererExtension::IsVisibleFromCamera(renderer, camera)) << "turned round";
    // The target stays where it was just seen, so the missing mesh alone makes the answer false:
    // without it there is no box to test.
    renderer.mesh = nullptr;
    EXPECT_FALSE(Marrowkit::RendererExtension::IsVisibleFromCamera(renderer, camera));
}
