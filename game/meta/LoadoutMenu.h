// The two screens between loading a torpedo stage and playing it. The loadout screen chooses how
// many normal torpedoes to take: the stage's standard count, three more for a rewarded video, or
// five more for 2000 coins. The boost screen then offers three special torpedoes of one kind for
// a rewarded video, or a plain start.
#pragma once

#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine
{
class Button;
class Label;
}

namespace Korvane
{
class AdsController;

class LoadoutMenu : public BaseUIView
{
public:
    // Set by the template.
    Ref<Engine::Label> _titleLabel;
    std::vector<Ref<Engine::Label>> _descLabel;
    std::vector<Ref<Engine::Button>> _videoButton, _coinButton, _normalButton;
    std::vector<Ref<Engine::Label>> _labels;
    Ref<SceneObject> _superTorpedo;
    int _count = 0;

    static constexpr int CoinPrice = 2000;

    void OnVideoButtonClicked();
    void OnCoinButtonClicked();
    void NormalButtonClicked();

    // The stage's standard count of normal torpedoes, from the balance row of the stage.
    static int StandardCount();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Finish();
};

class BoostMenu : public BaseUIView
{
public:
    // Set by the template; each boost button's object is named after its torpedo kind.
    Ref<Engine::Label> _stageLbl;
    std::vector<Ref<Engine::Button>> _videoButton;
    Ref<Engine::Button> _continueButton;

    void OnOpen() override;
    void OnVideoButtonClicked(SceneObject& go);
    void OnContinueButtonClicked();

    // Grants the boost of the kind a button is named after; false when the name is no number.
    static bool Grant(const std::string& kindName);

protected:
    void OnCreate() override;

private:
    void RequestBoost(AdsController& ads, Ref<SceneObject> button);
};
}
