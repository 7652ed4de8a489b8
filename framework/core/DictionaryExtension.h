// Reverse lookups in a dictionary: which keys hold a value. Entries are visited in the dictionary's
// own order, so an ordered map answers by key order and a hashed one by its bucket order.
#pragma once

#include <cstddef>
#include <vector>

namespace Marrowkit::DictionaryExtension
{
template <class D>
bool IsNullOrEmpty(const D* dictionary)
{
    return dictionary == nullptr || dictionary->empty();
}
template <class D>
bool IsNullOrEmpty(const D& dictionary)
{
    return dictionary.empty();
}
inline bool IsNullOrEmpty(std::nullptr_t)
{
    return true;
}

template <class D, class W>
std::vector<typename D::key_type> GetKeysByValue(const D& dictionary, const W& value)
{
    std::vector<typename D::key_type> keys;
    for (const auto& [key, stored] : dictionary)
        if (stored == value)
            keys.push_back(key);
    return keys;
}

// False, with the key type's default, when no entry holds the value.
template <class D, class W>
bool TryGetKeyByValue(const D& dictionary, const W& value, typename D::key_type& key)
{
    for (const auto& [found, stored] : dictionary)
        if (stored == value)
        {
            key = found;
            return true;
        }
    key = typename D::key_type{};
    return false;
}
}
