// The save file's container: each record's key paired with the record's JSON text, in the order
// of the records. Its JSON form holds three parallel arrays, `_keyValues` (the keys), `_keys` (the
// same keys) and `_values` (the texts); a reader pairs `_keys` with `_values` and ignores the
// rest.
#pragma once

#include "framework/save/SaveManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Marrowkit
{
class SaveManager::LoadDictionary
{
public:
    // A key already present keeps its place and takes the new value. A value may be null.
    void Set(const std::string& key, std::optional<std::string> value);
    // Null when the key is absent; a present key may hold a null value.
    const std::optional<std::string>* Find(const std::string& key) const;
    std::size_t Count() const { return _keys.size(); }
    const std::vector<std::string>& Keys() const { return _keys; }

    // Compact JSON, as UTF-8.
    std::string ToJson() const;
    // Nothing when the text is not such a container: not JSON, not an object, arrays of the wrong
    // kind, or keys and values that differ in number.
    static std::optional<LoadDictionary> FromJson(std::string_view text);

private:
    std::vector<std::string> _keys;
    std::vector<std::optional<std::string>> _values;
};
}
