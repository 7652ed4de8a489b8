// The battle scene's shader values for the caustics and the mover that sends a ship's navigation
// agent to its target.
#include <gtest/gtest.h>

#include "engine/animation/NavMeshAgent.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture.h"
#include "game/combat/effects/CausticsController.h"
#include "game/combat/effects/EnemyMover.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Korvane;

namespace
{
// Adds nothing to WorldTest; it only gives these tests a suite name of their own.
class SceneEffects : public Testing::WorldTest
{
};

TEST_F(SceneEffects, TheCausticsHandTheirFieldsToTheShadersEachFrame)
{
    auto water = SceneObject::Create("Caustics");
    auto& caustics = water->AddComponent<CausticsController>();
    // The component publishes its fields as frames run, so one frame has to pass before the
    // globals can be read.
    Frames(1);
    // Serves as the list of values and, through its size, as the full list of names: a float added
    // to the component must be added here too or the count below fails.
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
        // Stops the test when a name is missing, since reading an empty optional on the next line
        // would be undefined.
        ASSERT_TRUE(ShaderGlobals::Float(name).has_value()) << name;
        EXPECT_FLOAT_EQ(*ShaderGlobals::Float(name), value) << name;
    }
    EXPECT_EQ(ShaderGlobals::Floats().size(), std::size(defaults)) << "no other names";
    EXPECT_TRUE(ShaderGlobals::Textures().empty()) << "textures only once set";

    auto flow = std::make_shared<Texture>(TextureFormat::Rgba8, 2, 2);
    auto light = std::make_shared<Texture>(TextureFormat::R8, 2, 2);
    caustics.FlowMapTex = flow;
    caustics.CausticsTex = light;
    // Changed after the first frame on purpose: a component that published its fields only once
    // would still show 0.75 and 1 below. This field reaches the shaders under the name
    // _CausticsWave1_Multiply.
    caustics.CausticsIntensity = 0.4f;
    caustics.GlobalSpeed = 2.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(*ShaderGlobals::Float("_CausticsWave1_Multiply"), 0.4f);
    EXPECT_FLOAT_EQ(*ShaderGlobals::Float("_GlobalSpeed"), 2.0f);
    // Compares pointers, so the shaders must be given this very texture and not a copy.
    EXPECT_EQ(ShaderGlobals::Texture("_FlowMap"), flow);
    EXPECT_EQ(ShaderGlobals::Texture("_CausticsMap"), light);
}

TEST_F(SceneEffects, TheMoverBringsItsShipToTheTargetAndStopsShortByTheStoppingDistance)
{
    auto ship = SceneObject::Create("Ship");
    ship->transform.SetPosition({0, 2, 0});
    auto& agent = ship->AddComponent<NavMeshAgent>();
    agent.speed = 6;
    agent.stoppingDistance = 1;
    auto& mover = ship->AddComponent<EnemyMover>();
    auto target = SceneObject::Create("Target");
    target->transform.SetPosition({30, 0, 40});

    // The ship already carries an agent, yet nothing moves: the mover uses only the agent and
    // target assigned to it, and Move() with neither set is harmless.
    mover.Move();
    Frames(5);
    EXPECT_EQ(ship->transform.Position(), Vector3(0, 2, 0)) << "no agent, no target: nothing moves";

    mover._navMeshAgent = &agent;
    mover._targetTf = target;
    mover.Move();
    // Sixty frames make up one second of game time in this fixture.
    Frames(60);
    // A second at 6 units a second, straight toward the target over the plane.
    Vector3 travelled = ship->transform.Position();
    // Height is left out of the length, because the agent travels over the plane while the ship
    // stays at 2 and the target lies at 0.
    EXPECT_NEAR(glm::length(Vector3(travelled.x, 0, travelled.z)), 6, 0.05f);
    // The target lies at x 30 and z 40, so a straight path keeps x / z at 30 / 40 = 0.75 all
    // along.
    EXPECT_NEAR(travelled.x / travelled.z, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(travelled.y, 2) << "the ship keeps its height";
    EXPECT_FALSE(agent.Arrived());

    // The target moving on is not followed until the next Move().
    target->transform.SetPosition({-30, 0, 40});
    // Ten seconds are ample. The target was 50 units off and the ship halts 1 short, so 49 units
    // in all; 6 are done, and the other 43 take a little over 7 s.
    Frames(600);
    EXPECT_NEAR(agent.RemainingDistance(), 1, 1e-3f);
    // Measured to the old target spot, raised to the ship's height of 2, which shows that the
    // moved target did not bend the path.
    EXPECT_NEAR(glm::distance(ship->transform.Position(), Vector3(30, 2, 40)), 1, 1e-3f);
    EXPECT_TRUE(agent.Arrived());
    mover.Move();
    // The way to the new spot is about 60 units, some 10 s at speed 6, and 900 frames give 15 s.
    Frames(900);
    EXPECT_NEAR(glm::distance(ship->transform.Position(), Vector3(-30, 2, 40)), 1, 1e-3f);
    Vector3 halted = ship->transform.Position();
    Frames(30);
    // An exact comparison: even a slight jitter around the stopping distance would fail it.
    EXPECT_EQ(ship->transform.Position(), halted) << "it stays put once there";
}
}
