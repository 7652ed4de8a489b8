// A fresh run of the engine for each test, failing the test on any error line that it did not
// expect. Frames step by 1/60 s.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Testing
{
class WorldTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames of 1/60 s until `seconds` have passed.
    void Run(float seconds);
    void Frames(int count);
    // Lets the next error lines that contain `part` through.
    void ExpectError(std::string part) { _expected.push_back(std::move(part)); }
    Engine::World& world() { return *_world; }

private:
    Engine::World* _world = nullptr;
    std::vector<std::string> _expected;
};
}
