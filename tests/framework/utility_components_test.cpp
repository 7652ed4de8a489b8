// The drop-in components: centre of mass, surviving scene loads, the frame-rate display, the
// particle relay and keyboard shortcuts, each in a running world.
#include "framework/core/CenterOfMass.h"
#include "framework/core/KeepAcrossSceneLoads.h"
#include "framework/core/ParticleSystemCallback.h"
#include "framework/core/_InputKeyBoard.h"
#include "framework/ui/widgets/FPSCounter.h"

#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/FontLibrary.h"
#include "tests/engine/text_fonts.h"
#include "tests/engine/ui_fixture.h"

using namespace Engine;
using Marrowkit::CenterOfMass;

namespace
{
// Runs the drop-in components in a live world and watches what they do to the objects around them.
// A helper creates an object with the component and lets the test fill in its fields inside the
// builder, before the creation hooks act on them. Frames are then stepped by hand, and the results
// are read from the object, the label on the screen or the component's events. Some components
// remove themselves during a frame, so the tests hold those through Ref handles, which turn false
// once the target is gone.
class UtilityComponents : public Testing::UiTest
{
protected:
    // The returned reference dangles once the component destroys itself, so a test that runs
    // frames past that point wraps it in a Ref first.
    template <class T>
    T& Built(const std::function<void(SceneObject&, T&)>& setUp)
    {
        T* made = nullptr;
        Instantiate([&] {
            auto object = SceneObject::Create(Engine::TypeName<T>());
            made = &object->template AddComponent<T>();
            // Runs while the object is still being built, so settings made here are seen by what
            // the component does on creation.
            setUp(*object, *made);
            return object;
        });
        return *made;
    }
};
}

TEST_F(UtilityComponents, TheCentreOfMassGoesToTheBodyWhenAskedAndTheComponentGoes)
{
    Ref<Rigidbody> body;
    Ref<Rigidbody2D> flat;
    auto& both = Built<CenterOfMass>([&](SceneObject& object, CenterOfMass& c) {
        body = Ref<Rigidbody>(&object.AddComponent<Rigidbody>());
        flat = Ref<Rigidbody2D>(&object.AddComponent<Rigidbody2D>());
        c._centerOfMassOffset = {0, -2, 1};
    });
    // No frame has run yet: with the default mode the offset is applied during creation itself.
    EXPECT_EQ(body->centerOfMass, Vector3(0, -2, 1)) << "applied when created";
    EXPECT_EQ(flat->centerOfMass, Vector2(0)) << "a 3D body wins over a 2D one";
    // Taken while the component is still alive; after the frame the plain reference may no longer
    // be used.
    Ref<CenterOfMass> gone(&both);
    Frames(1);
    EXPECT_FALSE(gone) << "it removes itself";
    // The component goes, but its object and the body on it stay.
    EXPECT_TRUE(body);

    Ref<Rigidbody2D> onlyFlat;
    auto& later = Built<CenterOfMass>([&](SceneObject& object, CenterOfMass& c) {
        onlyFlat = Ref<Rigidbody2D>(&object.AddComponent<Rigidbody2D>());
        object.transform.SetPosition({10, 0, 0});
        c._centerOfMassOffset = {3, 4, 5};
        c._automaticSetMode = CenterOfMass::AutomaticSetModes::OnStart;
        c._autoDestroyComponentAfterSet = false;
    });
    EXPECT_EQ(onlyFlat->centerOfMass, Vector2(0)) << "not before the start";
    Frames(1);
    // A 2D body takes x and y of the offset (3, 4, 5) and drops z.
    EXPECT_EQ(onlyFlat->centerOfMass, Vector2(3, 4));
    // The gizmo is placed in the world: position (10, 0, 0) plus offset (3, 4, 5) gives (13, 4,
    // 5).
    EXPECT_EQ(later.gizmoCenter, Vector3(13, 4, 5));
    Ref<CenterOfMass> kept(&later);
    Frames(1);
    EXPECT_TRUE(kept);

    Ref<Rigidbody> scripted;
    auto& manual = Built<CenterOfMass>([&](SceneObject& object, CenterOfMass& c) {
        scripted = Ref<Rigidbody>(&object.AddComponent<Rigidbody>());
        c._centerOfMassOffset = {1, 1, 1};
        c._automaticSetMode = CenterOfMass::AutomaticSetModes::ScriptOnly;
    });
    Frames(2);
    // In this mode two frames pass without effect, and the offset arrives with the explicit call
    // below.
    EXPECT_EQ(scripted->centerOfMass, Vector3(0));
    manual.SetCenterOfMass();
    EXPECT_EQ(scripted->centerOfMass, Vector3(1));
}

TEST_F(UtilityComponents, AKeptObjectOutlivesASceneLoad)
{
    SceneManager::Register("Harbour", [] {
        SceneObject::Create("Lighthouse")->AddComponent<Marrowkit::KeepAcrossSceneLoads>();
        SceneObject::Create("Pier");
    });
    SceneManager::Register("Open Sea", [] { SceneObject::Create("Wave"); });
    SceneManager::LoadScene("Harbour");
    // Loading is not complete when LoadScene returns, so frames pass before the objects are looked
    // up.
    Frames(2);
    Ref<SceneObject> lighthouse;
    Ref<SceneObject> pier;
    World::Current().Walk(true, [&](SceneObject& object) {
        if (object.Name() == "Lighthouse")
            lighthouse = Ref<SceneObject>(&object);
        if (object.Name() == "Pier")
            pier = Ref<SceneObject>(&object);
        // False keeps the walk going, since two objects are wanted; returning true would end it.
        return false;
    });
    // Both must have been found first, or an empty pier handle at the end would prove nothing
    // about the load.
    ASSERT_TRUE(lighthouse && pier);
    SceneManager::LoadScene("Open Sea");
    Frames(3);
    EXPECT_TRUE(lighthouse);
    EXPECT_FALSE(pier);
}

namespace
{
// The frame-rate label on the screen: its colour, text and pixel rectangle.
struct Shown
{
    Color color;
    std::string text;
    Rect pixels;
};

// Reports the first object named "FPS" that the walk meets and stops there. With none it returns
// the Shown as it was default-made, which the editor-only test relies on. With two labels on
// screen it cannot tell them apart, so the corner test walks the world itself.
Shown FrameRateLabel()
{
    Shown shown;
    World::Current().Walk(false, [&](SceneObject& object) {
        if (object.Name() != "FPS")
            return false;
        auto label = object.GetComponent<Label>();
        shown.color = label->Color();
        shown.text = label->Text();
        auto corners = object.GetComponent<RectTransform>()->WorldCorners();
        // Corners 0 and 2 lie on a diagonal, the lower left and the upper right, which is enough
        // to span the rectangle.
        shown.pixels = Rect::MinMax(Vector2(corners[0]), Vector2(corners[2]));
        return true;
    });
    return shown;
}
}

TEST_F(UtilityComponents, TheFrameRateShowsInTheColourOfItsBand)
{
    struct Case
    {
        float rate;
        Color color;
        const char* text;
    };
    const Case cases[] = {
        {55, Marrowkit::ColorHelper::Lime, "FPS: 55"},
        {45, Marrowkit::ColorHelper::Yellow, "FPS: 45"},
        {36, Marrowkit::ColorHelper::Red, "FPS: 36"},
    };
    // A frame lasts 1 / rate, so a case covers about 4.5 s whatever its rate: 55 × 4.5 = 247.5
    // gives 247 frames, and 36 × 4.5 gives 162.
    for (const Case& c : cases)
    {
        Built<Marrowkit::FPSCounter>([](SceneObject&, Marrowkit::FPSCounter&) {});
        // Two seconds of warming up, one odd reading of a single frame, then a full window.
        for (int frame = 0; frame < static_cast<int>(c.rate * 4.5f); ++frame)
            world().RunFrame(1.0f / c.rate);
        auto shown = FrameRateLabel();
        EXPECT_EQ(shown.text, c.text) << c.rate;
        EXPECT_EQ(shown.color, c.color) << c.rate;
        // Removes this case's label, or the next case could read the old one.
        ClearScene();
    }
}

TEST_F(UtilityComponents, TheFrameRateSitsInItsCornerOverEverything)
{
    // The size is set before the counter is built, as the expected pixels below are worked out for
    // 1920 by 1080.
    Input::FeedScreenSize(1920, 1080);
    FontLibrary::Current().SetFont("en", std::make_shared<FontAsset>(FontAsset({TextTest::Latin()})));
    Built<Marrowkit::FPSCounter>([](SceneObject&, Marrowkit::FPSCounter& counter) {
        counter._anchor = Marrowkit::FPSCounter::Anchor::RightBottom;
    });
    Frames(1);
    auto shown = FrameRateLabel();
    // 1750 from the left and 1040 from the top is 0 to 40 from the bottom.
    EXPECT_NEAR(shown.pixels.x, 1750, 0.01f);
    EXPECT_NEAR(shown.pixels.y, 0, 0.01f);
    // 1750 + 170 = 1920, so the label ends at the right edge of the screen.
    EXPECT_NEAR(shown.pixels.width, 170, 0.01f);
    EXPECT_NEAR(shown.pixels.height, 40, 0.01f);
    // One frame is too short for a measurement, so the rate still reads 0 and falls into the red
    // band.
    EXPECT_EQ(shown.text, "FPS: 0");
    EXPECT_EQ(shown.color, Marrowkit::ColorHelper::Red);

    auto draw = CanvasSystem::Current().BuildDrawData();
    ASSERT_FALSE(draw.canvases.empty());
    int glyphs = 0;
    // The text has six characters, but the space has no quad, which leaves F, P, S, the colon and
    // 0. Filtering by kind and colour keeps other quads out of the count.
    for (auto& batch : draw.canvases.back().batches)
        for (auto& quad : batch.quads)
            if (batch.kind == UiQuadKind::Glyph && quad.color == Marrowkit::ColorHelper::Red)
                ++glyphs;
    EXPECT_EQ(glyphs, 5) << "\"FPS: 0\" is drawn in red, on the last canvas of all";

    auto& offset = Built<Marrowkit::FPSCounter>([](SceneObject&, Marrowkit::FPSCounter& counter) {
        counter._anchor = Marrowkit::FPSCounter::Anchor::LeftTop;
        counter._xOffset = 10;
        counter._yOffset = 20;
    });
    (void)offset;
    Frames(1);
    int found = 0;
    World::Current().Walk(false, [&](SceneObject& object) {
        if (object.Name() == "FPS")
        {
            auto corners = object.GetComponent<RectTransform>()->WorldCorners();
            // Corner 1 is the top left. World y grows upwards, so 20 down from the top is 1080 -
            // 20 = 1060.
            if (std::fabs(corners[1].x - 10) < 0.01f && std::fabs(corners[1].y - (1080 - 20)) < 0.01f)
                ++found;
        }
        return false;
    });
    EXPECT_EQ(found, 1) << "the top-left one, 10 in and 20 down";
}

TEST_F(UtilityComponents, AnEditorOnlyCounterRemovesItselfInTheGame)
{
    auto& counter = Built<Marrowkit::FPSCounter>([](SceneObject&, Marrowkit::FPSCounter& c) { c.editorOnly = true; });
    Ref<Marrowkit::FPSCounter> handle(&counter);
    Frames(1);
    EXPECT_FALSE(handle);
    // The label has to go with the component, not stay behind on the screen.
    EXPECT_EQ(FrameRateLabel().text, "");
}

TEST_F(UtilityComponents, AStoppedParticleSystemIsToldOncePerEnablingWhenConstrained)
{
    for (bool constrained : {true, false})
    {
        Ref<ParticleSystem> particles;
        auto& relay = Built<Marrowkit::ParticleSystemCallback>(
            [&](SceneObject& object, Marrowkit::ParticleSystemCallback& callback) {
                auto& system = object.AddComponent<ParticleSystem>();
                // Particles live 0.1 s, so the 0.3 s run after Stop outlasts the last of them and
                // the system can report that it has stopped.
                system.lifetime = {0.1f, 0.1f};
                system.rateOverTime = 50;
                particles = Ref<ParticleSystem>(&system);
                callback._constrainOnStoppedTriggerOneTime = constrained;
            });
        EXPECT_EQ(relay.ParticleSystem(), particles);
        int stops = 0;
        relay.EventOnParticleSystemStopped.Subscribe([&] { ++stops; });
        for (int round = 0; round < 2; ++round)
        {
            Run(0.2f);
            particles->Stop();
            Run(0.3f);
            particles->Play();
        }
        // Two rounds of stopping and playing: the constrained relay tells of the first alone, the
        // other of both.
        EXPECT_EQ(stops, constrained ? 1 : 2) << constrained;
        // Switching the relay off and on arms it again, so one more stop makes 1 + 1 = 2 when
        // constrained and 2 + 1 = 3 when not. The system is already playing from the end of the
        // last round.
        relay.SetEnabled(false);
        relay.SetEnabled(true);
        Run(0.2f);
        particles->Stop();
        Run(0.3f);
        EXPECT_EQ(stops, constrained ? 2 : 3) << "enabled again, it may tell once more";

        std::vector<std::string> told;
        relay.EventOnParticleCollision.Subscribe([&](SceneObject& hit) { told.push_back(hit.Name()); });
        relay.EventOnParticleTrigger.Subscribe([&] { told.push_back("trigger"); });
        relay.EventOnParticleUpdateJobScheduled.Subscribe([&] { told.push_back("job"); });
        // The hooks are called directly rather than through a simulated hit, with the relay's own
        // object passed as the one that was hit.
        relay.OnParticleCollision(relay.Owner());
        relay.OnParticleTrigger();
        relay.OnParticleUpdateJobScheduled();
        EXPECT_EQ(told, (std::vector<std::string>{relay.Owner().Name(), "trigger", "job"}));
        // The subscribers refer to locals of this pass, so the relay is removed before the next
        // one begins.
        ClearScene();
    }
}

TEST_F(UtilityComponents, KeysFireTheirEventsInTheChosenState)
{
    std::vector<std::string> fired;
    auto& keys = Built<_InputKeyBoard>([&](SceneObject&, _InputKeyBoard& k) {
        k.keyBoardGetKey.resize(3);
        k.keyBoardGetKey[0].keyCode = KeyCode::J;
        k.keyBoardGetKey[0].function.Subscribe([&] { fired.push_back("first J"); });
        k.keyBoardGetKey[1].keyCode = KeyCode::K;
        k.keyBoardGetKey[1].function.Subscribe([&] { fired.push_back("K"); });
        // A second entry for the same key: both fire, in list order, and neither replaces the
        // other.
        k.keyBoardGetKey[2].keyCode = KeyCode::J;
        k.keyBoardGetKey[2].function.Subscribe([&] { fired.push_back("second J"); });
    });
    Input::FeedKey(KeyCode::J, true);
    Frames(3);
    EXPECT_EQ(fired, (std::vector<std::string>{"first J", "second J"})) << "once, in the frame it went down";
    fired.clear();
    keys.pressType = _InputKeyBoard::PressType::Held;
    Frames(3);
    // J is still down from before: three frames times its two entries make 6, and K adds nothing.
    EXPECT_EQ(fired.size(), 6u) << "every frame while held";
    fired.clear();
    keys.pressType = _InputKeyBoard::PressType::Up;
    Input::FeedKey(KeyCode::J, false);
    Frames(2);
    // Two frames ran, but the release counts in one of them, once for each of the two J entries.
    EXPECT_EQ(fired.size(), 2u);
    fired.clear();
    // A value outside the named states matches no key state, so nothing fires although K goes
    // down.
    keys.pressType = static_cast<_InputKeyBoard::PressType>(7);
    Input::FeedKey(KeyCode::K, true);
    Frames(1);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(_InputKeyBoard::KeyBoardIsPressed(static_cast<_InputKeyBoard::PressType>(7), KeyCode::K));
    // Shows that K really is down, so the false above comes from the unknown state and not from
    // the key.
    EXPECT_TRUE(_InputKeyBoard::KeyBoardIsPressed(_InputKeyBoard::PressType::Held, KeyCode::K));
}
