/*
 * Begins a world before each test and, after ending it, pairs logged error lines with expected
 * parts; a leftover on either side fails the test.
 */
#include "tests/support/GameTest.h"

#include "engine/core/Time.h"

namespace Testing
{
void WorldTest::SetUp()
{
    _world = &Engine::World::Begin();
}

void WorldTest::TearDown()
{
    // Ended before the log is read, so errors logged during the shutdown count too.
    Engine::World::End();
    for (auto& line : Engine::Log::Errors())
    {
        // A part matches anywhere in the line and is used up by it, so two equal errors need two
        // expectations.
        auto expected = std::find_if(_expected.begin(), _expected.end(),
                                     [&](const std::string& part) { return line.find(part) != std::string::npos; });
        if (expected == _expected.end())
            ADD_FAILURE() << "unexpected error line: " << line;
        else
            _expected.erase(expected);
    }
    for (auto& part : _expected)
        ADD_FAILURE() << "an expected error line did not come: " << part;
    Engine::Log::ClearErrors();
}

void WorldTest::Run(float seconds)
{
    // Rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20, where the bare cast would
    // give 19.
    int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    Frames(frames);
}

void WorldTest::Frames(int count)
{
    for (int i = 0; i < count; ++i)
        _world->RunFrame(1.0f / 60.0f);
}
}
