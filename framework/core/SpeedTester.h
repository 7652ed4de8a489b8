// Times a stretch of code by name: StartTest starts a stopwatch, EndTest stops it and reports the
// whole milliseconds through the framework's log (so only builds with ENABLE_LOG show them).
// Starting a name again throws its earlier measurement away. The stopwatches belong to the run.
#pragma once

#include <chrono>
#include <string>

namespace Marrowkit
{
class SpeedTester
{
public:
    struct SpeedTestItem
    {
        std::string testID;
        // Code time, not game time: the machine's monotonic clock, which pauses do not stop.
        std::chrono::steady_clock::time_point timer;

        explicit SpeedTestItem(std::string testID) : testID(std::move(testID)), timer(std::chrono::steady_clock::now())
        {
        }
    };

    static void StartTest(const std::string& testID);
    // A name that was never started, or was already ended, does nothing.
    static void EndTest(const std::string& testID);
};
}
