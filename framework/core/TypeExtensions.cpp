/*
 * Answers questions about types from their registered descriptors, which it compares by address
 * and never by name. The two sets of built-in types are filled on their first use, and filling
 * them also registers those C++ types not yet known. The serialisation test rejects abstract types
 * first, then draws on the stored-field walk, the inheritance test and both sets. Inheritance
 * joins a walk through generic definitions with plain assignability.
 */
#include "framework/core/TypeExtensions.h"

#include "engine/core/Space.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <string>

namespace Marrowkit::TypeExtensions
{
namespace
{
template <class T>
const TypeDescriptor* Known(const char* nameSpace, const char* name)
{
    // Looks before registering, because registering again would start the descriptor afresh and
    // drop the members and base given to it elsewhere.
    if (auto found = TypeRegistry::Find<T>())
        return found;
    return &TypeRegistry::Register<T>(nameSpace, name).Base(TypeRegistry::RootObject()).Descriptor();
}

// A built-in that has no type of its own here (a colour is a four-vector).
const TypeDescriptor* Named(const char* name)
{
    auto& made = TypeRegistry::Describe("Engine", name);
    made.baseType = &TypeRegistry::RootObject();
    return &made;
}
}

const std::set<const TypeDescriptor*>& engineSerializablePrimitiveTypes()
{
    static const std::set<const TypeDescriptor*> types{
        Known<bool>("System", "Boolean"),       Known<std::uint8_t>("System", "Byte"),
        Known<std::int8_t>("System", "SByte"),  Known<char>("System", "Char"),
        Known<double>("System", "Double"),      Known<float>("System", "Single"),
        Known<std::int32_t>("System", "Int32"), Known<std::uint32_t>("System", "UInt32"),
        Known<std::int64_t>("System", "Int64"), Known<std::uint64_t>("System", "UInt64"),
        Known<std::int16_t>("System", "Int16"), Known<std::uint16_t>("System", "UInt16"),
        Known<std::string>("System", "String"),
    };
    return types;
}

const std::set<const TypeDescriptor*>& engineSerializableBuiltinTypes()
{
    static const std::set<const TypeDescriptor*> types{
        Known<Engine::Vector2>("Engine", "Vector2"),
        Known<Engine::Vector3>("Engine", "Vector3"),
        Known<Engine::Vector4>("Engine", "Vector4"),
        Known<Engine::Rect>("Engine", "Rect"),
        Known<Engine::Quaternion>("Engine", "Quaternion"),
        Known<Engine::Matrix4>("Engine", "Matrix4x4"),
        Named("Color"),
        Named("Color32"),
        Known<Engine::LayerMask>("Engine", "LayerMask"),
        Named("AnimationCurve"),
        Named("Gradient"),
        Named("RectOffset"),
        Named("GUIStyle"),
    };
    return types;
}

bool IsEngineSerializable(const TypeDescriptor& type)
{
    if (type.isAbstract)
        return false;
    // The mark alone is not enough: a marked record whose only field is private and unmarked has
    // nothing to store and fails here. The namespace is tested by prefix, so nested ones such as
    // System.Collections are excluded too.
    bool customRecord =
        type.isSerializable && !GetSerializedFields(type).empty() && !type.nameSpace.starts_with("System");
    return customRecord || (InheritsFrom(type, TypeRegistry::EngineObject()) && !type.isGenericDefinition) ||
           type.isEnum || engineSerializablePrimitiveTypes().contains(&type) ||
           engineSerializableBuiltinTypes().contains(&type);
}

std::vector<const FieldDescriptor*> GetSerializedFields(const TypeDescriptor& type)
{
    std::vector<const FieldDescriptor*> fields;
    // The pointers returned lead into the descriptors' own field vectors, so adding a field to one
    // of those types later can leave them dangling.
    for (auto owner = &type; owner; owner = owner->baseType)
        for (auto& field : owner->fields)
        {
            // A base's private field is skipped even when marked: a marked private _armour is
            // listed for Ship itself but not for a type derived from Ship.
            if (field.isStatic || (owner != &type && field.access == MemberAccess::Private))
                continue;
            if (field.access == MemberAccess::Public || field.serializeField)
                fields.push_back(&field);
        }
    return fields;
}

bool InheritsFrom(const TypeDescriptor& typeToCheck, const TypeDescriptor& baseType)
{
    // A closed generic also counts as generic, but the walk compares definitions, so assignability
    // decides for it.
    return (baseType.IsGeneric() && IsSubclassOfRawGeneric(typeToCheck, baseType)) ||
           typeToCheck.IsAssignableTo(baseType);
}

bool IsSubclassOfRawGeneric(const TypeDescriptor& typeToCheck, const TypeDescriptor& generic)
{
    auto& root = TypeRegistry::RootObject();
    for (auto type = &typeToCheck; type && type != &root; type = type->baseType)
    {
        // A closed type stands in as its definition: a class derived from ObservableList<int>
        // matches ObservableList<T> on the second step.
        auto current = type->genericDefinition ? type->genericDefinition : type;
        if (current == &generic)
            return true;
    }
    return false;
}
}
