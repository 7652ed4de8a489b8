// The benchmark: the game measured beside a floor, in the same run and on the same off-screen GL
// set-up, with every figure printed as a ratio to the floor's. The floor is a bare program that
// clears and draws one flat full-screen triangle at 540 x 960 without multisampling.
//
// bench [--stages N]   runs the floor, the game's stages and screens, five starts of each, and a soak
//                      of N stages (120 by default) played by the bot, each in a process of its own.
#include "content/levels/Levels.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/ui/UIManager.h"
#include "game/combat/stage/LevelRorationAsset.h"
#include "game/profile/MainManager.h"
#include "game/profile/UserData.h"
#include "host/headless/OffscreenGl.h"
#include "tools/playtest/driver/Driver.h"
#include <GLES3/gl3.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace
{
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;
constexpr int Width = 540, Height = 960;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

// A child's report: one line of JSON, after the line "first" once its first frame is drawn.
void Report(const json& figures)
{
    std::cout << figures.dump() << std::endl;
}

void FirstFrame()
{
    std::cout << "first" << std::endl;
}

int Floor()
{
    Host::OffscreenGl gl(Width, Height, 1);
    const char* vertex = "#version 300 es\nconst vec2 p[3] = vec2[3](vec2(-1.0,-1.0), vec2(3.0,-1.0), "
                         "vec2(-1.0,3.0));\nvoid main() { gl_Position = vec4(p[gl_VertexID], 0.0, 1.0); }\n";
    const char* fragment = "#version 300 es\nprecision mediump float;\nout vec4 colour;\n"
                           "void main() { colour = vec4(0.1, 0.3, 0.6, 1.0); }\n";
    auto compile = [](GLenum kind, const char* source) {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    };
    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(program);
    GLuint vertices = 0;
    glGenVertexArrays(1, &vertices);
    auto frame = [&] {
        auto target = gl.Target();
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, Width, Height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vertices);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        gl.Finish();
    };
    frame();
    FirstFrame();
    std::vector<double> frames;
    for (int i = 0; i < 300; ++i)
    {
        auto started = Clock::now();
        frame();
        frames.push_back(Milliseconds(Clock::now() - started));
    }
    Report({{"frameMs", Percentile(frames, 0.5)}, {"peakMb", PeakMegabytes()}});
    return 0;
}

// The game's side: one driver at a time on one data folder, as the player's phone would hold it.
class Game
{
public:
    explicit Game(std::filesystem::path folder) : _folder(std::move(folder)) {}

    json Run(const std::string& line)
    {
        auto answer = _driver->Execute(line);
        if (!answer.value("ok", false))
            Engine::Log::Warning("bench: {} answered {}", line, answer.dump());
        return answer;
    }
    void Start()
    {
        _driver.reset();
        Host::HeadlessOptions options;
        options.dataFolder = _folder.string();
        _driver = std::make_unique<Playtest::Driver>(options);
    }
    bool Showing(const std::string& identifier)
    {
        const auto screen = Run("screen");
        for (auto& view : screen["views"])
            if (view == identifier)
                return true;
        return false;
    }
    // Through the screens between home and the stage, as a player taps through them.
    bool ReachPlaying()
    {
        for (int step = 0; step < 40; ++step)
        {
            auto stage = Run("state")["stage"];
            if (stage.is_object() && stage.value("state", "") == "Playing")
                return true;
            if (Showing("LoadoutMenu"))
                Run("tap LoadoutMenu/NormalButton");
            else if (Showing("BoostMenu"))
                Run("tap BoostMenu/ContinueButton");
            else if (Showing("BonusMenu"))
                Run("tap BonusMenu/ContinueButton");
            Run("wait 0.5");
        }
        return false;
    }
    void ToStage(int index)
    {
        // Every screen goes, the fresh profile's tutorial stage too: its battle screen left open would be
        // drawn under the stage's own.
        auto views = Korvane::UIManager::I();
        for (auto* view : views->GetAllOpenedViews())
            views->Close(view, true);
        Korvane::UserData::I()->SetLevelMax(index);
        Korvane::UserData::I()->SetLevelIndex(index);
        // The closed home screen is gone at the end of the frame; a new one opened before would
        // meet its old singletons.
        Run("wait 0.1");
        views->Open("HomeMenu");
        Run("wait 0.5");
        Run("tap HomeMenu/PlayButton");
        Run("wait 1");
    }
    // Back home from a result screen, closing the leaderboard's climb that opens over a win.
    void Home()
    {
        for (int step = 0; step < 20; ++step)
        {
            const auto screen = Run("screen");
            auto shown = [&](const char* view) {
                return std::find(screen["views"].begin(), screen["views"].end(), view) != screen["views"].end();
            };
            if (shown("HomeMenu") && !shown("WinMenu") && !shown("LoseMenu"))
                return;
            std::string press;
            for (auto& button : screen["buttons"])
            {
                const std::string path = button.value("path", "");
                auto ends = [&](const std::string& end) {
                    return path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
                };
                if (button.value("enabled", false) &&
                    (ends("/CloseBtn") || (ends("/HomeButton") && path.find("/WinMenu/") != std::string::npos) ||
                     (ends("/RetryButton") && path.find("/LoseMenu/") != std::string::npos)))
                    press = press.empty() || ends("/CloseBtn") ? path : press;
            }
            if (!press.empty())
                Run("tap " + press);
            Run("wait 1");
        }
    }

private:
    std::filesystem::path _folder;
    std::unique_ptr<Playtest::Driver> _driver;
};

// The level index of the campaign's busiest template of each stage type: the most ships or aircraft.
std::map<std::string, int> BusiestStages()
{
    const auto& table = Korvane::Content::Levels();
    std::map<std::string, std::pair<std::size_t, int>> best;
    for (int index = 1; index < 120; ++index)
    {
        int real = Korvane::LevelRorationAsset::PickRealIndex(index);
        if (real < 0 || real >= static_cast<int>(table.levels.size()))
            continue;
        const auto& row = table.levels[static_cast<std::size_t>(real)];
        auto type = std::string(Korvane::ToString(row.type));
        std::size_t enemies = row.ships.size() + row.aircraft.size();
        auto found = best.find(type);
        if (found == best.end() || enemies > found->second.first)
            best[type] = {enemies, index};
    }
    std::map<std::string, int> stages;
    for (auto& [type, pick] : best)
        stages[type] = pick.second;
    return stages;
}

// The game from a fresh folder to its first drawn frame, and no further.
int StartOnly(const std::filesystem::path& folder)
{
    Game game(folder);
    game.Start();
    game.Run("draw 0.016");
    FirstFrame();
    Report(json::object());
    return 0;
}

int GameRun(const std::filesystem::path& folder)
{
    Game game(folder);
    game.Start();
    game.Run("draw 0.016");
    FirstFrame();
    game.Run("wait 1");
    game.Run("tap AcceptButton");
    game.Run("wait 4");
    json figures = json::object();
    std::vector<double> all;
    double median = 0, logic = 0;
    // The stages: the opening, a shot and what follows, all drawn; then frames without drawing.
    for (auto& [type, index] : BusiestStages())
    {
        game.Start();
        game.Run("wait 3");
        game.ToStage(index);
        if (!game.ReachPlaying())
        {
            Engine::Log::Warning("bench: the {} stage at index {} did not start", type, index);
            continue;
        }
        if (auto views = game.Run("screen")["views"]; views.size() != 1)
            Engine::Log::Warning("bench: the {} stage is measured under more than its own screen: {}", type,
                                 views.dump());
        std::vector<double> frames;
        auto draw = [&](double seconds) {
            auto answer = game.Run(fmt::format("draw {}", seconds));
            // Every drawn frame counts, the first of a fresh picture, the shot and the blast included.
            for (double ms : answer.value("frameMs", std::vector<double>{}))
            {
                frames.push_back(ms);
                all.push_back(ms);
            }
            return answer;
        };
        auto opening = draw(1.5);
        game.Run("key J down");
        game.Run("tap FireButton");
        auto firing = draw(3);
        game.Run("key J up");
        auto steady = draw(3);
        double stageMedian = Percentile(frames, 0.5);
        // Logic alone, in twenty pieces of a quarter second: the median piece is the stage's frame, so
        // that a moment when the shared machine took the core away does not count as the game's.
        std::vector<double> pieces;
        for (int piece = 0; piece < 20; ++piece)
        {
            auto started = Clock::now();
            game.Run("wait 0.25");
            pieces.push_back(Milliseconds(Clock::now() - started) / 15.0);
        }
        double stageLogic = Percentile(pieces, 0.5);
        figures["stages"][type] = {
            {"index", index},
            {"medianMs", stageMedian},
            {"p99Ms", std::max({opening.value("p99Ms", 0.0), firing.value("p99Ms", 0.0), steady.value("p99Ms", 0.0)})},
            {"logicMs", stageLogic}};
        median = std::max(median, stageMedian);
        logic = std::max(logic, stageLogic);
    }
    // The busiest screens: home, and the upgrade screen with its turning model.
    game.Start();
    game.Run("wait 3");
    // A profile twenty stages in, so that every home panel is open; a profile that has not won
    // the first stage would start it instead of showing home.
    Korvane::UserData::I()->SetLevelMax(20);
    Korvane::UserData::I()->SetLevelIndex(20);
    Engine::SceneManager::UnloadScene(Korvane::MainManager::BattleScene);
    for (const char* screen : {"HomeMenu", "AmmoMenu"})
    {
        auto views = Korvane::UIManager::I();
        for (auto* view : views->GetAllOpenedViews())
            views->Close(view, true);
        game.Run("wait 0.1");
        views->Open(screen);
        game.Run("wait 1");
        auto answer = game.Run("draw 3");
        figures["screens"][screen] = {{"medianMs", answer.value("medianMs", 0.0)},
                                      {"p99Ms", answer.value("p99Ms", 0.0)}};
        median = std::max(median, answer.value("medianMs", 0.0));
        for (double ms : answer.value("frameMs", std::vector<double>{}))
            all.push_back(ms);
    }
    figures["medianMs"] = median;
    figures["p99Ms"] = Percentile(all, 0.99);
    figures["worstMs"] = all.empty() ? 0.0 : *std::max_element(all.begin(), all.end());
    figures["logicMs"] = logic;
    figures["peakMb"] = PeakMegabytes();
    Report(figures);
    return 0;
}

// Live objects and memory on the home screen after stages played by the bot, at 20 and at N.
int Soak(const std::filesystem::path& folder, int stages)
{
    Game game(folder);
    game.Start();
    FirstFrame();
    game.Run("wait 1");
    game.Run("tap AcceptButton");
    game.Run("wait 4");
    // The tutorial starts by itself; it is played, not left running under the home screen.
    game.Run("autoplay");
    game.Run("wait 3");
    game.Home();
    json figures = json::object();
    int wins = 0, played = 0;
    for (int stage = 1; stage <= stages; ++stage)
    {
        if (!game.Showing("HomeMenu"))
            game.Home();
        // The soak is about what stays behind, not about lives: each stage starts with them full.
        Korvane::UserData::SetLives(5);
        game.ToStage(stage);
        if (game.ReachPlaying())
        {
            ++played;
            auto result = game.Run("autoplay").value("result", "");
            // Every continue is declined, the free one and then the paid one, until the stage is lost.
            for (int offer = 0; result == "offer" && offer < 3 && !game.Showing("LoseMenu"); ++offer)
            {
                game.Run("tap ContinuePopup/ContinueCancel");
                game.Run("wait 2");
            }
            wins += result == "win";
        }
        else
            std::fprintf(stderr, "soak: stage %d did not start: %s\n", stage,
                         game.Run("screen")["views"].dump().c_str());
        game.Run("wait 3");
        game.Home();
        if (stage == 20 || stage == stages)
        {
            game.Run("wait 2");
            auto state = game.Run("state");
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::ifstream status("/proc/self/statm");
            long pages = 0, resident = 0;
            status >> pages >> resident;
            figures[std::to_string(stage)] = {
                {"objects", state.value("objects", 0)},
                {"residentMb", static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0}};
        }
    }
    figures["wins"] = wins;
    figures["played"] = played;
    Report(figures);
    return 0;
}

struct Child
{
    double firstFrameMs = 0;
    json figures;
};

// Runs this program again with the given arguments and reads its two lines.
Child Spawn(const std::vector<std::string>& arguments)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words{"/proc/self/exe"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    auto started = Clock::now();
    pid_t pid = 0;
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + self);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Child child;
    FILE* lines = fdopen(out[0], "r");
    char buffer[1 << 16];
    while (std::fgets(buffer, sizeof buffer, lines))
    {
        std::string line(buffer);
        if (line.rfind("first", 0) == 0)
            child.firstFrameMs = Milliseconds(Clock::now() - started);
        else if (!line.empty() && line[0] == '{')
            child.figures = json::parse(line);
    }
    fclose(lines);
    int status = 0;
    waitpid(pid, &status, 0);
    return child;
}

void Row(const char* measure, double value, double floor, double limit, const char* unit)
{
    double ratio = floor > 0 ? value / floor : 0;
    std::printf("%-58s %10.2f %-3s %8.2f x floor (at most %.1f)%s\n", measure, value, unit, ratio, limit,
                ratio > limit ? "  OVER" : "");
}
}

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    try
    {
        if (!args.empty() && args[0] == "--floor")
            return Floor();
        if (args.size() == 2 && args[0] == "--game")
            return GameRun(args[1]);
        if (args.size() == 2 && args[0] == "--start")
            return StartOnly(args[1]);
        if (args.size() == 3 && args[0] == "--soak")
            return Soak(args[1], std::stoi(args[2]));
        int stages = 120;
        if (args.size() == 2 && args[0] == "--stages")
            stages = std::max(21, std::stoi(args[1]));
        else if (!args.empty())
        {
            std::fprintf(stderr, "usage: bench [--stages N]\n");
            return 2;
        }
        auto folder = std::filesystem::temp_directory_path() / ("korvane-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        auto floor = Spawn({"--floor"});
        auto game = Spawn({"--game", (folder / "game").string()});
        std::printf("floor: %.3f ms a frame, %.0f ms to its first frame, %.0f MB\n",
                    floor.figures.value("frameMs", 0.0), floor.firstFrameMs, floor.figures.value("peakMb", 0.0));
        double frame = floor.figures.value("frameMs", 0.0);
        if (game.figures.contains("stages"))
            for (auto& [type, stage] : game.figures["stages"].items())
                Row(fmt::format("median drawn frame, {} stage {}", type, stage.value("index", 0) + 1).c_str(),
                    stage.value("medianMs", 0.0), frame, 12, "ms");
        if (game.figures.contains("screens"))
            for (auto& [screen, figures] : game.figures["screens"].items())
                Row(fmt::format("median drawn frame, {}", screen).c_str(), figures.value("medianMs", 0.0), frame, 12,
                    "ms");
        Row("99th percentile of drawn frames, first shot and opening in", game.figures.value("p99Ms", 0.0), frame, 30,
            "ms");
        std::printf("%-58s %10.2f ms %8.2f x floor (no limit: the first frame of each fresh picture)\n",
                    "worst drawn frame", game.figures.value("worstMs", 0.0),
                    frame > 0 ? game.figures.value("worstMs", 0.0) / frame : 0.0);
        Row("a frame of the busiest stage without drawing", game.figures.value("logicMs", 0.0), frame, 0.2, "ms");
        // A start is a short, noisy figure: the median of five starts of each, taken in turn.
        std::vector<double> floorStarts{floor.firstFrameMs}, gameStarts{game.firstFrameMs};
        for (int i = 0; i < 4; ++i)
        {
            floorStarts.push_back(Spawn({"--floor"}).firstFrameMs);
            gameStarts.push_back(Spawn({"--start", (folder / ("start" + std::to_string(i))).string()}).firstFrameMs);
        }
        Row("start to first frame (median of 5)", Percentile(gameStarts, 0.5), Percentile(floorStarts, 0.5), 3, "ms");
        Row("peak memory", game.figures.value("peakMb", 0.0), floor.figures.value("peakMb", 0.0), 2.5, "MB");
        auto soak = Spawn({"--soak", (folder / "soak").string(), std::to_string(stages)});
        auto at = [&](int stage) { return soak.figures.value(std::to_string(stage), json::object()); };
        auto early = at(20), late = at(stages);
        std::printf("after 20 stages: %d objects, %.0f MB; after %d: %d objects, %.0f MB (%d stages played, %d won)\n",
                    early.value("objects", 0), early.value("residentMb", 0.0), stages, late.value("objects", 0),
                    late.value("residentMb", 0.0), soak.figures.value("played", 0), soak.figures.value("wins", 0));
        std::filesystem::remove_all(folder);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
