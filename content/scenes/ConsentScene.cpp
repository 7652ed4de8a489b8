/*
 * Builds the consent popup over a plain backdrop, as five full copies of one card, one per
 * language. Each copy is translated and given its font while it is built, and its buttons call the
 * one Authentication gate that all the copies share. The copies go into a LocalizeObject on the
 * popup, and the gate gets the popup itself and the privacy address.
 */
#include "content/Settings.h"
#include "content/kit/Art.h"
#include "content/kit/Fonts.h"
#include "content/kit/Kit.h"
#include "content/kit/Texts.h"
#include "content/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/profile/Authentication.h"
#include "game/profile/Localization.h"

namespace Korvane::Content
{
namespace
{
using namespace Kit;

// The name becomes that of the copy's root object, while the language code picks both the text in
// In and the font from Fonts::For.
struct Variant
{
    const char* name;
    const char* language;
};

// The copies enter LocalizeObject::Objects in this order, so index 0 is English and index 4
// ChineseTraditional. A new row also needs a branch in In.
constexpr Variant Variants[] = {{"English", "en"},
                                {"Japanese", "ja"},
                                {"Portuguese", "pt"},
                                {"ChineseSimplified", "zh-Hans"},
                                {"ChineseTraditional", "zh-Hant"}};

// The English wording is both the key into Texts and the English result, so rewording a label
// changes its key. A code without a branch of its own falls through to traditional Chinese: "ko"
// would give texts.zhHant.
std::string In(const char* language, const std::string& english)
{
    // Held as a std::string so that == compares characters; on the bare pointers it would compare
    // addresses.
    std::string code = language;
    if (code == "en")
        return english;
    auto& texts = Texts::Of(english);
    return code == "ja" ? texts.ja : code == "pt" ? texts.pt : code == "zh-Hans" ? texts.zhHans : texts.zhHant;
}

// One language's popup; its labels carry that language's font, since no flow manager is here yet.
SceneObject& BuildVariant(SceneObject& popup, Authentication& gate, const Variant& variant)
{
    auto& root = Fill(popup, variant.name).Owner();
    auto& card = Card(root, "Card", Place::Centre({900, 1060}, {0, -20}));
    auto font = Fonts::For(variant.language);
    auto text = [&](const std::string& name, const std::string& english, const Place& place, float size) -> Label& {
        auto& label = Text(card, name, In(variant.language, english), place, size, false);
        label.SetFont(font);
        return label;
    };
    Icon(card, "Emblem", "ship", Place::Top({300, 220}, -40));
    text("Title", "Welcome aboard, Captain!", Place::Top({800, 120}, 180), 70).SetColor(Palette::Gold);
    text("Body",
         "Your progress stays on this device. Please read and accept our Terms of Use and Privacy Policy to set sail.",
         Place::Top({780, 300}, 320), 44);
    auto& terms = Button(card, "TermsButton", "", Place::At({0.5f, 0}, {-200, 330}, {360, 110}));
    auto& privacy = Button(card, "PrivacyButton", "", Place::At({0.5f, 0}, {200, 330}, {360, 110}));
    // These labels are made here so that they take the copy's font. They hang under the button's
    // "Face" child, which Button has to provide under that name.
    for (auto [button, english] : {std::pair{&terms, "Terms of Use"}, std::pair{&privacy, "Privacy Policy"}})
    {
        auto& label = Text(*button->Owner().Find("Face"), "Text", In(variant.language, english),
                           Place::Centre({320, 80}), 40, false);
        label.SetFont(font);
        label.SetWordWrap(false);
    }
    auto& accept = Button(card, "AcceptButton", "", Place::Bottom({620, 150}, 60), ButtonStyle::Primary);
    auto& acceptLabel = Text(*accept.Owner().Find("Face"), "Text", In(variant.language, "Accept"),
                             Place::Centre({560, 110}), 64, false);
    acceptLabel.SetFont(font);
    // The handlers run after this function has returned, so each holds its own copy of the Ref,
    // not a reference to this local.
    Ref<Authentication> target(&gate);
    terms.onClick.Subscribe(&gate, [target] { target->TermOfUseOpen(); });
    privacy.onClick.Subscribe(&gate, [target] { target->PrivacyPolicyOpen(); });
    accept.onClick.Subscribe(&gate, [target] { target->OnClickAccept(); });
    return root;
}
}

void BuildConsentScene()
{
    auto gateObject = SceneObject::Create("Authentication");
    gateObject->AddComponent<IOSAudioFix>();
    auto& canvasRect = RectTransform::Create("Canvas");
    canvasRect.Owner().AddComponent<Engine::Canvas>();
    canvasRect.Owner().AddComponent<Engine::GraphicRaycaster>();
    auto& background = Fill(canvasRect.Owner(), "Background");
    background.Owner().AddComponent<Image>().SetColor({0.05f, 0.13f, 0.27f, 1});
    Picture(canvasRect.Owner(), "Glow", Art::Circle, Place::Centre({1800, 1800}, {0, 500}),
            {0.16f, 0.42f, 0.72f, 0.35f});
    Picture(canvasRect.Owner(), "Logo", "ship", Place::Top({420, 320}, 200), {1, 1, 1, 0.16f});

    auto& popup = Fill(canvasRect.Owner(), "TermOfUsePopUp");
    Backdrop(popup.Owner());
    // Starts hidden, and nothing in this function turns it on.
    popup.Owner().SetActive(false);

    // The gate's object comes before the popup's in the scene, so it finds the popup ready.
    auto& gate = gateObject->AddComponent<Authentication>();
    gate.termOfUsePopUp = Ref<SceneObject>(&popup.Owner());
    gate.privacyAddress = Settings::Load().privacyAddress;

    auto& localize = popup.Owner().AddComponent<LocalizeObject>();
    for (auto& variant : Variants)
        localize.Objects.emplace_back(&BuildVariant(popup.Owner(), gate, variant));
    PopIn(popup.Owner());
}
}
