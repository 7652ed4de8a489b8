#include "tools/playtest/driver/Driver.h"

#include "content/Boot.h"
#include "engine/animation/PathFollower.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiInspector.h"
#include "framework/ui/UIManager.h"
#include "game/combat/airdefense/PlayerControllerAirDefense.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/EnemyShip.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/stage/LevelController.h"
#include "game/combat/submarine/PlayerControllerSubmarine.h"
#include "game/combat/submarine/TorpedoLauncher.h"
#include "game/combat/torpedo/PlayerController.h"
#include "game/combat/weapons/MachineGun.h"
#include "game/combat/weapons/MissleLauncher.h"
#include "game/profile/UserData.h"
#include "host/headless/OffscreenGl.h"
#include "host/headless/PngWriter.h"
#include "host/render/GlRenderer.h"
#include "sdk/AdsMediation.h"
#include "sdk/EventLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace Playtest
{
using nlohmann::json;

namespace
{
json Fail(const std::string& error)
{
    return {{"ok", false}, {"error", error}};
}

json Ok()
{
    return {{"ok", true}};
}

double Number(const std::vector<std::string>& words, std::size_t index)
{
    if (index >= words.size())
        throw std::invalid_argument(words[0] + " needs a number");
    std::size_t used = 0;
    double value = std::stod(words[index], &used);
    if (used != words[index].size())
        throw std::invalid_argument("not a number: " + words[index]);
    return value;
}

json RectJson(const Engine::Rect& rect)
{
    return json::array({rect.x, rect.y, rect.width, rect.height});
}

json Parameters(const Sdk::Parameters& parameters)
{
    json object = json::object();
    for (auto& [key, value] : parameters)
        std::visit([&](auto& v) { object[key] = v; }, value);
    return object;
}
}

// What the bot fired in a stage and how much of it struck home. Each shot is open for the time its
// round takes to arrive; the first damage to an enemy in that time makes it a hit, oldest shot
// first, so a torpedo counts once and so does a burst of the gun however many rounds strike.
struct ShotTally
{
    struct Shot
    {
        double from = 0, until = 0;
        bool hit = false;
    };
    std::vector<Shot> shots;
    std::unordered_map<const void*, int> health;
    // Every fourth shot goes wide on purpose.
    bool miss = false;

    bool NextIsWide() const { return miss && shots.size() % 4 == 3; }
    void Fired(double flight)
    {
        double now = Engine::Time::RealtimeSinceStartup();
        shots.push_back({now, now + flight});
    }
    int Hits() const
    {
        return static_cast<int>(std::count_if(shots.begin(), shots.end(), [](auto& shot) { return shot.hit; }));
    }
    void Frame()
    {
        auto manager = Korvane::GameManager::I();
        auto level = manager ? manager->LevelController() : nullptr;
        if (!level)
            return;
        double now = Engine::Time::RealtimeSinceStartup();
        for (auto& enemy : level->EnemyList())
        {
            if (!enemy)
                continue;
            int current = enemy->CurHealth();
            auto [seen, first] = health.try_emplace(enemy.Get(), current);
            if (!first && current < seen->second)
                for (auto& shot : shots)
                    if (!shot.hit && shot.from <= now && now <= shot.until)
                    {
                        shot.hit = true;
                        break;
                    }
            seen->second = current;
        }
    }
};

struct Driver::Pimpl
{
    // Counting while the bot plays.
    std::unique_ptr<ShotTally> tally;
    double autoplayStarted = 0;
    std::unique_ptr<Host::OffscreenGl> gl;
    std::unique_ptr<Host::GlRenderer> renderer;
    Engine::DrawList list;
    bool drawing = false;
    std::vector<double> frameMs;
    std::vector<std::string> errorsBefore;
};

std::vector<std::string> SplitCommand(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line)
    {
        if (c == '"')
        {
            quoted = !quoted;
            inWord = true;
            continue;
        }
        if (!quoted && (c == ' ' || c == '\t' || c == '\r' || c == '\n'))
        {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
            continue;
        }
        word += c;
        inWord = true;
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

Driver::Driver(Host::HeadlessOptions options, std::function<void()> boot)
    : _host(std::move(options)), _pimpl(std::make_unique<Pimpl>())
{
    Sdk::AdsMediation::SetOutcome(Sdk::AdOutcome::Reward);
    _host.Start(boot ? boot : Korvane::Content::Boot);
    Engine::World::Current().drawHook = [this] {
        auto& impl = *_pimpl;
        if (impl.tally)
            impl.tally->Frame();
        if (!impl.drawing)
            return;
        auto started = std::chrono::steady_clock::now();
        impl.list.ClearFrame();
        Korvane::Content::BuildFrame(impl.list, _host.Options().width, _host.Options().height);
        impl.renderer->Render(impl.list, impl.gl->Target());
        impl.gl->Finish();
        impl.frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    };
}

Driver::~Driver()
{
    Quit();
}

void Driver::Quit()
{
    if (_host.Running())
        _host.Quit();
}

void Driver::Frames(int count)
{
    for (int i = 0; i < count && _host.Running(); ++i)
        _host.Frame();
}

json Driver::Execute(const std::string& line)
{
    auto words = SplitCommand(line);
    if (words.empty())
        return Fail("an empty command");
    if (!_host.Running())
        return Fail("the game has quit");
    try
    {
        return Run(words);
    }
    catch (const std::exception& error)
    {
        return Fail(error.what());
    }
}

void Driver::Pointer(const char* phase, float x, float y)
{
    float height = static_cast<float>(_host.Options().height);
    Engine::Vector2 at{x, height - y};
    Engine::Input::FeedMousePosition(at);
    if (std::string(phase) == "down")
        Engine::Input::FeedMouseButton(0, true);
    else if (std::string(phase) == "up")
        Engine::Input::FeedMouseButton(0, false);
    Frames(1);
}

void Driver::Key(const std::string& name, bool down)
{
    using Engine::KeyCode;
    KeyCode key;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    else if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    else if (name == "Space")
        key = KeyCode::Space;
    else if (name == "Escape")
        key = KeyCode::Escape;
    else
        throw std::invalid_argument("no key is named " + name);
    Engine::Input::FeedKey(key, down);
    Frames(1);
}

void Driver::Pinch(float factor)
{
    // Two fingers about the middle of the screen, spreading or closing over a few frames.
    float width = static_cast<float>(_host.Options().width), height = static_cast<float>(_host.Options().height);
    Engine::Vector2 centre{width / 2, height / 2};
    float start = width * 0.15f, end = start * factor;
    constexpr int steps = 8;
    for (int i = 0; i <= steps; ++i)
    {
        float spread = start + (end - start) * static_cast<float>(i) / steps;
        auto phase = i == 0 ? Engine::TouchPhase::Began : Engine::TouchPhase::Moved;
        Engine::Input::FeedTouch(1, centre - Engine::Vector2(spread, 0), phase);
        Engine::Input::FeedTouch(2, centre + Engine::Vector2(spread, 0), phase);
        Frames(1);
    }
    Engine::Input::FeedTouch(1, centre - Engine::Vector2(end, 0), Engine::TouchPhase::Ended);
    Engine::Input::FeedTouch(2, centre + Engine::Vector2(end, 0), Engine::TouchPhase::Ended);
    Frames(1);
}

json Driver::Tap(const std::vector<std::string>& words)
{
    if (words.size() == 3 && std::isdigit(static_cast<unsigned char>(words[1][0])))
    {
        float x = static_cast<float>(Number(words, 1)), y = static_cast<float>(Number(words, 2));
        Pointer("down", x, y);
        Pointer("up", x, y);
        return Ok();
    }
    if (words.size() != 2)
        return Fail("tap wants a path or two coordinates");
    // A press that something else would take is refused, as the player's finger would miss.
    auto target = Engine::UiInspector::FindPressable(words[1]);
    if (!target.object || !target.error.empty())
        return Fail(target.error.empty() ? "nothing pressable matches " + words[1] : target.error);
    float height = static_cast<float>(_host.Options().height);
    Pointer("down", target.position.x, height - target.position.y);
    Pointer("up", target.position.x, height - target.position.y);
    return Ok();
}

json Driver::Screen() const
{
    json views = json::array();
    if (auto manager = Korvane::UIManager::I())
        for (auto view : manager->GetAllOpenedViews())
            views.push_back(view->Identifier);
    json texts = json::array();
    for (auto& label : Engine::UiInspector::VisibleLabels())
        texts.push_back({{"path", label.path},
                         {"text", label.text},
                         {"rect", RectJson(label.rect)},
                         {"size", label.size},
                         {"overflow", label.overflow}});
    json buttons = json::array();
    for (auto& button : Engine::UiInspector::VisibleButtons())
        buttons.push_back({{"path", button.path}, {"rect", RectJson(button.rect)}, {"enabled", button.enabled}});
    return {{"ok", true}, {"views", views}, {"texts", texts}, {"buttons", buttons}};
}

json Driver::State() const
{
    json record = nullptr;
    if (auto user = Korvane::UserData::I())
        record = json::parse(user->GetData().dump());
    json preferences = json::parse(Engine::Preferences::Dump(), nullptr, false);
    return {{"ok", true},
            {"record", record},
            {"preferences", preferences.is_discarded() ? json::object() : preferences},
            {"timeScale", Engine::Time::TimeScale()},
            {"objects", Engine::World::Current().LiveObjectCount()},
            {"errors", Engine::Log::Errors()},
            {"stage", Stage()}};
}

json Driver::Stage()
{
    auto manager = Korvane::GameManager::I();
    if (!manager)
        return nullptr;
    json stage{{"state", Korvane::ToString(manager->CurState.Value())}};
    auto level = manager->LevelController();
    stage["type"] = level ? Korvane::ToString(level->GameType()) : nullptr;
    stage["remaining"] = level ? json(level->EnemyRemainCount()) : json(nullptr);
    json enemies = json::array();
    if (level)
        for (auto& enemy : level->EnemyList())
            if (enemy)
            {
                auto at = enemy->Transform().Position();
                enemies.push_back({{"position", {at.x, at.y, at.z}},
                                   {"health", enemy->CurHealth()},
                                   {"maxHealth", enemy->MaxHealth()}});
            }
    stage["enemies"] = enemies;
    auto rig = manager->CameraController();
    auto angles = rig ? rig->Transform().EulerAngles() : Engine::Vector3(0);
    stage["yaw"] = rig ? json(std::fmod(angles.y + 360.0f, 360.0f)) : json(nullptr);
    stage["pitch"] = rig ? json(angles.x > 180 ? angles.x - 360 : angles.x) : json(nullptr);
    stage["fov"] = rig && rig->_camera ? json(rig->_camera->fieldOfView) : json(nullptr);
    auto player = manager->PlayerController();
    stage["slot"] = player ? json(player->AmmoIdx()) : json(nullptr);
    json slots = json::array();
    if (player)
        for (int i = 0; i < Korvane::PlayerController::SlotCount; ++i)
            slots.push_back(player->GetRemainTorepdo(i));
    stage["slots"] = slots;
    return stage;
}

json Driver::Events()
{
    json events = json::array();
    for (auto& call : Sdk::EventLog::Current().Take())
        events.push_back({{"service", call.service}, {"name", call.name}, {"parameters", Parameters(call.parameters)}});
    return {{"ok", true}, {"events", events}};
}

json Driver::Draw(double seconds)
{
    auto& impl = *_pimpl;
    if (!impl.gl)
    {
        impl.gl = std::make_unique<Host::OffscreenGl>(_host.Options().width, _host.Options().height, 4);
        impl.renderer = std::make_unique<Host::GlRenderer>(_host.Options().assetsFolder + "/shaders");
    }
    impl.frameMs.clear();
    impl.drawing = true;
    int frames = std::max(1, static_cast<int>(seconds / Host::HeadlessHost::FrameSeconds + 0.5));
    Frames(frames);
    impl.drawing = false;
    const auto drawn = impl.frameMs;
    auto times = drawn;
    std::sort(times.begin(), times.end());
    auto at = [&](double share) {
        return times.empty() ? 0.0
                             : times[std::min(times.size() - 1,
                                              static_cast<std::size_t>(share * static_cast<double>(times.size())))];
    };
    return {{"ok", true},
            {"medianMs", at(0.5)},
            {"p99Ms", at(0.99)},
            {"worstMs", times.empty() ? 0.0 : times.back()},
            {"frameMs", drawn}};
}

json Driver::Shot(const std::string& file)
{
    Draw(Host::HeadlessHost::FrameSeconds);
    auto& impl = *_pimpl;
    Host::WritePng(file, impl.gl->Width(), impl.gl->Height(), impl.gl->ReadRgba());
    return Ok();
}

namespace
{
bool ViewOpen(const char* identifier)
{
    auto manager = Korvane::UIManager::I();
    if (!manager)
        return false;
    for (auto view : manager->GetAllOpenedViews())
        if (view->Identifier == identifier)
            return true;
    return false;
}

// The continue offer is on screen when one of its buttons is.
bool OfferShown()
{
    for (auto& button : Engine::UiInspector::VisibleButtons())
        if (button.path.find("ContinuePopup") != std::string::npos)
            return true;
    return false;
}

float SignedDegrees(float degrees)
{
    degrees = std::fmod(degrees + 540.0f, 360.0f) - 180.0f;
    return degrees;
}

// What a pixel of drag is worth in degrees, learnt from a drag that turned the view its way.
void LearnGain(float& gain, float pixels, float turned)
{
    if (std::abs(pixels) > 10 && std::abs(turned) > 0.2f && turned * pixels > 0)
        gain = std::clamp(turned / pixels, 0.005f, 1.0f);
}

// How a stage has ended for the bot: "win", "lose", "offer", or nullptr while it goes on.
const char* Outcome()
{
    if (ViewOpen("WinMenu"))
        return "win";
    if (ViewOpen("LoseMenu"))
        return "lose";
    if (OfferShown())
        return "offer";
    return nullptr;
}

// The longest the bot plays one stage, in seconds of the stage's clock.
constexpr double AutoplayLimit = 600;

// A stage type's bot answers how its stage ended; the dispatcher adds the time and the shots.
json Ended(const char* result)
{
    return {{"ok", true}, {"result", result}};
}
}

std::optional<Driver::Turn> Driver::DragView(Korvane::CameraController& rig, float x, float y, float dx, float dy,
                                             double settle)
{
    Engine::Ref<Korvane::CameraController> held(&rig);
    auto from = rig.Transform().EulerAngles();
    x -= dx / 2;
    y -= dy / 2;
    Pointer("down", x, y);
    constexpr int steps = 6;
    for (int i = 1; i <= steps; ++i)
        Pointer("move", x + dx * static_cast<float>(i) / steps, y + dy * static_cast<float>(i) / steps);
    Pointer("up", x + dx, y + dy);
    if (settle > 0)
        _host.RunSeconds(settle);
    else
        // Until the view has caught up with the drag.
        for (int i = 0; i < 10 && held; ++i)
        {
            auto before = held->Transform().EulerAngles();
            _host.RunSeconds(0.05);
            if (!held)
                break;
            auto moved = held->Transform().EulerAngles() - before;
            if (std::abs(SignedDegrees(moved.x)) + std::abs(SignedDegrees(moved.y)) < 0.05f)
                break;
        }
    if (!held)
        return std::nullopt;
    auto to = held->Transform().EulerAngles();
    return Turn{SignedDegrees(to.y - from.y), SignedDegrees(SignedDegrees(to.x) - SignedDegrees(from.x))};
}

json Driver::Autoplay(bool turn, bool miss)
{
    auto manager = Korvane::GameManager::I();
    if (!manager)
        return Fail("no stage is running");
    // The stage may still be opening: its level is there from the first frame.
    for (int frame = 0; frame < 600 && !manager->LevelController(); ++frame)
        Frames(1);
    auto level = manager->LevelController();
    _pimpl->tally = std::make_unique<ShotTally>();
    _pimpl->tally->miss = miss;
    _pimpl->autoplayStarted = Engine::Time::RealtimeSinceStartup();
    json answer;
    if (level && level->GameType() == Korvane::LevelController::GamePlayType::AirDefense)
        answer = AutoplayAirDefense(turn);
    else if (level && level->GameType() == Korvane::LevelController::GamePlayType::Bonus)
        answer = AutoplayBonus(turn);
    else if (level && level->GameType() == Korvane::LevelController::GamePlayType::SubMarine)
        answer = AutoplaySubmarine(turn);
    else
        answer = AutoplayTorpedo(turn);
    if (answer.value("ok", false))
    {
        answer["seconds"] = AutoplaySeconds();
        answer["shots"] = _pimpl->tally->shots.size();
        answer["hits"] = _pimpl->tally->Hits();
    }
    _pimpl->tally.reset();
    return answer;
}

double Driver::AutoplaySeconds() const
{
    return Engine::Time::RealtimeSinceStartup() - _pimpl->autoplayStarted;
}

json Driver::AutoplayTorpedo(bool turn)
{
    float width = static_cast<float>(_host.Options().width), height = static_cast<float>(_host.Options().height);
    // Degrees of turn a pixel of drag gives, learnt from each drag.
    float gain = 0.08f;
    bool zoomed = false;
    Korvane::EnemyController* target = nullptr;
    // What a hit takes off, as the hull bars show it, and when the torpedoes already running at
    // each ship will get there: a ship that they will sink is left to them.
    int damage = 0;
    std::unordered_map<const Korvane::EnemyController*, int> seenHealth;
    std::unordered_map<const Korvane::EnemyController*, std::vector<double>> running;
    auto doomed = [&](Korvane::EnemyController* enemy) {
        if (damage <= 0)
            return false;
        auto& arrivals = running[enemy];
        auto ahead = std::count_if(arrivals.begin(), arrivals.end(), [&](double at) { return at > AutoplaySeconds(); });
        return static_cast<int>(ahead) * damage >= enemy->CurHealth();
    };
    while (AutoplaySeconds() < AutoplayLimit && _host.Running())
    {
        if (auto outcome = Outcome())
            return Ended(outcome);
        auto manager = Korvane::GameManager::I();
        auto rig = manager ? manager->CameraController() : nullptr;
        auto level = manager ? manager->LevelController() : nullptr;
        if (!manager || manager->CurState.Value() != Korvane::EGameState::Playing || !rig || !level)
        {
            _host.RunSeconds(0.25);
            continue;
        }
        for (auto& enemy : level->EnemyList())
            if (enemy)
            {
                auto [seen, first] = seenHealth.try_emplace(enemy.Get(), enemy->CurHealth());
                if (!first && enemy->CurHealth() < seen->second)
                {
                    // A hit arrived: the first of that ship's torpedoes is spent.
                    damage = seen->second - enemy->CurHealth();
                    auto& arrivals = running[enemy.Get()];
                    if (!arrivals.empty())
                        arrivals.erase(arrivals.begin());
                }
                seen->second = enemy->CurHealth();
            }
        // The nearest living ship, kept until it sinks, led by where it will be when a torpedo
        // gets there; a ship that has started to return fire comes first, as it costs hull while
        // it floats.
        auto firing = [](Korvane::EnemyController* enemy) {
            auto ship = enemy ? enemy->Owner().GetComponent<Korvane::EnemyShip>() : nullptr;
            return ship && !ship->_gun.empty() && ship->_gun.front() && ship->_gun.front()->ActiveSelf();
        };
        if (target && doomed(target))
            target = nullptr;
        if (!target || target->IsDead() || !target->Owner().ActiveInHierarchy() || !firing(target))
        {
            auto* kept = target && !target->IsDead() && target->Owner().ActiveInHierarchy() ? target : nullptr;
            target = nullptr;
            for (auto& enemy : level->EnemyList())
                if (enemy && !enemy->IsDead() && firing(enemy.Get()) && !doomed(enemy.Get()) &&
                    (!target ||
                     glm::length(enemy->Transform().Position()) < glm::length(target->Transform().Position())))
                    target = enemy.Get();
            if (!target)
                target = kept;
        }
        if (!target)
            for (auto& enemy : level->EnemyList())
                if (enemy && !enemy->IsDead() && !doomed(enemy.Get()) &&
                    (!target ||
                     glm::length(enemy->Transform().Position()) < glm::length(target->Transform().Position())))
                    target = enemy.Get();
        if (!target)
        {
            _host.RunSeconds(0.25);
            continue;
        }
        auto now = target->Transform().Position();
        auto course = target->Owner().GetComponent<Engine::PathFollower>();
        float along = course ? course->Distance() : 0;
        // A far ship is easier to lead closer up: one pinch, as a player would.
        if (!zoomed && glm::length(now) > 250 && rig->_camera && rig->_camera->fieldOfView > 40)
        {
            Pinch(1.3f);
            zoomed = true;
            continue;
        }
        _host.RunSeconds(0.25);
        auto after = target->Transform().Position();
        auto velocity = (after - now) / 0.25f;
        // The torpedo's run is to where the ship will be, not to where it is: solved a few times over.
        auto aim = after;
        for (int i = 0; i < 4; ++i)
            aim = after + velocity * (glm::length(Engine::Vector3(aim.x, 0, aim.z)) / 70.0f);
        // A ship on its loop turns at the end of each leg: it is led along its course, which a
        // player who has watched it go round can foresee.
        if (course && course->path.Length() > 0)
        {
            float rate = (course->Distance() - along) / 0.25f;
            if (rate < 0)
                rate += course->path.Length();
            auto offset = after - course->path.PointAt(course->Distance());
            aim = after;
            for (int i = 0; i < 4; ++i)
                aim = offset + course->path.PointAt(course->Distance() +
                                                    rate * glm::length(Engine::Vector3(aim.x, 0, aim.z)) / 70.0f);
        }
        float want = glm::degrees(std::atan2(aim.x, aim.z));
        float range = std::max(glm::length(Engine::Vector3(aim.x, 0, aim.z)), 1.0f);
        auto& tally = *_pimpl->tally;
        if (tally.NextIsWide())
        {
            // Wide on purpose: clear of her by more than her length.
            auto hull = target->Owner().GetComponent<Engine::BoxCollider>();
            float clear = (hull ? hull->size.z : 40.0f) + 20.0f;
            want += glm::degrees(std::atan(clear / range));
        }
        float error = SignedDegrees(want - rig->Transform().EulerAngles().y);
        // Broadside on a hull covers a few degrees at these ranges, bows on much less.
        auto sight = glm::normalize(Engine::Vector3(aim.x, 0, aim.z) + Engine::Vector3(0, 0, 1e-4f));
        auto heading = target->Transform().Forward();
        float aspect = std::abs(heading.x * sight.z - heading.z * sight.x);
        float tolerance = std::clamp(glm::degrees(std::atan((3.0f + 12.0f * aspect) / range)), 0.6f, 2.5f);
        if (turn && std::abs(error) > tolerance)
        {
            // A long turn takes most of the screen's width, short of the buttons at its edges.
            float pixels = std::clamp(error / gain, -width * 0.6f, width * 0.6f);
            if (auto turned = DragView(*rig, width / 2, height * 0.45f, pixels, 0, 0.9))
                LearnGain(gain, pixels, turned->yaw);
            continue;
        }
        auto player = manager->PlayerController();
        if (!player || player->ReloadTimer() > 0)
            continue;
        auto fire = Engine::UiInspector::FindPressable("FireButton");
        if (!fire.object)
            return Fail("the battle screen shows no fire button");
        Pointer("down", fire.position.x, height - fire.position.y);
        Pointer("up", fire.position.x, height - fire.position.y);
        if (player->ReloadTimer() > 0)
        {
            if (!tally.NextIsWide())
                running[target].push_back(AutoplaySeconds() + range / 70.0f + 1.5f);
            tally.Fired(range / 70.0f + 3.0f);
        }
        _host.RunSeconds(0.3);
    }
    return Ended("timeout");
}

json Driver::AutoplayAirDefense(bool turn)
{
    float width = static_cast<float>(_host.Options().width), height = static_cast<float>(_host.Options().height);
    // One thumb stays on the sky and follows the aircraft (a finger down fires the gun too, and
    // heats it); the gun is also held on J near its aircraft, and missiles go on K. An overheated
    // gun lifts the finger until it has cooled.
    bool gunHeld = false, fingerDown = false;
    Engine::Vector2 finger{width / 2, height * 0.45f};
    auto holdGun = [&](bool hold) {
        if (hold != gunHeld)
            Key("J", hold);
        gunHeld = hold;
    };
    auto lift = [&] {
        if (fingerDown)
            Pointer("up", finger.x, finger.y);
        fingerDown = false;
    };
    auto answer = [&](const char* result) {
        holdGun(false);
        lift();
        return Ended(result);
    };
    // Degrees of turn and of tilt that a pixel of drag gives, learnt as the finger moves; the
    // tilt's sign is learnt too.
    float yawGain = 0.08f, pitchGain = 0.08f;
    int yawLessons = 0, pitchLessons = 0;
    auto elevation = [](Engine::Vector3 v) { return glm::degrees(std::atan2(v.y, std::hypot(v.x, v.z))); };
    auto bearing = [](Engine::Vector3 v) { return glm::degrees(std::atan2(v.x, v.z)); };
    Korvane::EnemyController* target = nullptr;
    double lastMissile = -10;
    // The previous step's move and where the camera was then heading for.
    Engine::Vector2 moved{0, 0}, heading{0, 0};
    bool known = false;
    // The gun's fire is counted in bursts of a second; every fourth is laid wide when missing.
    auto& tally = *_pimpl->tally;
    double burstEnds = 0;
    bool wide = false;
    while (AutoplaySeconds() < AutoplayLimit && _host.Running())
    {
        if (auto outcome = Outcome())
            return answer(outcome);
        auto manager = Korvane::GameManager::I();
        auto controller = manager ? manager->AirDefenseController() : nullptr;
        auto level = manager ? manager->LevelController() : nullptr;
        auto rig = controller ? controller->CameraControllerInstance() : nullptr;
        if (!manager || manager->CurState.Value() != Korvane::EGameState::Playing || !rig || !level)
        {
            holdGun(false);
            lift();
            known = false;
            _host.RunSeconds(0.25);
            continue;
        }
        auto gun = controller->MachineGun();
        // The nearest aircraft still flying, kept until it falls, led by where it will be when the
        // bullets get there.
        auto eye = rig->Transform().Position();
        if (!target || target->IsDead() || !target->Owner().ActiveInHierarchy())
        {
            target = nullptr;
            for (auto& enemy : level->EnemyList())
                if (enemy && !enemy->IsDead() && enemy->Owner().ActiveInHierarchy() &&
                    (!target || glm::distance(enemy->Transform().Position(), eye) <
                                    glm::distance(target->Transform().Position(), eye)))
                    target = enemy.Get();
        }
        if (!target)
        {
            _host.RunSeconds(0.25);
            continue;
        }
        constexpr float step = 0.1f;
        auto now = target->Transform().Position();
        auto before = rig->Transform().Forward();
        _host.RunSeconds(step);
        auto after = target->Transform().Position();
        auto forward = rig->Transform().Forward();
        // The rounds leave the gun below the eye and fly along the camera's heading, so the sights
        // are laid from the muzzle.
        auto muzzle = gun && gun->gunPoint_1 ? gun->gunPoint_1->transform.Position() : rig->Transform().Position();
        float speed = gun ? gun->bulletSpeed : 300.0f;
        auto aim = after + (after - now) / step * (glm::distance(after, muzzle) / speed + step);
        if (gun && gun->Firing())
        {
            if (AutoplaySeconds() >= burstEnds)
            {
                wide = tally.NextIsWide();
                tally.Fired(1.0 + glm::distance(aim, muzzle) / speed + 0.2);
                burstEnds = AutoplaySeconds() + 1.0;
            }
        }
        else
            burstEnds = 0;
        // Wide on purpose: well over the aircraft.
        if (wide && burstEnds > 0)
            aim.y += 12.0f + 0.05f * glm::distance(aim, muzzle);
        float yawError = SignedDegrees(bearing(aim - muzzle) - bearing(forward));
        float pitchError = elevation(aim - muzzle) - elevation(forward);
        float range = std::max(glm::distance(aim, muzzle), 1.0f);
        // An aircraft spans a few degrees across but well under one from top to bottom.
        float yawTolerance = std::clamp(glm::degrees(std::atan(5.0f / range)), 0.5f, 2.0f);
        float pitchTolerance = std::clamp(glm::degrees(std::atan(1.5f / range)), 0.2f, 1.0f);
        bool onTarget = std::abs(yawError) < yawTolerance && std::abs(pitchError) < pitchTolerance;
        // The gun's rounds are counted: it fires only near the aircraft, as a player's thumb would
        // (the bot that never turns fires all the time).
        holdGun(gun && !gun->Overheated() &&
                (!turn || (std::abs(yawError) < 3 * yawTolerance && std::abs(pitchError) < 3 * pitchTolerance)));
        if (gun && gun->Overheated())
        {
            lift();
            known = false;
        }
        else if (turn)
        {
            // The camera eases towards the goal the drags have set: that goal is read off how far
            // it moved this step, and the drag leads the aircraft by the time the easing lags.
            float speedOfEase = std::max(rig->_rotationLerpSpeed, 0.5f);
            float e = std::exp(-speedOfEase * step);
            Engine::Vector2 was{bearing(before), elevation(before)}, is{bearing(forward), elevation(forward)};
            Engine::Vector2 goal{is.x + SignedDegrees(is.x - was.x) * e / (1 - e), is.y + (is.y - was.y) * e / (1 - e)};
            if (known && fingerDown)
            {
                float yawTurn = SignedDegrees(goal.x - heading.x), pitchTurn = goal.y - heading.y;
                if (std::abs(moved.x) > 8 && std::abs(yawTurn) > 0.1f && yawTurn * moved.x > 0)
                {
                    float learnt = std::clamp(yawTurn / moved.x, 0.005f, 1.0f);
                    yawGain = yawLessons++ < 2 ? learnt : 0.7f * yawGain + 0.3f * learnt;
                }
                if (std::abs(moved.y) > 8 && std::abs(pitchTurn) > 0.1f)
                {
                    float learnt =
                        std::copysign(std::clamp(std::abs(pitchTurn / moved.y), 0.005f, 1.0f), pitchTurn / moved.y);
                    pitchGain =
                        pitchLessons++ < 2 || learnt * pitchGain < 0 ? learnt : 0.7f * pitchGain + 0.3f * learnt;
                }
            }
            float lead = 1 / speedOfEase;
            float yawRate = SignedDegrees(bearing(after - muzzle) - bearing(now - muzzle)) / step;
            float pitchRate = (elevation(after - muzzle) - elevation(now - muzzle)) / step;
            float yawAhead = SignedDegrees(bearing(aim - muzzle) + yawRate * lead - goal.x);
            float pitchAhead = elevation(aim - muzzle) + pitchRate * lead - goal.y;
            Engine::Vector2 move{std::clamp(yawAhead / yawGain, -width * 0.3f, width * 0.3f),
                                 std::clamp(pitchAhead / pitchGain, -height * 0.25f, height * 0.25f)};
            // Near the edge of the screen the thumb is lifted and put down again in the middle.
            if (fingerDown && (finger.x + move.x < width * 0.1f || finger.x + move.x > width * 0.9f ||
                               finger.y + move.y < height * 0.15f || finger.y + move.y > height * 0.75f))
                lift();
            if (!fingerDown)
            {
                // Put down on the side the drag leaves from, so that a long turn has room.
                finger = {move.x > 0   ? width * 0.3f
                          : move.x < 0 ? width * 0.7f
                                       : width / 2,
                          move.y > 0   ? height * 0.3f
                          : move.y < 0 ? height * 0.6f
                                       : height * 0.45f};
                Pointer("down", finger.x, finger.y);
                fingerDown = true;
            }
            // In a few steps, as the pan sees them one by one.
            constexpr int steps = 4;
            for (int i = 1; i <= steps; ++i)
                Pointer("move", finger.x + move.x * static_cast<float>(i) / steps,
                        finger.y + move.y * static_cast<float>(i) / steps);
            finger += move;
            moved = move;
            heading = goal;
            known = true;
        }
        // On target: a missile now and then while there are some.
        auto missiles = controller->MissleLauncher();
        if (onTarget && !(wide && burstEnds > 0) && !tally.NextIsWide() && missiles && missiles->RemainMissile() > 0 &&
            AutoplaySeconds() - lastMissile > 2)
        {
            int before = missiles->RemainMissile();
            Key("K", true);
            Frames(1);
            Key("K", false);
            if (missiles->RemainMissile() < before)
                tally.Fired(range / missiles->missileSpeed + 2.0f);
            lastMissile = AutoplaySeconds();
        }
    }
    return answer("timeout");
}

json Driver::AutoplayBonus(bool turn)
{
    float width = static_cast<float>(_host.Options().width), height = static_cast<float>(_host.Options().height);
    // Degrees of turn and of tilt a pixel of drag gives, learnt from each drag.
    float yawGain = 0.08f, pitchGain = 0.08f;
    while (AutoplaySeconds() < AutoplayLimit && _host.Running())
    {
        if (auto outcome = Outcome())
            return Ended(outcome);
        auto manager = Korvane::GameManager::I();
        auto rig = manager ? manager->CameraController() : nullptr;
        auto level = manager ? manager->LevelController() : nullptr;
        if (!manager || manager->CurState.Value() != Korvane::EGameState::Playing || !rig || !level)
        {
            _host.RunSeconds(0.25);
            continue;
        }
        auto eye = rig->Transform().Position();
        auto angles = rig->Transform().EulerAngles();
        auto sight = [&](const Engine::Vector3& at) {
            auto to = at - eye;
            float yaw = glm::degrees(std::atan2(to.x, to.z));
            float pitch = -glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
            return Engine::Vector2(SignedDegrees(yaw - angles.y), pitch - SignedDegrees(angles.x));
        };
        // The coin nearest the sights.
        Korvane::EnemyController* target = nullptr;
        float best = 1e9f;
        for (auto& enemy : level->EnemyList())
            if (enemy && !enemy->IsDead())
                if (float off = glm::length(sight(enemy->Transform().Position())); off < best)
                {
                    best = off;
                    target = enemy.Get();
                }
        if (!target)
        {
            _host.RunSeconds(0.25);
            continue;
        }
        // Led by where it will be when a bullet gets there.
        auto now = target->Transform().Position();
        _host.RunSeconds(0.1);
        if (target->IsDead())
            continue;
        auto after = target->Transform().Position();
        auto lead = after + (after - now) / 0.1f * (glm::length(after - eye) / 420.0f + 0.1f);
        auto error = sight(lead);
        auto& tally = *_pimpl->tally;
        // Wide on purpose: well above the coin, clear of its neighbours in a row.
        if (tally.NextIsWide())
            error.y -= 8.0f;
        if (turn && (std::abs(error.x) > 1.2f || std::abs(error.y) > 1.2f))
        {
            Engine::Vector2 pixels{std::clamp(error.x / yawGain, -width * 0.4f, width * 0.4f),
                                   std::clamp(-error.y / pitchGain, -height * 0.3f, height * 0.3f)};
            // Up the screen tilts the view up, which lessens its pitch angle.
            if (auto turned = DragView(*rig, width / 2, height * 0.5f, pixels.x, -pixels.y, 0.6))
            {
                LearnGain(yawGain, pixels.x, turned->yaw);
                LearnGain(pitchGain, pixels.y, -turned->pitch);
            }
            continue;
        }
        // On target: a short burst, holding still.
        tally.Fired(0.2 + glm::length(after - eye) / 420.0f + 0.3);
        Pointer("down", width / 2, height * 0.5f);
        _host.RunSeconds(0.2);
        Pointer("up", width / 2, height * 0.5f);
        _host.RunSeconds(0.3);
    }
    return Ended("timeout");
}

json Driver::AutoplaySubmarine(bool turn)
{
    float width = static_cast<float>(_host.Options().width), height = static_cast<float>(_host.Options().height);
    // Degrees of turn and of tilt a pixel of drag gives, learnt from each drag.
    float yawGain = 0.08f, pitchGain = 0.04f;
    Korvane::EnemyController* target = nullptr;
    while (AutoplaySeconds() < AutoplayLimit && _host.Running())
    {
        if (auto outcome = Outcome())
            return Ended(outcome);
        auto manager = Korvane::GameManager::I();
        auto rig = manager ? manager->CameraController() : nullptr;
        auto level = manager ? manager->LevelController() : nullptr;
        auto stage = manager ? manager->SubMarineController() : nullptr;
        auto launcher = stage ? stage->TorpedoLauncher() : nullptr;
        if (!manager || manager->CurState.Value() != Korvane::EGameState::Playing || !rig || !level || !launcher)
        {
            _host.RunSeconds(0.25);
            continue;
        }
        // The stage can end and its scene go during any wait: hold what it owns by handles.
        Engine::Ref<Korvane::CameraController> held(rig);
        Engine::Ref<TorpedoLauncher> heldLauncher(launcher);
        auto eye = rig->Transform().Position();
        if (!target || target->IsDead() || !target->Owner().ActiveInHierarchy())
        {
            target = nullptr;
            for (auto& enemy : level->EnemyList())
                if (enemy && !enemy->IsDead() &&
                    (!target || glm::length(enemy->Transform().Position() - eye) <
                                    glm::length(target->Transform().Position() - eye)))
                    target = enemy.Get();
        }
        if (!target)
        {
            _host.RunSeconds(0.25);
            continue;
        }
        Engine::Ref<Korvane::EnemyController> watched(target);
        auto now = target->Transform().Position();
        _host.RunSeconds(0.25);
        if (!watched || !held || !heldLauncher || !Korvane::GameManager::I() ||
            Korvane::GameManager::I()->CurState.Value() != Korvane::EGameState::Playing)
        {
            target = nullptr;
            continue;
        }
        auto after = target->Transform().Position();
        auto velocity = (after - now) / 0.25f;
        float travel = glm::length(after - eye) / launcher->torpedoSpeed;
        // Turning takes a moment: aim where the boat will be once the rig has settled.
        constexpr float settle = 0.5f;
        auto ahead = after + velocity * (travel + settle) - rig->Transform().Position();
        auto to = after + velocity * travel - rig->Transform().Position();
        auto& tally = *_pimpl->tally;
        // Wide on purpose: clear of the boat by more than her length.
        float wide = tally.NextIsWide() ? glm::degrees(std::atan(60.0f / std::max(glm::length(to), 1.0f))) : 0.0f;
        float wantYaw = glm::degrees(std::atan2(to.x, to.z)) + wide;
        float wantPitch = -glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
        auto angles = rig->Transform().EulerAngles();
        float yawError = SignedDegrees(wantYaw - angles.y);
        float pitchError = SignedDegrees(wantPitch - SignedDegrees(angles.x));
        // Broadside on there is room to spare along the hull, bows on hardly any; up and down it is
        // only a few units high.
        float range = std::max(glm::length(to), 1.0f);
        auto heading = target->Transform().Forward();
        auto sight = glm::normalize(Engine::Vector3(to.x, 0, to.z) + Engine::Vector3(0, 0, 1e-4f));
        float aspect = std::abs(heading.x * sight.z - heading.z * sight.x);
        float yawTolerance = std::max(0.5f, glm::degrees(std::atan((1.5f + 9.0f * aspect) / range)));
        constexpr float tolerance = 0.8f;
        if (turn && (std::abs(yawError) > yawTolerance || std::abs(pitchError) > tolerance))
        {
            yawError = SignedDegrees(glm::degrees(std::atan2(ahead.x, ahead.z)) + wide - angles.y);
            pitchError = SignedDegrees(-glm::degrees(std::atan2(ahead.y, std::hypot(ahead.x, ahead.z))) -
                                       SignedDegrees(angles.x));
            // One drag across the middle, short up and down so that it tilts rather than dives.
            float dx = std::abs(yawError) > yawTolerance * 0.5f
                           ? std::clamp(yawError / yawGain, -width * 0.4f, width * 0.4f)
                           : 0;
            float dy = std::abs(pitchError) > tolerance
                           ? std::clamp(pitchError / pitchGain, -height * 0.08f, height * 0.08f)
                           : 0;
            if (auto turned = DragView(*rig, width / 2, height * 0.45f, dx, dy, 0))
            {
                LearnGain(yawGain, dx, turned->yaw);
                LearnGain(pitchGain, dy, turned->pitch);
            }
            continue;
        }
        if (launcher->RemainCooldown() > 0)
            continue;
        auto fire = Engine::UiInspector::FindPressable("FireButton");
        if (!fire.object)
            return Fail("the submarine screen shows no fire button");
        Pointer("down", fire.position.x, height - fire.position.y);
        Pointer("up", fire.position.x, height - fire.position.y);
        if (heldLauncher && heldLauncher->RemainCooldown() > 0)
            tally.Fired(travel + 3.0f);
        _host.RunSeconds(0.3);
    }
    return Ended("timeout");
}

json Driver::Run(const std::vector<std::string>& words)
{
    auto& command = words[0];
    if (command == "wait")
    {
        _host.RunSeconds(Number(words, 1));
        return Ok();
    }
    if (command == "tap")
        return Tap(words);
    if (command == "down" || command == "move")
    {
        Pointer(command.c_str(), static_cast<float>(Number(words, 1)), static_cast<float>(Number(words, 2)));
        return Ok();
    }
    if (command == "up")
    {
        Engine::Input::FeedMouseButton(0, false);
        Frames(1);
        return Ok();
    }
    if (command == "pinch")
    {
        Pinch(static_cast<float>(Number(words, 1)));
        return Ok();
    }
    if (command == "key")
    {
        if (words.size() != 3 || (words[2] != "down" && words[2] != "up"))
            return Fail("key wants a name and down or up");
        Key(words[1], words[2] == "down");
        return Ok();
    }
    if (command == "away")
    {
        _host.Away(Number(words, 1));
        return Ok();
    }
    if (command == "ads")
    {
        static const std::map<std::string, Sdk::AdOutcome> modes{{"reward", Sdk::AdOutcome::Reward},
                                                                 {"skip", Sdk::AdOutcome::Skip},
                                                                 {"fail", Sdk::AdOutcome::FailDisplay},
                                                                 {"none", Sdk::AdOutcome::NoFill},
                                                                 {"manual", Sdk::AdOutcome::Manual}};
        auto mode = words.size() == 2 ? modes.find(words[1]) : modes.end();
        if (mode == modes.end())
            return Fail("ads wants reward, skip, fail, none or manual");
        Sdk::AdsMediation::SetOutcome(mode->second);
        return Ok();
    }
    if (command == "screen")
        return Screen();
    if (command == "state")
        return State();
    if (command == "events")
        return Events();
    if (command == "autoplay")
    {
        bool still = false, miss = false;
        for (std::size_t i = 1; i < words.size(); ++i)
            if (words[i] == "still")
                still = true;
            else if (words[i] == "miss")
                miss = true;
            else
                return Fail("autoplay wants still, miss, both or neither");
        return Autoplay(!still, miss);
    }
    if (command == "draw")
        return Draw(Number(words, 1));
    if (command == "shot")
    {
        if (words.size() != 2)
            return Fail("shot wants a file");
        return Shot(words[1]);
    }
    return Fail("no command is named " + command);
}
}
