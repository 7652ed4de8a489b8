// Small parts of the screens that keep in step with the profile: the coin, gem and lives counters,
// a price button that greys out while the player cannot afford it, the normal / hard mode toggle
// and its sprite swap, and the stage-skin parts that restyle an image, a text or a choice of
// objects by the skin of the current stage (0, 1 or 2). The skin parts apply once when created;
// screens are made afresh on every opening, so they follow the level.
#pragma once

#include "engine/ui/Color.h"
#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{
class Button;
class Image;
class Label;
}

namespace Korvane
{
class CoinLable : public Component
{
public:
    Ref<Engine::Label> _lbl;
    void UpdateData(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class GemLabel : public Component
{
public:
    Ref<Engine::Label> _lbl;
    void UpdateData(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class HeartLabel : public Component, public IUpdatable
{
public:
    // Set by the template; the button and the popup are optional.
    Ref<Engine::Button> Button;
    Ref<SceneObject> PopupLive;
    Ref<Engine::Label> _labelCD;
    Ref<Engine::Label> _label;

    void ShowPopupLive();
    void OnUpdate() override;
    // The word for full lives in the device's language.
    static std::string FullText();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};

class HardModeSpriteChanger : public Component
{
public:
    std::vector<std::string> Images;
    Ref<Engine::Image> _img;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

class ChangeSkinButton : public Component
{
public:
    // Set by the template.
    std::int64_t Value = 0;
    std::string Active, Deactive;

    void UpdateData(int value);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Engine::Image> _img;
    std::vector<Ref<Engine::Image>> _imgs;
    std::vector<Engine::Color> _colors;
    std::vector<Ref<Engine::Label>> _lbls;
    Ref<Engine::Button> _btn;
};

class GameModeButton : public Component
{
public:
    Ref<Engine::Label> Label;
    Ref<SceneObject> IconHard;
    Ref<SceneObject> Tutorial;

    void OnClick();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

class StageSkinImage : public Component
{
public:
    std::vector<std::string> Images;
    std::vector<Engine::Color> Colors;

protected:
    void OnCreate() override;
};

class StageSkinText : public Component
{
public:
    std::vector<Engine::Color> Colors;
    std::vector<std::string> Texts;

protected:
    void OnCreate() override;
};

class StageSkinObject : public Component
{
public:
    std::vector<Ref<SceneObject>> Objects;

protected:
    void OnCreate() override;
};

// Markers without behaviour.
class HeartCountdownLabel : public Component
{
};
class LevelSelectButton : public Component
{
};
class StageSkinColor : public Component
{
};
}
