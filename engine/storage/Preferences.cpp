/*
 * Keeps preferences in a map in memory and moves them to and from one JSON file. The store reads
 * the file in its constructor, so the getters and setters work on the map alone. A setter only
 * marks the store changed and Save only asks for a write; the end-of-frame, pause and quit hooks
 * act on those two flags and hand the text to the platform's writer.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

#include <nlohmann/json.hpp>

#include <variant>

namespace Engine
{
namespace
{
using Value = std::variant<int, float, std::string>;

class PreferenceStore : public WorldSystem
{
public:
    PreferenceStore() { Load(); }

    std::map<std::string, Value> values;
    bool changed = false;
    bool flushRequested = false;

    void OnEndOfFrame() override
    {
        // A Save with no change behind it still writes, while a change without Save waits for a
        // pause or quit.
        if (flushRequested)
            Write();
    }
    void OnPause(bool paused) override
    {
        if (paused && changed)
            Write();
        // Runs even when nothing changed, because text handed over at an earlier frame's end may
        // still be on its way to disk.
        if (paused)
            Writer().WaitIdle();
    }
    void OnQuit() override
    {
        if (changed || flushRequested)
            Write();
        Writer().WaitIdle();
    }

    void Write()
    {
        flushRequested = false;
        changed = false;
        Writer().Write(Path(), Dump());
    }

    std::string Dump() const
    {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        // A whole float keeps its fraction in the text, 2.0 rather than 2, so Load gives it back
        // as a float and not an int.
        for (auto& [key, value] : values)
            std::visit([&](auto& v) { json[key] = v; }, value);
        return json.dump(1);
    }

private:
    static std::string Path() { return Platform::Current().dataPath + "/preferences.json"; }
    static IPreferenceWriter& Writer() { return Platform::PreferenceWriter(); }

    void Load()
    {
        if (!Platform::Current().files)
            return;
        auto& files = Platform::Files();
        auto text = files.Read(Path());
        if (!text)
            return;
        auto json = nlohmann::json::parse(*text, nullptr, false);
        // The parse is told not to throw, so broken text comes back discarded; valid JSON with
        // another root, such as [], takes the same path.
        if (json.is_discarded() || !json.is_object())
        {
            SetAside(files);
            return;
        }
        for (auto& [key, value] : json.items())
        {
            // Integers beyond the int range become floats: 3000000000 exceeds INT32_MAX and falls
            // to the next branch. Booleans, nulls, arrays and nested objects match no branch and
            // are skipped.
            if (value.is_number_integer() && value.get<long long>() >= INT32_MIN && value.get<long long>() <= INT32_MAX)
                values[key] = value.get<int>();
            else if (value.is_number())
                values[key] = value.get<float>();
            else if (value.is_string())
                values[key] = value.get<std::string>();
        }
    }

    void SetAside(IFileSystem& files)
    {
        // Takes the first free number, so earlier copies survive: with 1 and 2 present the file
        // moves to 3.
        for (int n = 1; n < 1000; ++n)
        {
            auto aside = Path() + ".unreadable-" + std::to_string(n);
            if (!files.Exists(aside))
            {
                files.Move(Path(), aside);
                Log::Warning("preferences.json could not be read; it was kept as {} and the defaults apply", aside);
                return;
            }
        }
        Log::Warning("preferences.json could not be read; the defaults apply");
    }
};

PreferenceStore& Store()
{
    return World::Current().System<PreferenceStore>();
}

template <class T>
T Get(const std::string& key, T fallback)
{
    auto& values = Store().values;
    auto found = values.find(key);
    if (found == values.end())
        return fallback;
    // Types are not converted: a key set as the int 1 and read with GetFloat gives the fallback.
    if (auto typed = std::get_if<T>(&found->second))
        return *typed;
    return fallback;
}

template <class T>
void Set(const std::string& key, T value)
{
    auto& store = Store();
    store.values[key] = std::move(value);
    store.changed = true;
}
}

namespace Preferences
{
int GetInt(const std::string& key, int defaultValue)
{
    return Get<int>(key, defaultValue);
}
float GetFloat(const std::string& key, float defaultValue)
{
    return Get<float>(key, defaultValue);
}
std::string GetString(const std::string& key, const std::string& defaultValue)
{
    return Get<std::string>(key, defaultValue);
}
void SetInt(const std::string& key, int value)
{
    Set<int>(key, value);
}
void SetFloat(const std::string& key, float value)
{
    Set<float>(key, value);
}
void SetString(const std::string& key, const std::string& value)
{
    Set<std::string>(key, value);
}
bool HasKey(const std::string& key)
{
    return Store().values.contains(key);
}
void DeleteKey(const std::string& key)
{
    auto& store = Store();
    if (store.values.erase(key) > 0)
        store.changed = true;
}
void DeleteAll()
{
    auto& store = Store();
    store.values.clear();
    store.changed = true;
}
void Save()
{
    Store().flushRequested = true;
}
std::string Dump()
{
    return Store().Dump();
}
}
}
