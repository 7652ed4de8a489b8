// A record that the save service keeps in the save file under its own key: it hands over a JSON
// object to be stored, takes its stored text back at load time, and says when it has changes that
// are not on disk yet.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Marrowkit
{
class ISaveable
{
public:
    virtual ~ISaveable() = default;

    // Unique per record.
    virtual std::string SaveKey() const = 0;
    // Set by the record on every change; cleared by the save service once a save has reached the
    // disk.
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool changed) = 0;
    // The record as the JSON object to store.
    virtual nlohmann::ordered_json GetData() = 0;
    // The stored JSON text; "" when nothing is stored, and the record takes its defaults.
    virtual void SetData(const std::string& data) = 0;
    // Once on every record, after every record has received its data.
    virtual void OnAllDataLoaded() = 0;
};
}
