// The light patterns under the water: hands its scales, speeds and strengths, and the two textures, to
// every water shader each frame as shared shader values.
#pragma once

#include "game/Prelude.h"

#include <memory>

namespace Engine
{
class Texture;
}

class CausticsController : public Engine::Component
{
public:
    std::shared_ptr<const Engine::Texture> CausticsTex;
    std::shared_ptr<const Engine::Texture> FlowMapTex;
    float GlobalScale = 1;
    float FlowMapScale_1 = 0.1f;
    float FlowMapScale_2 = 0.15f;
    float FlowMapScale_3 = 0.2f;
    float CausticsScale_1 = 0.1f;
    float CausticsScale_2 = 0.2f;
    float CausticsScale_3 = 0.3f;
    float GlobalSpeed = 1;
    float CausticsSpeed_1 = 0.05f;
    float CausticsSpeed_2 = 0.075f;
    float CausticsSpeed_3 = 0.1f;
    float FlowMapIntensity = 0.3f;
    float CausticsIntensity = 0.75f;

protected:
    void OnFrame() override;
};
