#include "framework/save/SaveManager.h"

#include "framework/core/PathUtils.h"
#include "framework/device/DeviceInfo.h"
#include "framework/save/LoadDictionary.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Marrowkit
{
namespace
{
struct Registered
{
    std::string key;
    ISaveable* record = nullptr;
    // Set when the record is a scene object's component: a record that is gone is never called.
    bool tracked = false;
    std::weak_ptr<Engine::Lifetime> lifetime;
    // The text last loaded or saved, which keeps a record that is gone in the file.
    std::optional<std::string> lastText;

    bool Alive() const
    {
        if (!tracked)
            return true;
        auto life = lifetime.lock();
        return life && life->alive;
    }
};

// The registry belongs to the run, so a game started again in the same process starts empty.
class SaveRegistry : public Engine::WorldSystem
{
public:
    std::vector<std::shared_ptr<Registered>> _saveDict;
};

SaveRegistry& Registry()
{
    return Engine::World::Current().System<SaveRegistry>();
}

// A copy: a record may register another one while it is called.
std::vector<std::shared_ptr<Registered>> Records()
{
    return Registry()._saveDict;
}

std::string SavePath(const std::string& folder, const char* name)
{
    return folder + "/" + name;
}

// The container in an unscrambled file, or nothing when the file is damaged.
std::optional<SaveManager::LoadDictionary> ReadContainer(const std::string& text)
{
    auto dictionary = SaveManager::LoadDictionary::FromJson(text);
    if (!dictionary)
        return std::nullopt;
    for (auto& entry : Records())
    {
        if (!entry->Alive())
            continue;
        auto value = dictionary->Find(entry->key);
        // "" is how a file says that nothing is stored.
        if (value && *value && !(*value)->empty() && !nlohmann::json::accept(**value))
            return std::nullopt;
    }
    return dictionary;
}

bool SoundFile(std::string bytes)
{
    return SaveManager::SimpleEncrypt(bytes) && ReadContainer(bytes).has_value();
}

constexpr char Base64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const std::string& bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3)
    {
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            group |= static_cast<unsigned char>(bytes[i + 2]);
        text += Base64Digits[group >> 18 & 63];
        text += Base64Digits[group >> 12 & 63];
        text += i + 1 < bytes.size() ? Base64Digits[group >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? Base64Digits[group & 63] : '=';
    }
    return text;
}

std::optional<std::string> FromBase64(const std::string& text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::array<int, 256> digit;
    digit.fill(-1);
    for (int i = 0; i < 64; ++i)
        digit[static_cast<unsigned char>(Base64Digits[i])] = i;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4)
    {
        bool last = i + 4 == text.size();
        int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        std::uint32_t group = 0;
        for (int j = 0; j < 4; ++j)
        {
            int value = j >= 4 - padding ? 0 : digit[static_cast<unsigned char>(text[i + j])];
            if (value < 0)
                return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        bytes += static_cast<char>(group >> 16 & 255);
        if (padding < 2)
            bytes += static_cast<char>(group >> 8 & 255);
        if (padding < 1)
            bytes += static_cast<char>(group & 255);
    }
    return bytes;
}
}

void SaveManager::RegisterSaveData(ISaveable& data)
{
    auto entry = std::make_shared<Registered>();
    entry->key = data.SaveKey();
    entry->record = &data;
    if (auto object = dynamic_cast<const Engine::Object*>(&data))
    {
        entry->tracked = true;
        entry->lifetime = object->LifetimeToken();
    }
    auto& records = Registry()._saveDict;
    for (auto& existing : records)
        if (existing->key == entry->key)
        {
            existing = std::move(entry);
            return;
        }
    records.push_back(std::move(entry));
}

void SaveManager::Load(bool notification)
{
    std::string bytes;
    bool found = DeviceInfo::IsWebGL() ? LoadFromPlayerPrefs(bytes) : LoadFromFile(bytes);
    auto dictionary = LoadDictionary::FromJson(found ? std::string_view(bytes) : std::string_view("{}"));
    auto records = Records();
    for (auto& entry : records)
    {
        if (!entry->Alive())
            continue;
        auto value = dictionary ? dictionary->Find(entry->key) : nullptr;
        std::string text = value && *value ? **value : std::string();
        entry->lastText = text;
        // One record's fault must not keep the others from their data.
        Engine::Log::Guard(entry->key + ".SetData", [&] { entry->record->SetData(text); });
    }
    if (!notification)
        return;
    for (auto& entry : records)
        if (entry->Alive())
            Engine::Log::Guard(entry->key + ".OnAllDataLoaded", [&] { entry->record->OnAllDataLoaded(); });
}

bool SaveManager::Save(bool hasBackup)
{
    auto records = Records();
    bool changed = false;
    for (auto& entry : records)
        changed = changed || (entry->Alive() && entry->record->DataChanged());
    if (!changed)
        return false;

    LoadDictionary dictionary;
    std::vector<std::string> texts(records.size());
    try
    {
        for (std::size_t i = 0; i < records.size(); ++i)
        {
            auto& entry = *records[i];
            if (entry.Alive())
                texts[i] = entry.record->GetData().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            else if (entry.lastText)
                texts[i] = *entry.lastText;
            else
                continue;
            dictionary.Set(entry.key, texts[i]);
        }
    }
    catch (const std::exception&)
    {
        return false;
    }

    bool written =
        DeviceInfo::IsWebGL() ? SaveToPlayerPrefs(dictionary.ToJson()) : SaveToFile(dictionary.ToJson(), hasBackup);
    if (!written)
        return false;
    // Only now: a save that did not reach the disk is tried again with the next one.
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        auto& entry = *records[i];
        if (!entry.Alive())
            continue;
        entry.lastText = texts[i];
        entry.record->SetDataChanged(false);
    }
    return true;
}

bool SaveManager::SaveToFile(std::string data, bool hasBackup)
{
    try
    {
        if (!SimpleEncrypt(data))
            return false;
        auto& files = Engine::Platform::Files();
        auto folder = PathUtils::GetSaveFolderPath(true);
        auto mainPath = SavePath(folder, SAVE_NAME);
        if (hasBackup)
        {
            // The previous save becomes the backup as a whole copy while the main file stays in
            // place; a damaged one is dropped instead, so it never replaces a sound backup.
            if (auto previous = files.Read(mainPath); previous && SoundFile(*previous))
                if (!files.WriteAtomic(SavePath(folder, BACKUP_SAVE_NAME), *previous))
                    return false;
        }
        return files.WriteAtomic(mainPath, data);
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool SaveManager::LoadFromFile(std::string& data)
{
    try
    {
        auto& files = Engine::Platform::Files();
        auto folder = PathUtils::GetSaveFolderPath(true);
        for (auto name : {SAVE_NAME, BACKUP_SAVE_NAME})
        {
            auto bytes = files.Read(SavePath(folder, name));
            if (!bytes || !SimpleEncrypt(*bytes) || !ReadContainer(*bytes))
                continue;
            data = std::move(*bytes);
            return true;
        }
    }
    catch (const std::exception&)
    {
    }
    return false;
}

bool SaveManager::SaveToPlayerPrefs(std::string data)
{
    try
    {
        if (!SimpleEncrypt(data))
            return false;
        Engine::Preferences::SetString(SAVE_NAME, ToBase64(data));
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool SaveManager::LoadFromPlayerPrefs(std::string& data)
{
    try
    {
        auto text = Engine::Preferences::GetString(SAVE_NAME);
        if (text.empty())
            return false;
        auto bytes = FromBase64(text);
        if (!bytes || !SimpleEncrypt(*bytes) || !ReadContainer(*bytes))
            return false;
        data = std::move(*bytes);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool SaveManager::SimpleEncrypt(std::string& data)
{
    if (Engine::Application::IsEditor())
        return true;
    auto key = Engine::Platform::Device().DeviceUniqueIdentifier();
    if (key.empty())
        return false;
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
    return true;
}

void SaveManager::OnStart()
{
    StartRoutine(AutoSave());
}

Engine::Routine SaveManager::AutoSave()
{
    float interval = _autoSaveInterval;
    while (_autoSave)
    {
        co_await Engine::WaitRealtime(interval);
        Save(true);
    }
}

void SaveManager::OnPause(bool paused)
{
    if (!paused)
    {
        _needSaveInterupt = true;
        return;
    }
    if (_needSaveInterupt)
    {
        _needSaveInterupt = false;
        Save(true);
    }
}

void SaveManager::OnFocus(bool focused)
{
    if (focused)
    {
        _needSaveInterupt = true;
        return;
    }
    if (_needSaveInterupt)
    {
        _needSaveInterupt = false;
        Save(true);
    }
}

void SaveManager::OnQuit()
{
    Save(true);
}
}
