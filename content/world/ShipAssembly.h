// What every ship object shares, enemy or own: the model on its bobbing "Hull" child, smoke from its
// funnels, foam at the bows and astern, and the box of its hull. A ship's design is worked out once into
// plain data (meshes and points) and every template call dresses a new object from it.
#pragma once

#include <string>
#include <vector>

#include "content/world/ShipWright.h"
#include "engine/core/SceneObject.h"

namespace Korvane::Content
{
// The hull alone (keel to the deck edge at the bow, stern to stem), in the ship's local axes: size.x is
// the beam, size.y the height, size.z the length. It is what a hit collider should cover; the
// superstructure stands above it.
struct HullBox
{
    glm::vec3 centre{0.0f};
    glm::vec3 size{0.0f};
};

struct ShipDesign
{
    std::string name;
    std::shared_ptr<const Engine::Mesh> model;
    std::shared_ptr<const Engine::Mesh> wake;
    // Where the model sits in the ship's object; every point below is in the object's axes already.
    glm::vec3 modelOffset{0.0f};
    HullBox box;
    std::vector<GunMount> guns;
    std::vector<glm::vec3> funnels;
    std::vector<float> funnelScales;
    float smokeDarkness = 0.2f;
    glm::vec3 masthead{0.0f};
    std::vector<glm::vec3> fires;
    float fireScale = 1.0f;
    glm::vec3 stern{0.0f};
    glm::vec3 bow{0.0f};
    float sternWidth = 3.0f;
    // The swell: small craft ride it livelier.
    float bobPitch = 0.5f;
    float bobRoll = 1.0f;
    float bobHeave = 0.12f;
    float bobPeriod = 6.0f;
};

// Collects the model and the fitting points from a finished wright.
ShipDesign Design(const std::string& name, ShipWright& wright);
// Moves the model and all its points along the ship's length.
void ShiftAlong(ShipDesign& design, float z);

// The common parts of a ship object.
Engine::Ref<Engine::SceneObject> AddHullModel(Engine::SceneObject& root, const ShipDesign& design);
void AddEngineSmoke(Engine::SceneObject& root, const ShipDesign& design);
void AddWake(Engine::SceneObject& root, const ShipDesign& design);
}
