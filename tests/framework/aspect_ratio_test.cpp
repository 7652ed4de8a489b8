// Sizes for the screen's shape, against the worked values: each breakpoint band, the exact
// breakpoint, inversion, manual sizes, and screens that change nothing.
#include "framework/device/AdaptiveResolution.h"

#include "engine/input/Input.h"
#include "framework/core/InspectorAttributes.h"
#include "framework/core/TypeDescriptor.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using Marrowkit::AdaptiveResolution;

namespace
{
// Records what the adaptation events report, so that a test can check both the sizes and how often
// they were announced.
class AspectRatios : public Testing::WorldTest
{
protected:
    struct Told
    {
        std::vector<std::pair<float, float>> adapted;
        std::vector<float> ortho;
        std::vector<float> perspective;
    };

    // The screen size is fed before the component exists, so its first adaptation already sees
    // that shape. The optional setUp and the subscriptions run inside the Instantiate callback,
    // because the first adaptation comes after it and would otherwise miss the changed fields and
    // go unheard.
    AdaptiveResolution& Adapting(int width, int height, const std::function<void(AdaptiveResolution&)>& setUp = {})
    {
        Input::FeedScreenSize(width, height);
        Frames(1);
        AdaptiveResolution* made = nullptr;
        Instantiate([&] {
            auto object = SceneObject::Create("Adaptive");
            made = &object->AddComponent<AdaptiveResolution>();
            if (setUp)
                setUp(*made);
            made->OnAdaptOrthoSize.Subscribe([this](float size) { told.ortho.push_back(size); });
            made->OnAdaptPerspectiveSize.Subscribe([this](float size) { told.perspective.push_back(size); });
            return object;
        });
        return *made;
    }

    void SetUp() override
    {
        WorldTest::SetUp();
        // This event belongs to the class, not to one component, so it is subscribed once per
        // test. Subscribing in Adapting would record every later announcement several times over.
        AdaptiveResolution::OnAdapt().Subscribe(
            [this](float ortho, float perspective) { told.adapted.emplace_back(ortho, perspective); });
    }

    Told told;
};
}

TEST_F(AspectRatios, EachBandScalesTheSizesByTheRatio)
{
    struct Case
    {
        int width, height;
        float aspect, scale, ortho, perspective;
        bool told;
    };
    // The aspect is the longer side over the shorter, which is why 1080 by 1920 matches 1920 by
    // 1080. The scale is that aspect over 16:9: 2.1667 / 1.7778 = 1.21875, and it multiplies the
    // base sizes 10 and 60 into 12.1875 and 73.125. Below the lowest breakpoint the scale is still
    // worked out, but the sizes stay 0 and nothing is announced.
    const Case cases[] = {
        {1920, 1080, 1.7777778f, 1, 10, 60, true},
        {1080, 1920, 1.7777778f, 1, 10, 60, true},
        {2340, 1080, 2.1666667f, 1.21875f, 12.1875f, 73.125f, true},
        {2160, 1080, 2, 1.125f, 11.25f, 67.5f, true},
        {1536, 2048, 1.3333334f, 0.75f, 7.5f, 45, true},
        {1280, 1024, 1.25f, 0.703125f, 0, 0, false},
        {1000, 1000, 1, 0.5625f, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        // Clears what earlier cases recorded, so a count of one belongs to this component.
        told = {};
        auto& adaptive = Adapting(c.width, c.height);
        EXPECT_FLOAT_EQ(adaptive.CurAspect(), c.aspect) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(adaptive.AspectScale(), c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(adaptive.CurOrthoSize(), c.ortho) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(adaptive.CurPerspectiveSize(), c.perspective) << c.width << "x" << c.height;
        EXPECT_EQ(told.adapted.size(), c.told ? 1u : 0u);
        EXPECT_EQ(told.ortho.size(), c.told ? 1u : 0u);
        EXPECT_EQ(told.perspective.size(), c.told ? 1u : 0u);
        if (c.told)
        {
            EXPECT_FLOAT_EQ(told.adapted[0].first, c.ortho);
            EXPECT_FLOAT_EQ(told.perspective[0], c.perspective);
        }
    }
}

TEST_F(AspectRatios, TheExactBreakpointBelongsToTheEntryBelow)
{
    auto& adaptive = Adapting(2160, 1080);
    // Stops the test here if there is no entry, since the next line dereferences the result. An
    // entry applies only when the aspect is strictly above its breakpoint: 2.0 falls to the lower
    // entry and 2.01 does not, while 1.3 is above none of them.
    ASSERT_TRUE(adaptive.GetAdaptiveInfo(2.0f));
    EXPECT_EQ(adaptive.GetAdaptiveInfo(2.0f)->name, "Iphone8");
    EXPECT_EQ(adaptive.GetAdaptiveInfo(2.01f)->name, "IphoneX");
    EXPECT_EQ(adaptive.GetAdaptiveInfo(1.5f)->name, "Ipad");
    EXPECT_EQ(adaptive.GetAdaptiveInfo(1.3f), nullptr);
}

TEST_F(AspectRatios, ARotatedScreenChangesNothingAndANewShapeAdaptsAgain)
{
    auto& adaptive = Adapting(2340, 1080);
    Input::FeedScreenSize(1080, 2340);
    Frames(1);
    // The count stays at one because 2340 / 1080 is the same ratio whichever side is longer. Adapt
    // is called by hand after each new screen size.
    adaptive.Adapt();
    EXPECT_EQ(told.adapted.size(), 1u) << "the same ratio on its side";
    Input::FeedScreenSize(2048, 1536);
    Frames(1);
    adaptive.Adapt();
    EXPECT_EQ(told.adapted.size(), 2u);
    EXPECT_FLOAT_EQ(adaptive.CurOrthoSize(), 7.5f);
    Input::FeedScreenSize(1280, 1024);
    Frames(1);
    adaptive.Adapt();
    // The aspect follows the screen even when no entry matches, but the sizes keep the values from
    // the 4:3 screen, 10 * 0.75 = 7.5.
    EXPECT_FLOAT_EQ(adaptive.CurAspect(), 1.25f);
    EXPECT_FLOAT_EQ(adaptive.CurOrthoSize(), 7.5f) << "the sizes stay as they were";
    EXPECT_EQ(told.adapted.size(), 2u);
}

TEST_F(AspectRatios, InversionManualSizesAndTheTablesOrder)
{
    // Inversion takes the reciprocal of the scale: 1 / 1.21875 = 0.8205, giving 8.2051 and
    // 49.2308.
    auto& inverted = Adapting(2340, 1080, [](AdaptiveResolution& a) { a._isInvert = true; });
    EXPECT_NEAR(inverted.AspectScale(), 0.8205128f, 1e-6f);
    EXPECT_NEAR(inverted.CurOrthoSize(), 8.2051f, 1e-4f);
    EXPECT_NEAR(inverted.CurPerspectiveSize(), 49.2308f, 1e-4f);

    auto& manual = Adapting(2340, 1080, [](AdaptiveResolution& a) {
        // An aspect of 2.1667 is above all three breakpoints, and the largest of them wins. Its
        // manual sizes are used as they are, 14 and 70, without the 1.21875 scale. The entries are
        // given out of order, and two share 1.2, to show that the component's own table is sorted
        // in place and that ties keep their order.
        a._adaptiveInfos = {{"Tablet", 1.2f}, {"Tall", 1.9f, true, 14, 70}, {"Wide", 1.2f}};
    });
    EXPECT_EQ(manual.CurOrthoSize(), 14);
    EXPECT_EQ(manual.CurPerspectiveSize(), 70);
    ASSERT_EQ(manual._adaptiveInfos.size(), 3u);
    EXPECT_EQ(manual._adaptiveInfos[0].name, "Tall") << "largest breakpoint first";
    EXPECT_EQ(manual._adaptiveInfos[1].name, "Tablet") << "equal breakpoints keep their order";
    EXPECT_EQ(manual._adaptiveInfos[2].name, "Wide");

    // The two components above have already announced their sizes, so the record is emptied before
    // the check for silence.
    told = {};
    Adapting(2340, 1080, [](AdaptiveResolution& a) { a._adaptiveInfos.clear(); });
    EXPECT_TRUE(told.adapted.empty() && told.ortho.empty()) << "an empty table tells nothing";
}

TEST(AspectRatioRecords, TheManualSizesShowOnlyWhileSetByHand)
{
    // Reads the reflected field list, so no component or world is needed.
    auto& type = AdaptiveResolution::AdaptiveInfo::Type();
    int conditional = 0;
    for (auto& field : type.fields)
        for (auto& attribute : field.attributes)
            if (auto condition = dynamic_cast<const Marrowkit::ConditionalFieldAttribute*>(attribute.get()))
            {
                EXPECT_EQ(condition->fieldToCheck, "manualSetSize");
                EXPECT_TRUE(field.name.starts_with("manual"));
                ++conditional;
            }
    // Without this count the test would pass even if no field carried the condition, since the
    // checks inside the loops would not run.
    EXPECT_EQ(conditional, 2);
}
