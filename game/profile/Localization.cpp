/*
 * Applies the device language to labels and to prepared object variants. LocalizeTMP and
 * FontChanging take their font from MainManager::GetFont, while LocalizeObject names the font
 * field itself, next to the index of its variant. Without a MainManager the fonts stay as the
 * template set them.
 */
#include "game/profile/Localization.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

namespace Korvane
{
using Engine::Application::SystemLanguage;

std::string WithLineBreaks(std::string text)
{
    std::string broken;
    broken.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Both characters must be there, so a backslash at the very end is kept. The five
        // characters a, b, backslash, n, c become four: a, b, line break, c.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n')
        {
            broken += '\n';
            ++i;
        }
        else
            broken += text[i];
    }
    return broken;
}

namespace
{
void UseLanguageFont(Engine::Label& label)
{
    if (auto flow = MainManager::I())
        if (auto font = flow->GetFont())
            label.SetFont(font);
}
}

void LocalizeTMP::OnCreate()
{
    _label = GetComponent<Engine::Label>();
    if (!_label)
        return;
    std::string* text = nullptr;
    switch (UserData::GetDeviceLanguage())
    {
    case SystemLanguage::Japanese:
        text = &JP;
        break;
    case SystemLanguage::Portuguese:
        text = &PS;
        break;
    case SystemLanguage::ChineseSimplified:
        // The Chinese texts are optional: with an empty one, text stays null and the label keeps
        // its own text and font.
        if (!CNS.empty())
            text = &CNS;
        break;
    case SystemLanguage::ChineseTraditional:
        if (!CNT.empty())
            text = &CNT;
        break;
    default:
        break;
    }
    if (!text)
        return;
    *text = WithLineBreaks(*text);
    UseLanguageFont(*_label);
    _label->SetText(*text);
}

void LocalizeObject::OnCreate()
{
    for (auto& object : Objects)
        if (object)
            object->SetActive(false);
    // With fewer entries than a language needs, the first one shows.
    auto pick = [&](std::size_t index, MainManager::Font MainManager::*font) -> std::size_t {
        // Returning 0 falls back to the first entry with its font untouched. With three entries,
        // Simplified Chinese asks for index 3, and 3 >= 3 gives 0.
        if (index >= Objects.size() || !Objects[index])
            return 0;
        if (auto flow = MainManager::I())
            if (auto label = Objects[index]->GetComponentInChildren<Engine::Label>(true); label && flow.Get()->*font)
                label->SetFont(flow.Get()->*font);
        return index;
    };
    std::size_t chosen = 0;
    switch (UserData::GetDeviceLanguage())
    {
    case SystemLanguage::Japanese:
        chosen = pick(1, &MainManager::FontJP);
        break;
    case SystemLanguage::Portuguese:
        chosen = pick(2, &MainManager::FontPor);
        break;
    case SystemLanguage::ChineseSimplified:
        chosen = pick(3, &MainManager::FontCNS);
        break;
    case SystemLanguage::ChineseTraditional:
        chosen = pick(4, &MainManager::FontCNT);
        break;
    default:
        break;
    }
    // An empty list still leaves chosen at 0, so the bound is tested again.
    if (chosen < Objects.size() && Objects[chosen])
        Objects[chosen]->SetActive(true);
}

void FontChanging::OnCreate()
{
    auto label = GetComponent<Engine::Label>();
    auto language = UserData::GetDeviceLanguage();
    if (language == SystemLanguage::English)
        return;
    if (label)
        UseLanguageFont(*label);
    if (language != SystemLanguage::Japanese)
        return;
    // A UI label is placed by its anchored position, so the shift goes there; any other object
    // moves in local space.
    if (auto rect = GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(0, Padding));
    else
        Transform().SetLocalPosition(Transform().LocalPosition() + Vector3(0, Padding, 0));
}
}
