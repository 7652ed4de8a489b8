/*
 * Start times sit in a map owned by a system of the current world, so a name started in one world
 * is unknown in the next.
 */
#include "framework/core/SpeedTester.h"

#include "engine/core/World.h"
#include "framework/core/Logger.h"

#include <fmt/format.h>

#include <map>

namespace Marrowkit
{
namespace
{
class SpeedTests : public Engine::WorldSystem
{
public:
    std::map<std::string, SpeedTester::SpeedTestItem> _speedTestDict;
};

std::map<std::string, SpeedTester::SpeedTestItem>& Tests()
{
    return Engine::World::Current().System<SpeedTests>()._speedTestDict;
}
}

void SpeedTester::StartTest(const std::string& testID)
{
    auto& tests = Tests();
    // emplace leaves an existing entry alone, so without this erase a restarted name would keep
    // its old start time.
    tests.erase(testID);
    tests.emplace(testID, SpeedTestItem(testID));
}

void SpeedTester::EndTest(const std::string& testID)
{
    auto& tests = Tests();
    auto found = tests.find(testID);
    if (found == tests.end())
        return;
    auto elapsed = std::chrono::steady_clock::now() - found->second.timer;
    // The cast truncates: 1.9 ms is reported as 1.
    auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    tests.erase(found);
    Logger::Log(fmt::format("{}: {} ms", testID, milliseconds));
}
}
