/*
 * Defines the scene tree node. An object owns its children and components through unique_ptr,
 * while its parent and scene are plain back pointers that Scene and Runtime keep in step as
 * friends. Component lookups test the dynamic type and pass over components that wait for
 * destruction, so a component drops out of them as soon as Runtime::Destroy marks it, although its
 * memory lasts until the end of the frame.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

class Scene;

// A scene object: name, tag, layer, active flag, transform, components and owned children.
// Objects are made through Scene/Runtime (CreateObject, Instantiate) and destroyed with
// Runtime::Destroy, which takes effect at the end of the frame.
class Object : public Tracked {
public:
    explicit Object(std::string name = "Object");
    ~Object() override;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    // Activation runs Awake and OnEnable inside this call; deactivation runs OnDisable.
    void SetActive(bool active);
    bool IsPendingDestroy() const { return m_pendingDestroy; }

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene* GetScene() const { return m_scene; }

    // Hierarchy.
    Object* GetParent() const { return m_parent; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Object* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Object* GetChild(int index) const;
    Object* FindChild(std::string_view name) const;
    Object* Find(std::string_view path) const;  // "a/b/c" below this object
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // 1 << 30 is 1073741824, far past the end of a real child list, so the child count need not be
    // known here.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Object* ancestor) const;
    const std::vector<std::unique_ptr<Object>>& Children() const { return m_children; }
    // For trees built outside any scene (scene files, clones) before they are adopted.
    Object* AddDetachedChild(std::unique_ptr<Object> child);

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        // The raw pointer has to be taken before the move into Attach, which leaves c empty.
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
    template <class T>
    T* GetComponent() const {
        // Scans in list order and returns the first match. The dynamic_cast lets T be a base class
        // or an interface as well as the exact type. A disabled component still counts.
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_pendingDestroy) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_pendingDestroy) out.push_back(t);
        return out;
    }
    // Searches this object first, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole subtree, not just for itself.
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : m_children)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        // One vector is passed down the recursion, so results come out parents first, with an
        // object's own components ahead of those of its children.
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts with this object and climbs until m_parent is null. Neither the active flag nor
        // the enabled state is looked at.
        for (const Object* o = this; o; o = o->m_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

private:
    friend class Scene;
    friend class Runtime;
    friend class Component;

    Component* Attach(std::unique_ptr<Component> component);
    // Scene::Adopt passes the parent's state here to wake a tree, and Runtime passes false before
    // destroying one.
    void UpdateActiveInHierarchy(bool parentActive);
    void Activate();
    void Deactivate();
    void SetSceneRecursive(Scene* scene);
    // Hands ownership to the caller; Runtime::DestroyNow frees the object by letting the result go
    // out of scope.
    std::unique_ptr<Object> DetachFromParent();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_pendingDestroy) out.push_back(t);
        for (auto& ch : m_children) ch->CollectInChildren(out, includeInactive);
    }

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;  // true once placed under an active root
    bool m_pendingDestroy = false;
    // Members are destroyed in reverse order of declaration, so components go first, then
    // children, while the transform and the strings still exist. Keep the two vectors last.
    Transform m_transform{*this};
    Scene* m_scene = nullptr;
    // Does not own; the owning pointer sits in the parent's m_children, or in the scene's root
    // list when this is null.
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace engine
