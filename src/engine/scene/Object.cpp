/*
 * Keeps the object tree and turns changes of active state into component callbacks. An object is
 * owned by its parent's child list or, as a root, by the scene's root list, and moving it hands
 * that ownership over. The effective state is m_activeSelf combined with the parent's, cached in
 * m_activeInHierarchy; UpdateActiveInHierarchy pushes a change down and calls Activate or
 * Deactivate where it switches. Awake runs once per component, while OnEnable and OnDisable
 * alternate through m_enabledCalled. Callbacks may change the tree, so flags are stored before
 * they run.
 */
#include "engine/scene/Object.hpp"

#include <algorithm>

#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

Object::Object(std::string name) : m_name(std::move(name)) {}

Object::~Object() {
    // Children and components go first; their destruction callbacks have already run.
    m_children.clear();
    m_components.clear();
}

Component* Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_object = this;
    m_components.push_back(std::move(component));
    if (Runtime* rt = Runtime::Current()) rt->StructureChanged();
    if (m_activeInHierarchy) {
        c->m_awoken = true;
        c->Awake();
        // Awake may have disabled, deactivated or already enabled the component, so its state is
        // tested again.
        if (c->m_enabled && m_activeInHierarchy && !c->m_enabledCalled && c->IsAlive()) {
            c->m_enabledCalled = true;
            c->OnEnable();
            if (Runtime* rt = Runtime::Current()) rt->QueueStart(c);
        }
    }
    return c;
}

void Object::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // A root follows its scene's live state; with neither parent nor scene it counts as inactive.
    bool parentActive = m_parent ? m_parent->m_activeInHierarchy : (m_scene && m_scene->IsLive());
    UpdateActiveInHierarchy(parentActive);
}

void Object::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && m_activeSelf;
    // An unchanged result ends the walk, since the subtree already reflects it: a child switched
    // off itself stays off under a reactivated parent.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    if (Runtime* rt = Runtime::Current()) rt->StructureChanged();
    if (now) Activate();
    else Deactivate();
    // Over a snapshot: a callback may add, move or remove children.
    std::vector<Handle<Object>> children;
    children.reserve(m_children.size());
    for (auto& c : m_children) children.emplace_back(c.get());
    // The handle skips destroyed children and the parent test moved ones; the member is passed,
    // not now, because a callback may have switched this object again.
    for (auto& h : children)
        if (Object* child = h.Get(); child && child->m_parent == this) child->UpdateActiveInHierarchy(m_activeInHierarchy);
}

void Object::Activate() {
    // A separate pass, so components awake before the first OnEnable here. Indexing copes with
    // callbacks that attach components, and the loop stops if one deactivates the object.
    for (size_t i = 0; i < m_components.size() && m_activeInHierarchy; ++i) {
        Component* c = m_components[i].get();
        if (!c->m_awoken) {
            c->m_awoken = true;
            c->Awake();
        }
    }
    Runtime* rt = Runtime::Current();
    for (size_t i = 0; i < m_components.size() && m_activeInHierarchy; ++i) {
        Component* c = m_components[i].get();
        if (c->m_enabled && !c->m_enabledCalled && !c->m_pendingDestroy) {
            c->m_enabledCalled = true;
            c->OnEnable();
            if (rt) rt->QueueStart(c);
        }
    }
}

void Object::Deactivate() {
    Runtime* rt = Runtime::Current();
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        // Only components that got OnEnable get OnDisable; m_awoken stays set, so Awake is not
        // repeated.
        if (c->m_enabledCalled) {
            c->m_enabledCalled = false;
            c->OnDisable();
        }
        if (rt) rt->Sequences().StopOwnedBy(c);
    }
}

void Object::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (auto& c : m_children) c->SetSceneRecursive(scene);
}

// The caller must store the result, or the object is destroyed with it.
std::unique_ptr<Object> Object::DetachFromParent() {
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<Object> self = std::move(*it);
    list.erase(it);
    m_parent = nullptr;
    return self;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == m_parent || parent == this || (parent && parent->IsChildOf(this))) return;
    Vector3 pos = m_transform.GetPosition();
    float rot = m_transform.GetRotation();
    Vector3 scale = m_transform.GetLossyScale();
    Scene* targetScene = parent ? parent->m_scene : m_scene;
    std::unique_ptr<Object> self = DetachFromParent();
    if (!self) return;
    m_parent = parent;
    if (parent) parent->m_children.push_back(std::move(self));
    else targetScene->m_roots.push_back(std::move(self));
    SetSceneRecursive(targetScene);
    if (worldPositionStays) {
        m_transform.SetPosition(pos);
        m_transform.SetRotation(rot);
        // World scale 6 under a parent of 2 gives local 3; a zero parent axis leaves the value
        // undivided.
        Vector3 ps = parent ? parent->m_transform.GetLossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        m_transform.SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    if (Runtime* rt = Runtime::Current()) rt->StructureChanged();
    // Done last so that callbacks see the new parent and pose.
    bool parentActive = parent ? parent->m_activeInHierarchy : (targetScene && targetScene->IsLive());
    UpdateActiveInHierarchy(parentActive);
}

// Only links the child: no callbacks run and its active state is left as it was.
Object* Object::AddDetachedChild(std::unique_ptr<Object> child) {
    Object* raw = child.get();
    raw->m_parent = this;
    raw->SetSceneRecursive(m_scene);
    m_children.push_back(std::move(child));
    return raw;
}

Object* Object::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

Object* Object::FindChild(std::string_view name) const {
    for (auto& c : m_children)
        if (c->m_name == name) return c.get();
    return nullptr;
}

Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (cur && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "arm//hand" equals "arm/hand", and an empty path returns
        // this object.
        cur = part.empty() ? cur : cur->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

int Object::GetSiblingIndex() const {
    const auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[static_cast<size_t>(cur)]);
    list.erase(list.begin() + cur);
    // index counts after the removal: moving A to 2 in A, B, C gives B, C, A.
    list.insert(list.begin() + index, std::move(self));
    if (Runtime* rt = Runtime::Current()) rt->StructureChanged();
}

// An object is not its own child here, hence the separate self test in SetParent.
bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = m_parent; o; o = o->m_parent)
        if (o == ancestor) return true;
    return false;
}

}  // namespace engine
