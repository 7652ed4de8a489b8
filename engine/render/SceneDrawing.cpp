/*
 * Rebuilds the draw list in two passes: first the global state (time, render settings, shader
 * globals and a sun of zero intensity), then a walk over the world's objects that sorts each
 * enabled component by its type. The first pass also runs without a world, since the settings and
 * shader globals have a store of their own for that case.
 */
#include "engine/render/SceneDrawing.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderGlobals.h"

namespace Engine
{
void BuildDrawList(DrawList& list)
{
    list.ClearFrame();
    list.time = Time::TimeSinceStart();
    list.fog = RenderSettings::FogAsDrawn();
    list.sky = RenderSettings::Skybox();
    list.ambient = RenderSettings::Ambient();
    list.sea = RenderSettings::Sea();
    list.globalFloats = ShaderGlobals::Floats();
    // A name whose texture is null is left out of the list.
    for (const auto& [name, texture] : ShaderGlobals::Textures())
        if (texture)
            list.globalTextures[name] = list.Use(texture);
    list.light = DirectionalLight{};
    // With no sun in the scenes, only the ambient light shows the shapes.
    list.light.intensity = 0.0f;
    if (!World::Exists())
        return;

    bool lit = false;
    World::Current().Walk(false, [&](SceneObject& object) {
        for (const auto& component : object.Components())
        {
            if (!component->IsActiveAndEnabled())
                continue;
            Component* c = component.get();
            if (auto camera = dynamic_cast<Camera*>(c))
                list.cameras.push_back(camera->View());
            else if (auto renderer = dynamic_cast<MeshRenderer*>(c))
            {
                if (renderer->mesh)
                    list.items.push_back({renderer->mesh, renderer->material, renderer->Transform().LocalToWorld(),
                                          static_cast<std::uint32_t>(object.Layer())});
            }
            else if (auto particles = dynamic_cast<ParticleSystem*>(c))
            {
                if (particles->ParticleCount() > 0)
                {
                    list.particles.push_back(particles->Batch());
                    // The batch names its texture by id, so the texture itself is handed to the
                    // list separately.
                    list.Use(particles->texture);
                }
            }
            else if (auto light = dynamic_cast<Light*>(c); light && !lit)
            {
                // Later lights in the walk fail the test above and are ignored.
                lit = true;
                list.light = {light->Direction(), light->colour, light->intensity};
                // The sky's sun sits where the light comes from.
                list.sky.sunDirection = -light->Direction();
            }
        }
        return false;
    });
}
}
