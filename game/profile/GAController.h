// The game's door to the design-event analytics and to the attribution service. Every design
// event goes through Report, which also writes it to the log.
#pragma once

#include "game/Prelude.h"

#include <string>

namespace Korvane
{
class GAController : public Component
{
public:
    // Callers use it without a null test; a stand-in that only logs answers when none is in the scene.
    static GAController* Instance();

    void Report(const std::string& e);
    void RepordAdjust(const std::string& token);
    void GetParam();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
}
