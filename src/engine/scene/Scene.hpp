#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Object.hpp"
#include "engine/scene/SceneService.hpp"

namespace engine {

// One loaded scene: its root objects in order and its services.
class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_name; }
    // A live scene's active roots are active in the hierarchy; a scene under construction is not.
    bool IsLive() const { return m_live; }

    // New objects are active; under a scene that is still being built they wake when it goes live.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    Object* Adopt(std::unique_ptr<Object> object, Object* parent = nullptr);

    const std::vector<std::unique_ptr<Object>>& Roots() const { return m_roots; }
    Object* FindRoot(std::string_view name) const;
    Object* Find(std::string_view name) const;  // depth first, active objects only; "a/b" paths from a root
    void FindWithTag(std::string_view tag, std::vector<Object*>& out) const;

    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
        for (auto& r : m_roots) {
            auto found = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    }

    template <class T>
    T& GetService() {
        auto& slot = m_services[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<T>(*this);
            m_serviceOrder.push_back(slot.get());
        }
        return static_cast<T&>(*slot);
    }
    template <class T>
    T* FindService() const {
        auto it = m_services.find(std::type_index(typeid(T)));
        return it == m_services.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    const std::vector<SceneService*>& Services() const { return m_serviceOrder; }

private:
    friend class Object;
    friend class Runtime;

    std::string m_name;
    bool m_live = false;
    std::vector<std::unique_ptr<Object>> m_roots;
    std::map<std::type_index, std::unique_ptr<SceneService>> m_services;
    std::vector<SceneService*> m_serviceOrder;
};

}  // namespace engine
