/*
 * Builds the final log text from a message, an optional context object and an optional colour. The
 * name goes in front before the colour tag is added, so the tag encloses the prefix as well.
 */
#include "framework/core/Logger.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/core/ColorExtension.h"

namespace Marrowkit::Logger::Detail
{
namespace
{
// Objects that have a name: scene objects, and components by their object's.
const std::string* NameOf(const Engine::Object& context)
{
    if (auto object = dynamic_cast<const Engine::SceneObject*>(&context))
        return &object->Name();
    if (auto component = dynamic_cast<const Engine::Component*>(&context))
        return &component->Name();
    // Null tells Decorate to leave the prefix out.
    return nullptr;
}
}

std::string Decorate(std::string text, const Engine::Object* context, const std::optional<Engine::Color>& color)
{
    if (context)
        if (auto name = NameOf(*context))
            text = "[" + *name + "] " + text;
    if (color)
        text = "<color=#" + ColorExtension::ToHtmlStringRGB(*color) + ">" + text + "</color>";
    return text;
}
}
