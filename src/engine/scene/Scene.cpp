/*
 * Puts objects into a scene and looks them up by name, path or tag. Adopt is the single way in: it
 * links ownership, then the scene, then the active state, and that last step can wake the object.
 * Lookups walk the roots in order, parents before children.
 */
#include "engine/scene/Scene.hpp"

namespace engine {

Scene::~Scene() {
    // Objects go first, while the services still exist; then the raw service pointers are dropped
    // before their owners.
    m_roots.clear();
    m_serviceOrder.clear();
    m_services.clear();
}

Object* Scene::CreateObject(std::string name, Object* parent) {
    return Adopt(std::make_unique<Object>(std::move(name)), parent);
}

Object* Scene::Adopt(std::unique_ptr<Object> object, Object* parent) {
    Object* raw = object.get();
    raw->m_parent = parent;
    if (parent) parent->m_children.push_back(std::move(object));
    else m_roots.push_back(std::move(object));
    // The scene must be set before activation, so that waking components can already ask for it.
    raw->SetSceneRecursive(parent ? parent->m_scene : this);
    // A root takes the scene's live flag as its parent state, so nothing wakes while the scene is
    // being built.
    bool parentActive = parent ? parent->m_activeInHierarchy : m_live;
    raw->UpdateActiveInHierarchy(parentActive);
    return raw;
}

Object* Scene::FindRoot(std::string_view name) const {
    for (auto& r : m_roots)
        if (r->GetName() == name) return r.get();
    return nullptr;
}

namespace {
Object* FindDepthFirst(Object* o, std::string_view name) {
    // An inactive object hides its whole subtree.
    if (!o->IsActiveInHierarchy()) return nullptr;
    if (o->GetName() == name) return o;
    for (auto& c : o->Children())
        if (Object* f = FindDepthFirst(c.get(), name)) return f;
    return nullptr;
}
void TagDepthFirst(Object* o, std::string_view tag, std::vector<Object*>& out) {
    if (!o->IsActiveInHierarchy() || o->IsPendingDestroy()) return;
    if (o->GetTag() == tag) out.push_back(o);
    for (auto& c : o->Children()) TagDepthFirst(c.get(), tag, out);
}
}  // namespace

Object* Scene::Find(std::string_view name) const {
    size_t slash = name.find('/');
    // "a/b/c" splits into root "a" and the rest "b/c", which is searched below that root.
    if (slash != std::string_view::npos) {
        Object* root = FindRoot(name.substr(0, slash));
        return root ? root->Find(name.substr(slash + 1)) : nullptr;
    }
    for (auto& r : m_roots)
        if (Object* f = FindDepthFirst(r.get(), name)) return f;
    return nullptr;
}

void Scene::FindWithTag(std::string_view tag, std::vector<Object*>& out) const {
    for (auto& r : m_roots) TagDepthFirst(r.get(), tag, out);
}

}  // namespace engine
