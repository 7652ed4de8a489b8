/*
 * Parses the JSON balance table into a new MasterData on each call. A key that is absent takes a
 * default, while one whose value cannot be converted stops the load with an error that names the
 * key.
 */
#include "content/Balance.h"

#include "engine/storage/Resources.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Korvane::Content
{
namespace
{
template <class T>
T Field(const nlohmann::json& json, const char* key, T fallback)
{
    auto found = json.find(key);
    if (found == json.end())
        return fallback;
    try
    {
        return found->get<T>();
    }
    catch (const nlohmann::json::exception&)
    {
        throw std::runtime_error(std::string("tables/balance.json: ") + key + " has the wrong type");
    }
}
}

std::shared_ptr<const MasterData> LoadBalance()
{
    // With exceptions turned off, a syntax error yields a discarded value, so broken text and a
    // root that is not an object end in the same throw.
    auto json = nlohmann::json::parse(Engine::Assets::ReadText("tables/balance.json"), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw std::runtime_error("the asset tables/balance.json is not a JSON object");
    auto data = std::make_shared<MasterData>();
    // The field's current value is its own fallback, so a missing key leaves MasterData's default
    // standing.
    data->BaseDamage = Field(json, "BaseDamage", data->BaseDamage);
    data->DamagePerLevel = Field(json, "DamagePerLevel", data->DamagePerLevel);
    data->BaseCost = Field(json, "BaseCost", data->BaseCost);
    data->CostPerLevel = Field(json, "CostPerLevel", data->CostPerLevel);
    data->HideUI = Field(json, "HideUI", data->HideUI);
    for (auto& row : json.value("Level", nlohmann::json::array()))
    {
        LevelData level;
        level.Name = Field<std::string>(row, "Name", "");
        level.TorpedorLimit = Field(row, "TorpedorLimit", 0);
        // The type is spelled out because a plain 200 would deduce int and narrow the amount.
        level.Reward = Field<std::int64_t>(row, "Reward", 200);
        level.Ticket = Field<std::int64_t>(row, "Ticket", 1);
        for (auto& enemy : row.value("Enemies", nlohmann::json::array()))
            level.Enemies.push_back(
                {Field(enemy, "HP", 1000), Field(enemy, "Speed", 0.0f), Field(enemy, "CanAttack", false)});
        data->Level.push_back(std::move(level));
    }
    return data;
}
}
