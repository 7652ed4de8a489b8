// What the framework knows of a type at run time, for the few tools that work on types rather than
// values: the serialisation test, copying a component's public state onto another object, and the
// tables of an enumeration. C++ keeps no such record, so a type opts in once by registering its
// name, namespace, base, kind and members:
//
//     TypeRegistry::Register<Ship>("Korvane", "Ship")
//         .Base<Engine::Component>()
//         .Field("speed", &Ship::speed)
//         .Field("_armour", &Ship::_armour, MemberAccess::Private, true)
//         .Property("Heading", &Ship::Heading, &Ship::SetHeading);
//
// Descriptors live as long as the process, like scene registrations. A descriptor may also stand
// for a type that has no C++ counterpart here (an open generic definition, a built-in of the
// serialiser), made by name with TypeRegistry::Describe.
#pragma once

#include "engine/core/Component.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Marrowkit
{
class PropertyAttribute;
class TypeDescriptor;

enum class MemberAccess
{
    Public,
    Protected,
    Private,
};

struct FieldDescriptor
{
    std::string name;
    MemberAccess access = MemberAccess::Public;
    bool isStatic = false;
    // The mark that asks the serialiser to store a field that is not public.
    bool serializeField = false;
    std::vector<std::shared_ptr<const PropertyAttribute>> attributes;
    // Copies the field between two objects of the declaring type; empty for static fields.
    std::function<void(void* to, const void* from)> copy;
};

struct PropertyDescriptor
{
    std::string name;
    bool isPublic = true;
    bool canRead = true;
    bool canWrite = true;
    std::function<void(void* to, const void* from)> copy;
};

struct MethodDescriptor
{
    std::string name;
    std::vector<std::shared_ptr<const PropertyAttribute>> attributes;
};

struct EnumValue
{
    std::string name;
    std::int64_t value = 0;
};

class TypeDescriptor
{
public:
    std::string name;
    std::string nameSpace;
    const TypeDescriptor* baseType = nullptr;
    std::vector<const TypeDescriptor*> interfaces;
    bool isAbstract = false;
    bool isInterface = false;
    bool isEnum = false;
    // The serialisable mark of a plain record.
    bool isSerializable = false;
    // An open generic definition such as ObservableList<T>.
    bool isGenericDefinition = false;
    // For a closed generic type: the definition it was made from.
    const TypeDescriptor* genericDefinition = nullptr;
    // Declared on this type, in declaration order.
    std::vector<FieldDescriptor> fields;
    std::vector<PropertyDescriptor> properties;
    std::vector<MethodDescriptor> methods;
    // For an enumeration, in declaration order.
    std::vector<EnumValue> enumValues;

    // "Namespace.Name", or the name alone without a namespace.
    std::string FullName() const;
    bool IsGeneric() const { return isGenericDefinition || genericDefinition != nullptr; }
    // The same type, one of its bases or one of their interfaces.
    bool IsAssignableTo(const TypeDescriptor& other) const;
    // Whether a component is of this type or derives from it; false for types with no C++ side.
    bool IsInstance(const Engine::Component& component) const { return _isInstance && _isInstance(component); }
    // For component types that can be made: the component of exactly this type on the object,
    // if any, and a new one added to it.
    Engine::Component* FindExact(const Engine::SceneObject& object) const;
    Engine::Component* Add(Engine::SceneObject& object) const;
    bool CanBeAdded() const { return static_cast<bool>(_add); }

private:
    template <class T>
    friend class TypeBuilder;

    std::function<bool(const Engine::Component&)> _isInstance;
    std::function<Engine::Component*(const Engine::SceneObject&)> _findExact;
    std::function<Engine::Component*(Engine::SceneObject&)> _add;
};

namespace TypeRegistry
{
namespace Detail
{
TypeDescriptor& Make(std::optional<std::type_index> type, std::string nameSpace, std::string name);
}

// The descriptor registered for a C++ type, or null.
const TypeDescriptor* Find(std::type_index type);
template <class T>
const TypeDescriptor* Find()
{
    return Find(std::type_index(typeid(T)));
}
// As Find, but a type that never registered is an argument error naming it.
const TypeDescriptor& Of(std::type_index type);
template <class T>
const TypeDescriptor& Of()
{
    return Of(std::type_index(typeid(T)));
}
const TypeDescriptor* FindByName(const std::string& fullName);
// A descriptor with no C++ type behind it. Describing a name again gives the same descriptor.
TypeDescriptor& Describe(const std::string& nameSpace, const std::string& name);

// The root of every type ("System.Object") and the engine's object base ("Engine.Object"), from
// which scene objects and components descend.
const TypeDescriptor& RootObject();
const TypeDescriptor& EngineObject();
}

// Fills in a descriptor; every call returns the builder for the next one.
template <class T>
class TypeBuilder
{
public:
    explicit TypeBuilder(TypeDescriptor& descriptor) : _descriptor(descriptor)
    {
        if constexpr (std::is_base_of_v<Engine::Component, T>)
        {
            descriptor._isInstance = [](const Engine::Component& component) {
                if constexpr (std::is_same_v<T, Engine::Component>)
                    return true;
                else
                    return dynamic_cast<const T*>(&component) != nullptr;
            };
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            {
                descriptor._findExact = [](const Engine::SceneObject& object) -> Engine::Component* {
                    for (auto& component : object.Components())
                        if (!component->IsDestroyed() && typeid(*component) == typeid(T))
                            return component.get();
                    return nullptr;
                };
                descriptor._add = [](Engine::SceneObject& object) -> Engine::Component* {
                    return &object.AddComponent<T>();
                };
            }
        }
        descriptor.isAbstract = std::is_abstract_v<T>;
        descriptor.isEnum = std::is_enum_v<T>;
    }

    TypeDescriptor& Descriptor() const { return _descriptor; }

    template <class B>
    TypeBuilder& Base()
    {
        static_assert(std::is_base_of_v<B, T>);
        _descriptor.baseType = &TypeRegistry::Of<B>();
        return *this;
    }
    TypeBuilder& Base(const TypeDescriptor& base)
    {
        _descriptor.baseType = &base;
        return *this;
    }
    TypeBuilder& Implements(const TypeDescriptor& face)
    {
        _descriptor.interfaces.push_back(&face);
        return *this;
    }
    TypeBuilder& Serializable()
    {
        _descriptor.isSerializable = true;
        return *this;
    }
    TypeBuilder& Interface()
    {
        _descriptor.isInterface = true;
        _descriptor.isAbstract = true;
        return *this;
    }
    TypeBuilder& GenericOf(const TypeDescriptor& definition)
    {
        _descriptor.genericDefinition = &definition;
        return *this;
    }

    // A member of T or of one of its bases.
    template <class F, class C>
    TypeBuilder& Field(std::string name, F C::*member, MemberAccess access = MemberAccess::Public,
                       bool serializeField = false,
                       std::vector<std::shared_ptr<const PropertyAttribute>> attributes = {})
    {
        static_assert(std::is_base_of_v<C, T>);
        FieldDescriptor field;
        field.name = std::move(name);
        field.access = access;
        field.serializeField = serializeField;
        field.attributes = std::move(attributes);
        if constexpr (std::is_copy_assignable_v<F>)
            field.copy = [member](void* to, const void* from) {
                static_cast<T*>(to)->*member = static_cast<const T*>(from)->*member;
            };
        _descriptor.fields.push_back(std::move(field));
        return *this;
    }
    TypeBuilder& StaticField(std::string name, MemberAccess access = MemberAccess::Public)
    {
        FieldDescriptor field;
        field.name = std::move(name);
        field.access = access;
        field.isStatic = true;
        _descriptor.fields.push_back(std::move(field));
        return *this;
    }
    // A property with a getter and a setter, such as Volume() and SetVolume(value).
    template <class G, class S, class C>
    TypeBuilder& Property(std::string name, G (C::*get)() const, void (C::*set)(S), bool isPublic = true)
    {
        static_assert(std::is_base_of_v<C, T>);
        PropertyDescriptor property;
        property.name = std::move(name);
        property.isPublic = isPublic;
        property.copy = [get, set](void* to, const void* from) {
            (static_cast<T*>(to)->*set)((static_cast<const T*>(from)->*get)());
        };
        _descriptor.properties.push_back(std::move(property));
        return *this;
    }
    template <class G, class C>
    TypeBuilder& ReadOnlyProperty(std::string name, G (C::*)() const, bool isPublic = true)
    {
        PropertyDescriptor property;
        property.name = std::move(name);
        property.isPublic = isPublic;
        property.canWrite = false;
        _descriptor.properties.push_back(std::move(property));
        return *this;
    }
    TypeBuilder& Method(std::string name, std::vector<std::shared_ptr<const PropertyAttribute>> attributes = {})
    {
        _descriptor.methods.push_back({std::move(name), std::move(attributes)});
        return *this;
    }
    // The values of an enumeration, in declaration order. A value given twice is an argument error.
    TypeBuilder& Values(std::initializer_list<std::pair<std::string, T>> values)
    {
        static_assert(std::is_enum_v<T>);
        for (auto& [valueName, value] : values)
        {
            auto number = static_cast<std::int64_t>(value);
            for (auto& known : _descriptor.enumValues)
                if (known.value == number)
                    throw std::invalid_argument("the value of " + valueName + " is already " + known.name);
            _descriptor.enumValues.push_back({valueName, number});
        }
        return *this;
    }

private:
    TypeDescriptor& _descriptor;
};

namespace TypeRegistry
{
// Registering a type again starts its descriptor afresh.
template <class T>
TypeBuilder<T> Register(std::string nameSpace, std::string name)
{
    return TypeBuilder<T>(Detail::Make(std::type_index(typeid(T)), std::move(nameSpace), std::move(name)));
}
}
}
