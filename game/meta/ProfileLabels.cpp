/*
 * Ties screen widgets to the profile by three routes. The coin, gem and price widgets subscribe to
 * UserData's change events while enabled, the lives counter registers with UpdateManager and reads
 * its values again on every update, and the mode and skin widgets take their look from the profile
 * when created or enabled. What OnEnable subscribes or registers is undone in OnDisable, with the
 * widget itself as the key, so the two must stay paired.
 */
#include "game/meta/ProfileLabels.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"

namespace Korvane
{
// The event reports only later changes, so the current amount is also written once here. Without a
// profile the label keeps the text it had until the first change.
void CoinLable::OnEnable()
{
    _lbl = GetComponent<Engine::Label>();
    UserData::OnCashChanged.Subscribe(this, [this](int value) { UpdateData(value); });
    if (auto user = UserData::I())
        UpdateData(user->Cash());
}

void CoinLable::OnDisable()
{
    UserData::OnCashChanged.Unsubscribe(this);
}

void CoinLable::UpdateData(int value)
{
    if (_lbl)
        _lbl->SetText(std::to_string(value));
}

void GemLabel::OnEnable()
{
    _lbl = GetComponent<Engine::Label>();
    UserData::OnGemChanged.Subscribe(this, [this](int value) { UpdateData(value); });
    if (auto user = UserData::I())
        UpdateData(user->Gem());
}

void GemLabel::OnDisable()
{
    UserData::OnGemChanged.Unsubscribe(this);
}

void GemLabel::UpdateData(int value)
{
    if (_lbl)
        _lbl->SetText(std::to_string(value));
}

std::string HeartLabel::FullText()
{
    using Engine::Application::SystemLanguage;
    switch (UserData::GetDeviceLanguage())
    {
    case SystemLanguage::Japanese:
        return "満タン";
    case SystemLanguage::Portuguese:
        return "CHEIO";
    case SystemLanguage::ChineseSimplified:
        return "已满";
    case SystemLanguage::ChineseTraditional:
        return "已滿";
    default:
        return "FULL";
    }
}

void HeartLabel::OnCreate()
{
    _label = GetComponent<Engine::Label>();
    if (Button)
        Button->onClick.Subscribe(this, [this] { ShowPopupLive(); });
}

void HeartLabel::ShowPopupLive()
{
    if (PopupLive)
        PopupLive->SetActive(true);
}

void HeartLabel::Refresh()
{
    const int lives = UserData::GetLives();
    if (_label)
        _label->SetText(std::to_string(lives));
    // Five lives or more count as full: at 4 the countdown is still in charge, at 5 the button
    // goes and the countdown label shows the full word instead.
    if (lives > 4)
    {
        if (Button)
            Button->Owner().SetActive(false);
        if (_labelCD)
            _labelCD->SetText(FullText());
    }
    else if (PopupLive && PopupLive->ActiveSelf() && Button)
        Button->Owner().SetActive(true);
}

void HeartLabel::OnEnable()
{
    Refresh();
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
}

void HeartLabel::OnDisable()
{
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

// The countdown is written first and Refresh runs last, so that at five or more lives the full
// word replaces it within the same call. 125 seconds read as 02:05.
void HeartLabel::OnUpdate()
{
    const int seconds = UserData::GetLivesCountdown();
    if (_labelCD)
        _labelCD->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    if (_label)
        _label->SetText(std::to_string(UserData::GetLives()));
    if (UserData::GetLives() > 4)
        Refresh();
}

void HardModeSpriteChanger::OnCreate()
{
    _img = GetComponent<Engine::Image>();
}

void HardModeSpriteChanger::OnEnable()
{
    // Both sprites must be present, since the mode picks between index 0 and 1; with fewer, the
    // image is left as it is.
    if (!_img || Images.size() < 2)
        return;
    _img->SetSprite(UserData::GetGameMode() == 1 ? Images[1] : Images[0]);
}

void ChangeSkinButton::OnCreate()
{
    _img = GetComponent<Engine::Image>();
    _btn = GetComponent<Engine::Button>();
    _imgs = Owner().GetComponentsInChildren<Engine::Image>(true);
    _lbls = Owner().GetComponentsInChildren<Engine::Label>(true);
    // UpdateData reads _colors by the index of _lbls, so the original colours are gathered before
    // its first call, while they are still undimmed.
    for (auto& label : _lbls)
        _colors.push_back(label->Color());
    if (auto user = UserData::I())
        UpdateData(user->Cash());
}

void ChangeSkinButton::OnEnable()
{
    UserData::OnCashChanged.Subscribe(this, [this](int value) { UpdateData(value); });
}

void ChangeSkinButton::OnDisable()
{
    UserData::OnCashChanged.Unsubscribe(this);
}

void ChangeSkinButton::UpdateData(int value)
{
    const bool afford = value >= Value;
    if (_img)
        _img->SetSprite(afford ? Active : Deactive);
    if (afford && _btn)
        _btn->SetInteractable(true);
    for (auto& image : _imgs)
    {
        // The button's own image shows the state by its swapped sprite, so it is left out of the
        // fading.
        if (!image || image.Get() == _img.Get())
            continue;
        auto colour = image->Color();
        colour.a = afford ? 1.0f : 0.5f;
        image->SetColor(colour);
    }
    for (std::size_t i = 0; i < _lbls.size(); ++i)
        if (_lbls[i])
            _lbls[i]->SetColor(afford ? _colors[i] : Engine::Color{1, 1, 1, 0.5f});
}

void GameModeButton::OnCreate()
{
    if (auto button = GetComponent<Engine::Button>())
        button->onClick.Subscribe(this, [this] { OnClick(); });
}

void GameModeButton::OnEnable()
{
    const bool hard = UserData::GetGameMode() != 0;
    if (Label)
        Label->SetText(hard ? "Hard" : "NORMAL");
    if (IconHard)
        IconHard->SetActive(hard);
    if (UserData::GetHardMode() == 0)
        Owner().SetActive(false);
}

void GameModeButton::OnClick()
{
    if (Tutorial)
        Tutorial->SetActive(false);
    // Mode 0 becomes 1 and any other mode goes back to 0. It is stored first, so that whatever
    // ChangeGameMode starts can already read the new value.
    UserData::SetGameMode(UserData::GetGameMode() == 0 ? 1 : 0);
    if (auto flow = MainManager::I())
        flow->ChangeGameMode(nullptr);
}

void StageSkinImage::OnCreate()
{
    auto image = GetComponent<Engine::Image>();
    // A negative skin turns into a huge unsigned number here, so the two range checks below reject
    // it too and leave the image as it was.
    const auto skin = static_cast<std::size_t>(UserData::GetSkin());
    if (!image)
        return;
    if (skin < Images.size())
        image->SetSprite(Images[skin]);
    if (skin < Colors.size())
        image->SetColor(Colors[skin]);
}

void StageSkinText::OnCreate()
{
    auto label = GetComponent<Engine::Label>();
    const auto skin = static_cast<std::size_t>(UserData::GetSkin());
    if (!label)
        return;
    if (skin < Texts.size())
        label->SetText(Texts[skin]);
    if (skin < Colors.size())
        label->SetColor(Colors[skin]);
}

void StageSkinObject::OnCreate()
{
    const auto skin = static_cast<std::size_t>(UserData::GetSkin());
    // Everything is hidden first, so that at most one choice remains; a skin beyond the list
    // leaves all of them hidden.
    for (auto& object : Objects)
        if (object)
            object->SetActive(false);
    if (skin < Objects.size() && Objects[skin])
        Objects[skin]->SetActive(true);
}
}
