#include "framework/save/LoadDictionary.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Marrowkit
{
void SaveManager::LoadDictionary::Set(const std::string& key, std::optional<std::string> value)
{
    auto found = std::find(_keys.begin(), _keys.end(), key);
    if (found != _keys.end())
    {
        _values[found - _keys.begin()] = std::move(value);
        return;
    }
    _keys.push_back(key);
    _values.push_back(std::move(value));
}

const std::optional<std::string>* SaveManager::LoadDictionary::Find(const std::string& key) const
{
    auto found = std::find(_keys.begin(), _keys.end(), key);
    return found == _keys.end() ? nullptr : &_values[found - _keys.begin()];
}

std::string SaveManager::LoadDictionary::ToJson() const
{
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (auto& value : _values)
        values.push_back(value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr));
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_keyValues"] = _keys;
    json["_keys"] = _keys;
    json["_values"] = std::move(values);
    // Text that is not UTF-8 is written with replacement characters rather than failing the save.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<SaveManager::LoadDictionary> SaveManager::LoadDictionary::FromJson(std::string_view text)
{
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    auto array = [&](const char* name) -> const nlohmann::ordered_json* {
        static const nlohmann::ordered_json empty = nlohmann::ordered_json::array();
        auto found = json.find(name);
        if (found == json.end())
            return &empty;
        return found->is_array() ? &*found : nullptr;
    };
    auto keys = array("_keys");
    auto values = array("_values");
    if (!keys || !values || keys->size() != values->size())
        return std::nullopt;
    LoadDictionary dictionary;
    for (std::size_t i = 0; i < keys->size(); ++i)
    {
        auto& key = (*keys)[i];
        auto& value = (*values)[i];
        if (!key.is_string() || !(value.is_string() || value.is_null()))
            return std::nullopt;
        dictionary.Set(key.get<std::string>(),
                       value.is_null() ? std::nullopt : std::optional<std::string>(value.get<std::string>()));
    }
    return dictionary;
}
}
