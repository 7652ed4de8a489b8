// The test driver: the real game on the headless host, one command a line on standard input and
// one JSON answer a line on standard output. The log goes to standard error.
#include "engine/core/Log.h"
#include "tools/playtest/driver/Driver.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <string>

namespace
{
// Usage goes to standard error because standard output carries only JSON answers.
void Usage()
{
    std::fprintf(stderr,
                 "usage: playtest --data DIR [--seed N] [--size 540x960] [--language en|ja|pt|zh-Hans|zh-Hant]\n"
                 "                [--now 2026-01-05T12:00:00Z] [--device-id playtest-device]\n");
}
}

// Returns 2 for a bad command line, 1 when an exception escapes the driver, and 0 once the input
// ends or the game stops running.
int main(int argc, char** argv)
{
    Host::HeadlessOptions options;
    for (int i = 1; i < argc; ++i)
    {
        std::string flag = argv[i];
        // Every flag takes a value, so a last flag without one ends here, even an unknown one.
        if (i + 1 >= argc)
        {
            Usage();
            return 2;
        }
        std::string value = argv[++i];
        try
        {
            if (flag == "--data")
                options.dataFolder = value;
            else if (flag == "--seed")
                options.seed = std::stoull(value);
            else if (flag == "--size")
            {
                // "540x960" splits at index 3 into 540 and 960. With no x, npos + 1 wraps to 0 and
                // both sides read the whole text, so "540" gives 540 by 540.
                auto x = value.find('x');
                options.width = std::stoi(value.substr(0, x));
                options.height = std::stoi(value.substr(x + 1));
            }
            else if (flag == "--language")
                options.language = value;
            else if (flag == "--now")
                options.now = value;
            else if (flag == "--device-id")
                options.deviceId = value;
            else
            {
                Usage();
                return 2;
            }
        }
        catch (const std::exception&)
        {
            // std::stoull and std::stoi throw on text with no leading number and on one out of
            // range.
            Usage();
            return 2;
        }
    }
    if (options.dataFolder.empty())
    {
        Usage();
        return 2;
    }
    // Added before the driver exists, so that log lines written during boot are printed too.
    Engine::Log::AddSink([](Engine::LogLevel level, std::string_view line) {
        const char* prefix = level == Engine::LogLevel::Error     ? "error: "
                             : level == Engine::LogLevel::Warning ? "warning: "
                                                                  : "";
        // A string_view need not end in a null, hence the explicit length.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    });
    try
    {
        Playtest::Driver driver(options);
        std::string line;
        // Running is tested first, so a command that ends the game does not leave the loop waiting
        // for another line.
        while (driver.Running() && std::getline(std::cin, line))
        {
            // Blank lines get no answer; \r covers input with Windows line ends.
            if (line.find_first_not_of(" \t\r") == std::string::npos)
                continue;
            // std::endl flushes, so a caller on a pipe that waits for each answer is not left
            // hanging.
            std::cout << driver.Execute(line).dump() << std::endl;
        }
        driver.Quit();
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "playtest cannot start the game: %s\n", error.what());
        return 1;
    }
    return 0;
}
