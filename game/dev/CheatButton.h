// A test button that tops up a currency: 1000 coins, or 1000 gems, a press.
#pragma once

#include "game/Prelude.h"

namespace Korvane
{
class CheatButton : public Component
{
public:
    // Set by the template: coins when true, gems when false.
    bool IsCoin = false;

    static constexpr int Amount = 1000;

protected:
    void OnCreate() override;
};
}
