// Drives the real game on the headless host: one command a line, one JSON answer a line. The
// tests use this class directly; the `playtest` program is a thin shell over it.
#pragma once

#include "host/headless/HeadlessHost.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane
{
class CameraController;
}

namespace Playtest
{
class Driver
{
public:
    // `boot` registers the content and loads the first scene; the game's own boot by default.
    explicit Driver(Host::HeadlessOptions options, std::function<void()> boot = nullptr);
    ~Driver();

    // Runs one command line and answers it.
    nlohmann::json Execute(const std::string& line);
    // Quits as a player would.
    void Quit();

    Host::HeadlessHost& Host() { return _host; }
    bool Running() const { return _host.Running(); }

private:
    nlohmann::json Run(const std::vector<std::string>& words);
    nlohmann::json State() const;
    static nlohmann::json Stage();
    nlohmann::json Events();
    nlohmann::json Screen() const;
    nlohmann::json Tap(const std::vector<std::string>& words);
    // The bot: one way of playing for each stage type. A bot that does not turn never drags the
    // camera and fires wherever it happens to point, which shows what aiming is worth; one that
    // misses throws every fourth shot wide on purpose. It answers with its shots and hits.
    nlohmann::json Autoplay(bool turn, bool miss);
    // Seconds on the stage's clock since the bot began.
    double AutoplaySeconds() const;
    nlohmann::json AutoplayTorpedo(bool turn);
    nlohmann::json AutoplayAirDefense(bool turn);
    // The bonus stage's gallery: aim at a coin by dragging, then fire a short burst by holding.
    nlohmann::json AutoplayBonus(bool turn);
    // The submarine stage: aims by dragging in both axes, fires with the fire button.
    nlohmann::json AutoplaySubmarine(bool turn);
    // One drag of the view about (x, y) by (dx, dy) pixels, in steps the pan sees one by one. It
    // answers the turn it gave, in degrees of heading and of pitch angle, once the view has had
    // `settle` seconds (0: until it stops moving), or nothing when the stage went meanwhile.
    struct Turn
    {
        float yaw = 0, pitch = 0;
    };
    std::optional<Turn> DragView(Korvane::CameraController& rig, float x, float y, float dx, float dy, double settle);
    nlohmann::json Draw(double seconds);
    nlohmann::json Shot(const std::string& file);
    void Pointer(const char* phase, float x, float y);
    void Pinch(float factor);
    void Key(const std::string& name, bool down);
    void Frames(int count);

    Host::HeadlessHost _host;
    struct Pimpl;
    std::unique_ptr<Pimpl> _pimpl;
};

// Splits a command line into words; a word may be quoted.
std::vector<std::string> SplitCommand(const std::string& line);
}
