// Questions about registered types (TypeDescriptor.h): whether the serialiser stores fields of a
// type, which fields of a type it stores, and how two types are related, open generic
// definitions included.
#pragma once

#include "framework/core/TypeDescriptor.h"

#include <set>
#include <vector>

namespace Marrowkit::TypeExtensions
{
// bool, the 8-, 16-, 32- and 64-bit integers signed and unsigned, char, float, double and string.
const std::set<const TypeDescriptor*>& engineSerializablePrimitiveTypes();
// The engine's vectors, rectangle, quaternion, 4×4 matrix, colours, layer mask, animation curve,
// colour gradient, rectangle offsets and GUI style.
const std::set<const TypeDescriptor*>& engineSerializableBuiltinTypes();

// Never an abstract type. Otherwise a plain record marked serialisable that has stored fields and
// lives outside the System namespace, an engine object type that is not an open definition, an
// enumeration, or one of the two sets above.
bool IsEngineSerializable(const TypeDescriptor& type);
// The instance fields that are public or marked to be stored: the type's own, then those its
// bases let it see (all but their private ones), nearest base first.
std::vector<const FieldDescriptor*> GetSerializedFields(const TypeDescriptor& type);
// Through an open generic definition when `baseType` is one, else by assignability.
bool InheritsFrom(const TypeDescriptor& typeToCheck, const TypeDescriptor& baseType);
// Whether the type or one of its bases, below the root object, was made from `generic`.
bool IsSubclassOfRawGeneric(const TypeDescriptor& typeToCheck, const TypeDescriptor& generic);
}
