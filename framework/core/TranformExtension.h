// Helpers on a transform and its children: counting them, finding a descendant by name breadth
// first or depth first, clearing them out, and changing one axis of a position, rotation or scale
// while keeping the other two. (The family's name is spelled so.)
#pragma once

#include "engine/core/Transform.h"
#include "framework/core/StringExtension.h"

#include <optional>
#include <string_view>

namespace Marrowkit
{
class TypeDescriptor;

namespace TranformExtension
{
// All direct children, or only those whose own active flag is set (whatever their parent's).
int GetChildCount(const Engine::Transform& transform, bool includeInactive);
// The matching descendant nearest to `parent` in depth, the first in child order at that depth;
// never `parent` itself. Null for no name or no match.
Engine::Transform* FindDeepChildBFS(Engine::Transform& parent, std::optional<std::string_view> childName,
                                    EStringMatchType matchType = EStringMatchType::Exactly);
// The first match in pre-order: a child before its subtree, earlier children first.
Engine::Transform* FindDeepChildDFS(Engine::Transform& parent, std::optional<std::string_view> childName,
                                    EStringMatchType matchType = EStringMatchType::Exactly);
// Destroys every direct child except those whose name matches `exceptChildName` or that carry a
// component of `exceptChildType`. The children go at the end of the frame.
void DestroyAllChildren(Engine::Transform& transform, const TypeDescriptor* exceptChildType = nullptr,
                        std::optional<std::string_view> exceptChildName = std::nullopt,
                        EStringMatchType matchType = EStringMatchType::Exactly);

// The world position.
void SetPosX(Engine::Transform& transform, float value);
void SetPosY(Engine::Transform& transform, float value);
void SetPosZ(Engine::Transform& transform, float value);
void AddPosX(Engine::Transform& transform, float value);
void AddPosY(Engine::Transform& transform, float value);
void AddPosZ(Engine::Transform& transform, float value);
// The local position.
void SetLocalPosX(Engine::Transform& transform, float value);
void SetLocalPosY(Engine::Transform& transform, float value);
void SetLocalPosZ(Engine::Transform& transform, float value);
void AddLocalPosX(Engine::Transform& transform, float value);
void AddLocalPosY(Engine::Transform& transform, float value);
void AddLocalPosZ(Engine::Transform& transform, float value);
// The world Euler angles, degrees.
void SetEulerAngleX(Engine::Transform& transform, float value);
void SetEulerAngleY(Engine::Transform& transform, float value);
void SetEulerAngleZ(Engine::Transform& transform, float value);
void AddEulerAngleX(Engine::Transform& transform, float value);
void AddEulerAngleY(Engine::Transform& transform, float value);
void AddEulerAngleZ(Engine::Transform& transform, float value);
// The local Euler angles, degrees.
void SetLocalEulerAngleX(Engine::Transform& transform, float value);
void SetLocalEulerAngleY(Engine::Transform& transform, float value);
void SetLocalEulerAngleZ(Engine::Transform& transform, float value);
void AddLocalEulerAngleX(Engine::Transform& transform, float value);
void AddLocalEulerAngleY(Engine::Transform& transform, float value);
void AddLocalEulerAngleZ(Engine::Transform& transform, float value);
// The local scale.
void SetLocalScaleX(Engine::Transform& transform, float value);
void SetLocalScaleY(Engine::Transform& transform, float value);
void SetLocalScaleZ(Engine::Transform& transform, float value);
void AddLocalScaleX(Engine::Transform& transform, float value);
void AddLocalScaleY(Engine::Transform& transform, float value);
void AddLocalScaleZ(Engine::Transform& transform, float value);
}
}
