/*
 * Keeps the program's table of type descriptors, found by C++ type or by full name, and answers
 * whether one type can stand for another. The public lookups and Make first run EnsureBuiltins, so
 * the root and engine types exist before anything else is registered. New descriptors are stored
 * through Named, and IsAssignableTo later follows their base and interface links.
 */
#include "framework/core/TypeDescriptor.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace Marrowkit
{
namespace
{
// The list owns the descriptors and the maps only point at them. Each is allocated separately, so
// its address survives growth of the list.
struct Registry
{
    std::vector<std::unique_ptr<TypeDescriptor>> descriptors;
    std::map<std::type_index, TypeDescriptor*> byType;
    std::map<std::string, TypeDescriptor*> byName;
};

// Built on first use, so a registration made during another file's static initialisation already
// finds it.
Registry& Types()
{
    static Registry registry;
    return registry;
}

// Registering a type or name again redirects the lookup to the new descriptor; the earlier one
// stays in the list, so references to it hold.
TypeDescriptor& Named(std::optional<std::type_index> type, std::string nameSpace, std::string name)
{
    auto& registry = Types();
    auto made = std::make_unique<TypeDescriptor>();
    made->name = std::move(name);
    made->nameSpace = std::move(nameSpace);
    // Taken before the move below, which leaves `made` null.
    auto& descriptor = *made;
    registry.descriptors.push_back(std::move(made));
    if (type)
        registry.byType[*type] = &descriptor;
    registry.byName[descriptor.FullName()] = &descriptor;
    return descriptor;
}
}

// This is the key of the name lookup, such as "Engine.Object"; Describe builds the same form and
// must stay in step.
std::string TypeDescriptor::FullName() const
{
    return nameSpace.empty() ? name : nameSpace + "." + name;
}

// Types are compared by address. The walk starts at this type, so each is assignable to itself,
// and interfaces are searched at every step up the base chain.
bool TypeDescriptor::IsAssignableTo(const TypeDescriptor& other) const
{
    for (auto type = this; type; type = type->baseType)
    {
        if (type == &other)
            return true;
        for (auto face : type->interfaces)
            if (face->IsAssignableTo(other))
                return true;
    }
    // Every type is an object, interfaces included.
    return &other == &TypeRegistry::RootObject();
}

Engine::Component* TypeDescriptor::FindExact(const Engine::SceneObject& object) const
{
    return _findExact ? _findExact(object) : nullptr;
}

Engine::Component* TypeDescriptor::Add(Engine::SceneObject& object) const
{
    // A type without an adder throws instead of returning null, unlike FindExact.
    if (!_add)
        throw std::invalid_argument("a " + FullName() + " cannot be added to an object");
    return _add(object);
}

namespace TypeRegistry
{
namespace
{
const TypeDescriptor* root = nullptr;
const TypeDescriptor* engineObject = nullptr;

// The types every registration may name as a base. Set before it fills in, so that the
// registrations it makes find it done.
void EnsureBuiltins()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The root has no C++ type behind it, so it is reachable by name or RootObject but not by
    // type.
    root = &Named(std::nullopt, "System", "Object");
    auto& object = Register<Engine::Object>("Engine", "Object").Base(*root).Descriptor();
    engineObject = &object;
    Register<Engine::Component>("Engine", "Component")
        .Base(object)
        .Property("enabled", &Engine::Component::Enabled, &Engine::Component::SetEnabled);
    Register<Engine::SceneObject>("Engine", "SceneObject").Base(object);
}

std::string Readable(const char* mangled)
{
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}
}

TypeDescriptor& Detail::Make(std::optional<std::type_index> type, std::string nameSpace, std::string name)
{
    EnsureBuiltins();
    return Named(type, std::move(nameSpace), std::move(name));
}

const TypeDescriptor* Find(std::type_index type)
{
    EnsureBuiltins();
    auto& byType = Types().byType;
    auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

// For callers that require a registration; Find returns null instead of throwing.
const TypeDescriptor& Of(std::type_index type)
{
    if (auto found = Find(type))
        return *found;
    throw std::invalid_argument("the type " + Readable(type.name()) + " is not registered");
}

const TypeDescriptor* FindByName(const std::string& fullName)
{
    EnsureBuiltins();
    auto& byName = Types().byName;
    auto found = byName.find(fullName);
    return found == byName.end() ? nullptr : found->second;
}

// Returns the known descriptor of that name or makes one without a C++ type, so repeated calls
// share it.
TypeDescriptor& Describe(const std::string& nameSpace, const std::string& name)
{
    EnsureBuiltins();
    auto full = nameSpace.empty() ? name : nameSpace + "." + name;
    if (auto known = Types().byName.find(full); known != Types().byName.end())
        return *known->second;
    return Named(std::nullopt, nameSpace, name);
}

const TypeDescriptor& RootObject()
{
    EnsureBuiltins();
    return *root;
}

const TypeDescriptor& EngineObject()
{
    EnsureBuiltins();
    return *engineObject;
}
}
}
