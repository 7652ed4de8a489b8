// A flat picture standing in the world, such as a backdrop: here a mesh renderer with a flat quad
// on the x-y plane. Its alpha can change alone, and it can be scaled to fill a camera's view at its
// distance.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace Marrowkit::SpriteRendererExtension
{
void SetAlpha(Engine::MeshRenderer& sr, float alpha);
// The sprite's size is its mesh's extent on x and y, unscaled.
void FitCamera(Engine::MeshRenderer& sr, const Engine::Camera& camera);
}
