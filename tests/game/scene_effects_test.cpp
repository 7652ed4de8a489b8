// The battle scene's shader values for the caustics under the water.
#include <gtest/gtest.h>

#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture.h"
#include "game/combat/effects/CausticsController.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Korvane;

namespace
{
class SceneEffects : public Testing::WorldTest
{
};

TEST_F(SceneEffects, TheCausticsHandTheirFieldsToTheShadersEachFrame)
{
    auto water = SceneObject::Create("Caustics");
    auto& caustics = water->AddComponent<CausticsController>();
    Frames(1);
    const std::pair<const char*, float> defaults[] = {
        {"_GlobalScale", 1.0f},
        {"_FlowMapScale_1", 0.1f},
        {"_FlowMapScale_2", 0.15f},
        {"_FlowMapScale_3", 0.2f},
        {"_CausticsScale_1", 0.1f},
        {"_CausticsScale_2", 0.2f},
        {"_CausticsScale_3", 0.3f},
        {"_GlobalSpeed", 1.0f},
        {"_CausticsSpeed_1", 0.05f},
        {"_CausticsSpeed_2", 0.075f},
        {"_CausticsSpeed_3", 0.1f},
        {"_FlowMapIntensity", 0.3f},
        {"_CausticsWave1_Multiply", 0.75f},
    };
    for (const auto& [name, value] : defaults)
    {
        ASSERT_TRUE(ShaderGlobals::Float(name).has_value()) << name;
        EXPECT_FLOAT_EQ(*ShaderGlobals::Float(name), value) << name;
    }
    EXPECT_EQ(ShaderGlobals::Floats().size(), std::size(defaults)) << "no other names";
    EXPECT_TRUE(ShaderGlobals::Textures().empty()) << "textures only once set";

    auto flow = std::make_shared<Texture>(TextureFormat::Rgba8, 2, 2);
    auto light = std::make_shared<Texture>(TextureFormat::R8, 2, 2);
    caustics.FlowMapTex = flow;
    caustics.CausticsTex = light;
    caustics.CausticsIntensity = 0.4f;
    caustics.GlobalSpeed = 2.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(*ShaderGlobals::Float("_CausticsWave1_Multiply"), 0.4f);
    EXPECT_FLOAT_EQ(*ShaderGlobals::Float("_GlobalSpeed"), 2.0f);
    EXPECT_EQ(ShaderGlobals::Texture("_FlowMap"), flow);
    EXPECT_EQ(ShaderGlobals::Texture("_CausticsMap"), light);
}
}
