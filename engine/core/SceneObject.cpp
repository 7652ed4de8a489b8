/*
 * Builds and rearranges the object tree and tells the World when a change switches part of it on
 * or off. Ownership sits in one place at a time, either a parent's _children or a scene's _roots,
 * and moves by way of Detach. Only roots carry a _scene pointer; a child finds its scene by
 * climbing to its root. While the world is building, new objects and components are noted in
 * _builtObjects and their callbacks wait until the outermost build ends.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine
{
Ref<SceneObject> SceneObject::Create(const std::string& name, SceneObject* parent)
{
    auto& world = World::Current();
    std::unique_ptr<SceneObject> object(new SceneObject(name));
    auto raw = object.get();
    if (parent)
    {
        raw->_parent = parent;
        raw->_layer = parent->_layer;
        parent->_children.push_back(std::move(object));
    }
    else
    {
        // During a scene load the scene being built wins over the active one, so a builder's roots
        // land in the right place.
        Scene* scene = world._buildingScene ? world._buildingScene : world._activeScene;
        if (!scene)
            scene = &world.MakeScene("Untitled");
        // After a single load has cleared the active scene, the first root made by the builder
        // already makes the new scene loaded and active.
        if (!world._activeScene)
        {
            scene->_loaded = true;
            world._activeScene = scene;
        }
        raw->_scene = scene;
        scene->_roots.push_back(std::move(object));
    }
    // Noted so that the world can activate it after the build, even if it ends up outside the tree
    // that the build returns.
    if (world._buildDepth > 0)
        world._builtObjects.emplace_back(raw);
    return Ref<SceneObject>(raw);
}

Ref<SceneObject> SceneObject::Create(const std::string& name, Scene& scene)
{
    auto& world = World::Current();
    std::unique_ptr<SceneObject> object(new SceneObject(name));
    auto raw = object.get();
    raw->_scene = &scene;
    scene._roots.push_back(std::move(object));
    if (world._buildDepth > 0)
        world._builtObjects.emplace_back(raw);
    return Ref<SceneObject>(raw);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject()
{
    _components.clear();
    _children.clear();
}

bool SceneObject::ActiveInHierarchy() const
{
    // An object waiting to be destroyed counts as inactive, and so does everything below it.
    for (auto object = this; object; object = object->_parent)
        if (!object->_activeSelf || object->_destroyRequested)
            return false;
    return true;
}

void SceneObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    // Under an inactive parent both readings are false, so only the flag changes and no callbacks
    // run.
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    bool now = ActiveInHierarchy();
    if (was == now || !World::Exists())
        return;
    if (now)
        World::Current().Activate(*this);
    else
        World::Current().Deactivate(*this);
}

Scene& SceneObject::GetScene() const
{
    auto object = this;
    while (object->_parent)
        object = object->_parent;
    return *object->_scene;
}

SceneObject& SceneObject::Root()
{
    auto object = this;
    while (object->_parent)
        object = object->_parent;
    return *object;
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    // The parent and scene pointers are left as they were; the caller sets them and must store the
    // returned owner, or the object is destroyed.
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto found = std::find_if(list.begin(), list.end(), [&](auto& each) { return each.get() == this; });
    std::unique_ptr<SceneObject> owned;
    if (found != list.end())
    {
        owned = std::move(*found);
        list.erase(found);
    }
    return owned;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays)
{
    if (parent == _parent)
        return;
    // Starting at the new parent itself also rejects making an object its own parent. A cycle
    // would cut the tree off from its scene and make the climbing loops endless.
    for (auto check = parent; check; check = check->_parent)
        if (check == this)
            throw std::invalid_argument("an object cannot become its own descendant");
    // World values, scene and activity are read before the move, because they are derived from the
    // old parent.
    bool was = ActiveInHierarchy();
    Vector3 position = transform.Position();
    Quaternion rotation = transform.Rotation();
    Vector3 scale = transform.LossyScale();
    Scene& scene = GetScene();
    auto owned = Detach();
    if (parent)
    {
        _parent = parent;
        _scene = nullptr;
        parent->_children.push_back(std::move(owned));
    }
    else
    {
        _parent = nullptr;
        _scene = &scene;
        scene._roots.push_back(std::move(owned));
    }
    if (worldPositionStays)
    {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        Vector3 parentScale = parent ? parent->transform.LossyScale() : Vector3(1);
        // Divides by the size of the parent's scale and puts its sign back: a world scale of 6
        // under a parent scale of -2 becomes 6 / 2 * -1 = -3. The lower bound of 1e-6 avoids a
        // division by zero.
        transform.SetLocalScale(scale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale));
    }
    bool now = ActiveInHierarchy();
    if (was != now && World::Exists())
    {
        if (now)
            World::Current().Activate(*this);
        else
            World::Current().Deactivate(*this);
    }
}

int SceneObject::SiblingIndex() const
{
    auto& list = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& list = _parent ? _parent->_children : _scene->_roots;
    int from = SiblingIndex();
    if (from < 0)
        return;
    // The index is the place after the move. In A, B, C, moving A to 2 first leaves B, C and then
    // inserts at 2, giving B, C, A. Out-of-range values go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

void SceneObject::SetAsLastSibling()
{
    auto& list = _parent ? _parent->_children : _scene->_roots;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

SceneObject* SceneObject::Find(const std::string& path) const
{
    auto slash = path.find('/');
    if (slash != std::string::npos)
    {
        // Each name may match at any depth below the previous one. Only the first match for "A" is
        // followed, so "A/B" gives null if that one has no B, even when a later A does.
        auto first = Find(path.substr(0, slash));
        return first ? first->Find(path.substr(slash + 1)) : nullptr;
    }
    // Direct children are compared before any of them is searched, so a near match wins over a
    // deeper one in an earlier branch.
    for (auto& child : _children)
        if (child->_name == path && !child->_destroyRequested)
            return child.get();
    for (auto& child : _children)
        if (auto found = child->Find(path))
            return found;
    return nullptr;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    for (auto object = _parent; object; object = object->_parent)
        if (object == &ancestor)
            return true;
    return false;
}

std::vector<SceneObject*> SceneObject::ChildrenSnapshot() const
{
    std::vector<SceneObject*> children;
    for (auto& child : _children)
        children.push_back(child.get());
    return children;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    auto raw = component.get();
    raw->_owner = this;
    _components.push_back(std::move(component));
    if (!World::Exists())
        return;
    auto& world = World::Current();
    // During a build the owner is noted, not the component: activating the owner later reaches its
    // components, and their flags prevent repeated callbacks.
    if (world._buildDepth > 0)
        world._builtObjects.emplace_back(this);
    else
        world.CreateAndEnable(*raw);
}

void SceneObject::SetSteps(Component& component, std::uint8_t steps)
{
    component._steps = steps;
}

bool SceneObject::IsGone(const Component& component)
{
    return component._destroyRequested;
}
}
