// Whether a camera can see a renderer: its box in the world against the six planes of the camera's
// view. A box that touches the view counts as seen; a renderer without a mesh is never seen.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace Marrowkit::RendererExtension
{
bool IsVisibleFromCamera(const Engine::MeshRenderer& renderer, const Engine::Camera& camera);
}
