// The language helpers on a device of each language: replaced texts and line breaks, the variant
// that shows, the fonts from the flow manager, and the Japanese padding.
#include "content/kit/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/Localization.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"
#include "host/common/FontLocator.h"
#include "tests/framework/FakePlatform.h"

using namespace Korvane;

namespace
{
class Languages : public Testing::FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // Starts from a copy of the installed services and swaps the font service alone, so the
        // fake device and the rest stay in place.
        auto services = Engine::Platform::Current();
        services.fonts = &fonts;
        Engine::Platform::Install(services);
    }
    void TearDown() override
    {
        FrameworkTest::TearDown();
        UserData::ResetStatics();
    }
    // The flow manager with one font per language, made before the views as in the main scene.
    MainManager& Flow()
    {
        // The fonts are loaded before For is asked for them.
        Korvane::Content::Fonts::Load();
        auto& flow = SceneObject::Create("MainManager")->AddComponent<MainManager>();
        flow.FontEN = Korvane::Content::Fonts::For("en");
        flow.FontJP = Korvane::Content::Fonts::For("ja");
        flow.FontPor = Korvane::Content::Fonts::For("pt");
        flow.FontCNS = Korvane::Content::Fonts::For("zh-Hans");
        flow.FontCNT = Korvane::Content::Fonts::For("zh-Hant");
        return flow;
    }
    Engine::Label& Localized(const std::string& jp, const std::string& ps, const std::string& cns,
                             const std::string& cnt)
    {
        // Built as a template is, so the fields are in place before the component comes to life.
        auto object = Instantiate([&] {
            auto object = SceneObject::Create("Text");
            object->AddComponent<Engine::RectTransform>();
            // The starting text; a language for which LocalizeTMP does nothing still shows "Play".
            object->AddComponent<Engine::Label>().SetText("Play");
            auto& localize = object->AddComponent<LocalizeTMP>();
            localize.JP = jp;
            localize.PS = ps;
            localize.CNS = cns;
            localize.CNT = cnt;
            return object;
        });
        return *object->GetComponent<Engine::Label>();
    }

    // The platform services hold a pointer to this member, so it has to live as long as they are
    // in use by the test.
    Host::FontLocator fonts;
};
}

TEST_F(Languages, LocalizeTMPTakesTheDevicesTextWithLineBreaks)
{
    struct Case
    {
        std::string language;
        std::string shown;
        bool fontChanged;
    };
    // For ja the field holds a backslash and an n as two characters, and the label must show a
    // real line break. The zh-Hans row keeps both the text and the font, although the flow manager
    // has a font for it, and languages without a field, such as de, do the same. The escaped bytes
    // must come through unchanged.
    const Case cases[] = {
        {"ja", "A\nB", true},       {"pt", "", true},
        {"zh-Hans", "Play", false}, {"zh-Hant", "\xe9\x96\x8b\xe5\xa7\x8b", true},
        {"en", "Play", false},      {"de", "Play", false},
    };
    for (auto& each : cases)
    {
        // Set before the flow manager and the label are made, because both choose by the device
        // language.
        device.language = each.language;
        auto& flow = Flow();
        auto& label = Localized("A\\nB", "", "", "\xe9\x96\x8b\xe5\xa7\x8b");
        EXPECT_EQ(label.Text(), each.shown) << each.language;
        // The null check keeps a label without a font from matching a manager that has none to
        // give.
        EXPECT_EQ(label.Font() == flow.GetFont() && flow.GetFont() != nullptr, each.fontChanged) << each.language;
        // The manager is removed and a frame run so that the next language meets a fresh one.
        Destroy(flow.Owner());
        Frames(1);
    }
}

TEST_F(Languages, LocalizeObjectShowsTheLanguagesEntryOrTheFirst)
{
    struct Case
    {
        std::string language;
        int entries;
        int shown;
    };
    // The places are en 0, ja 1, pt 2, zh-Hans 3 and zh-Hant 4. A list too short for its language
    // falls back to entry 0, not to the last one: zh-Hant with four entries would need index 4, so
    // it shows 0. An unlisted language such as ko also gets 0.
    const Case cases[] = {
        {"en", 5, 0},      {"ja", 5, 1},      {"pt", 3, 2}, {"zh-Hans", 4, 3}, {"zh-Hans", 3, 0}, {"zh-Hant", 5, 4},
        {"zh-Hant", 3, 0}, {"zh-Hant", 4, 0}, {"ja", 1, 0}, {"pt", 2, 0},      {"ko", 5, 0},
    };
    for (auto& each : cases)
    {
        device.language = each.language;
        std::vector<Ref<SceneObject>> objects;
        for (int i = 0; i < each.entries; ++i)
        {
            auto object = SceneObject::Create("Variant" + std::to_string(i));
            object->AddComponent<Engine::RectTransform>();
            object->AddComponent<Engine::Label>();
            objects.push_back(object);
        }
        Instantiate([&] {
            auto object = SceneObject::Create("Variants");
            // The list is assigned while the template is built, so it is complete when the
            // component picks an entry.
            object->AddComponent<LocalizeObject>().Objects = objects;
            return object;
        });
        // Checks the hidden entries too, so exactly one variant may be active.
        for (int i = 0; i < each.entries; ++i)
            EXPECT_EQ(objects[i]->ActiveSelf(), i == each.shown)
                << each.language << " with " << each.entries << " entries, entry " << i;
    }
}

TEST_F(Languages, FontChangingLiftsJapaneseLabelsByItsPadding)
{
    // Returns the label's height after the component has started. No flow manager exists here, so
    // the padding must work without one.
    auto lift = [&](const std::string& language) {
        device.language = language;
        auto object = Instantiate([&] {
            auto object = SceneObject::Create("Text");
            object->AddComponent<Engine::RectTransform>().SetAnchoredPosition({0, 20});
            object->AddComponent<Engine::Label>();
            object->AddComponent<FontChanging>();
            return object;
        });
        return object->GetComponent<Engine::RectTransform>()->AnchoredPosition().y;
    };
    EXPECT_FLOAT_EQ(lift("en"), 20);
    // The start height is 20 and Japanese adds 8, giving 28; the other languages leave it alone.
    EXPECT_FLOAT_EQ(lift("ja"), 28);
    EXPECT_FLOAT_EQ(lift("pt"), 20);
}
