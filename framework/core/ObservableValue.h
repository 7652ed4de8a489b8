// One value with a change event, such as the stage state. Setting `Value` tells the listeners only
// of a real change; `ForceSet` always tells them and `SetWithoutNotify` never does. Listeners run
// inside the setter, after the new value is stored.
//
// A holder of something that can be null (a pointer, a handle, an optional) counts every set as a
// change while it holds null, null included. Holding an object, it compares with the object's own
// equality where the type has one, and by identity otherwise.
#pragma once

#include "engine/core/Event.h"

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

namespace Marrowkit
{
namespace Detail
{
template <class T>
struct Nullable : std::false_type
{
};
template <class U>
struct Nullable<U*> : std::true_type
{
};
template <class U>
struct Nullable<std::shared_ptr<U>> : std::true_type
{
};
template <class U>
struct Nullable<std::optional<U>> : std::true_type
{
};
template <class U>
struct Nullable<Engine::Ref<U>> : std::true_type
{
};

template <class T>
bool SameValue(const T& current, const T& next)
{
    if constexpr (Nullable<T>::value)
    {
        if (!current)
            return false;
        if (!next)
            return false;
        if constexpr (std::equality_comparable<std::remove_cvref_t<decltype(*current)>>)
            return *current == *next;
        else
            return current == next;
    }
    else
        return current == next;
}
}

template <class T>
class ObservableValue
{
public:
    Engine::Event<T> OnValueChanged;

    ObservableValue() = default;
    explicit ObservableValue(T initValue) : _value(std::move(initValue)) {}

    const T& Value() const { return _value; }
    void SetValue(T value)
    {
        if (Detail::SameValue(_value, value))
            return;
        _value = std::move(value);
        OnValueChanged(_value);
    }
    void ForceSet(T value)
    {
        _value = std::move(value);
        OnValueChanged(_value);
    }
    void SetWithoutNotify(T value) { _value = std::move(value); }

private:
    T _value{};
};
}
