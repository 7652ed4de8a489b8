// Everything that lives in a scene (objects and their components) is an Object. Nobody but the
// scene owns one: everyone else holds a Ref<T>, a checked weak handle that reads as null once the
// object has been freed at the end of the frame in which it was destroyed.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine
{

// Shared between an object and the handles to it; the object flips it when it is freed.
struct Lifetime
{
    bool alive = true;
};

class Object
{
public:
    Object() : _lifetime(std::make_shared<Lifetime>()) {}
    virtual ~Object() { _lifetime->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Lifetime>& LifetimeToken() const { return _lifetime; }

private:
    std::shared_ptr<Lifetime> _lifetime;
};

// Thrown when code uses a handle whose object is gone (or was never set).
class NullReferenceError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowGone(const std::type_info& type);

template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
    {
        if (object)
        {
            _object = object;
            _lifetime = static_cast<const Object*>(object)->LifetimeToken();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    T* Get() const
    {
        auto life = _lifetime.get();
        return life && life->alive ? _object : nullptr;
    }
    // The object, or an error that names the type when it is gone.
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    template <class U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Identity: two handles to the same object are equal; every dead handle equals null.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset()
    {
        _object = nullptr;
        _lifetime.reset();
    }

private:
    T* Checked() const
    {
        auto object = Get();
        if (!object)
            ThrowGone(typeid(T));
        return object;
    }

    T* _object = nullptr;
    std::shared_ptr<Lifetime> _lifetime;
};

// True when the handle's object still exists: reads like the engine's null comparison.
template <class T>
bool IsAlive(const Ref<T>& ref)
{
    return static_cast<bool>(ref);
}

}
