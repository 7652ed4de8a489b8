// A node of a scene: a name, a tag, a layer, an active flag, ordered children, a transform and
// components. The scene owns its roots and each object owns its children and components.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine
{
class Component;
class Scene;
class SceneObject;
namespace SceneManager
{
void DontDestroyOnLoad(SceneObject& object);
}

class SceneObject : public Object
{
public:
    // Joins the parent's scene, or else the scene being built or the active scene.
    static Ref<SceneObject> Create(const std::string& name, SceneObject* parent = nullptr);
    static Ref<SceneObject> Create(const std::string& name, Scene& scene);
    ~SceneObject() override;

    Engine::Transform transform{*this};

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyRequested; }

    Scene& GetScene() const;
    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    // Moves the object under a new parent (null: the root of its scene). With worldPositionStays
    // the world position, rotation and scale are kept.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // The first descendant with this name, depth first; a path "A/B" walks names.
    SceneObject* Find(const std::string& path) const;
    bool IsChildOf(const SceneObject& ancestor) const;

    template <class T, class... A>
    T& AddComponent(A&&... args)
    {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& added = *component;
        SetSteps(added, StepsOf<T>());
        Attach(std::move(component));
        return added;
    }
    template <class T>
    Ref<T> GetComponent() const
    {
        for (auto& component : _components)
            if (auto typed = dynamic_cast<T*>(component.get()); typed && !IsGone(*component))
                return Ref<T>(typed);
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        std::vector<Ref<T>> found;
        for (auto& component : _components)
            if (auto typed = dynamic_cast<T*>(component.get()); typed && !IsGone(*component))
                found.emplace_back(typed);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return {};
        if (auto own = GetComponent<T>())
            return own;
        for (auto& child : _children)
            if (auto found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<Ref<T>> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        for (auto object = this; object; object = object->_parent)
            if (auto found = object->GetComponent<T>())
                return found;
        return {};
    }
    template <class T>
    bool TryGetComponent(Ref<T>& found) const
    {
        found = GetComponent<T>();
        return static_cast<bool>(found);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // The children as they are now; safe to keep while callbacks change the tree.
    std::vector<SceneObject*> ChildrenSnapshot() const;

private:
    friend class World;
    friend class Scene;
    friend class Component;
    friend void SceneManager::DontDestroyOnLoad(SceneObject&);

    explicit SceneObject(std::string name);
    // Which of the per-frame steps a component class overrides, as bits (OnFrame, OnPhysicsStep,
    // AfterFrame): the world then calls only those, where most components have none. A step the
    // check cannot see (a private override) counts as overridden.
    template <class T>
    static constexpr std::uint8_t StepsOf()
    {
        std::uint8_t steps = 0;
        if constexpr (requires { &T::OnFrame; })
            steps |= std::is_same_v<decltype(&T::OnFrame), void (Component::*)()> ? 0 : 1;
        else
            steps |= 1;
        if constexpr (requires { &T::OnPhysicsStep; })
            steps |= std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()> ? 0 : 2;
        else
            steps |= 2;
        if constexpr (requires { &T::AfterFrame; })
            steps |= std::is_same_v<decltype(&T::AfterFrame), void (Component::*)()> ? 0 : 4;
        else
            steps |= 4;
        return steps;
    }
    static void SetSteps(Component& component, std::uint8_t steps);
    void Attach(std::unique_ptr<Component> component);
    static bool IsGone(const Component& component);
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found, bool includeInactive) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (auto& component : _components)
            if (auto typed = dynamic_cast<T*>(component.get()); typed && !IsGone(*component))
                found.emplace_back(typed);
        for (auto& child : _children)
            child->CollectInChildren<T>(found, includeInactive);
    }
    std::unique_ptr<SceneObject> Detach();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};
}

// Components complete the picture: whoever reads objects reads their components.
#include "engine/core/Component.h"
