// Holds the balance data for the whole run: kept across scene loads and reached as
// GameDataController::I()->Data2 by the stage and the meta screens.
#pragma once

#include "game/Prelude.h"
#include "game/profile/MasterData.h"

#include <memory>

namespace Korvane
{
class GameDataController : public Component
{
public:
    static GameDataController* I();
    static void SetI(GameDataController* holder);

    // Set by the template. Data is a second asset that nothing reads; Data2 is the one in use.
    std::shared_ptr<const MasterData> Data;
    std::shared_ptr<const MasterData> Data2;

    const MasterData& GetData() const { return *Data2; }

protected:
    void OnCreate() override;
};
}
