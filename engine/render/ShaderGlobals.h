// Named shader values shared by every material: floats and textures that any program picks up by the
// uniform's name, such as the water's caustics settings. The run keeps them, so a new run starts with
// none; a later value under a name replaces the earlier one. The draw list carries them each frame and
// the renderer sets each float on every program that declares a uniform of that name. For the main
// thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{
class Texture;

namespace ShaderGlobals
{
void SetFloat(const std::string& name, float value);
void SetTexture(const std::string& name, std::shared_ptr<const Texture> texture);
// Empty when nothing was set under the name.
std::optional<float> Float(const std::string& name);
std::shared_ptr<const Texture> Texture(const std::string& name);

const std::map<std::string, float>& Floats();
const std::map<std::string, std::shared_ptr<const Engine::Texture>>& Textures();
// Forgets every value; a new run does this by itself.
void Clear();
}
}
