/*
 * Looks up component entries by name, by alias or by an instance's C++ type; FindFor and Create
 * both go through Find, so aliases work there too.
 */
#include "engine/scene/ComponentRegistry.hpp"

namespace engine {

void ComponentRegistry::AddAlias(const std::string& alias, const std::string& name) { m_aliases[alias] = name; }

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) const {
    auto it = m_byName.find(name);
    if (it != m_byName.end()) return &it->second;
    // Registered names win over aliases, and only one alias step is followed.
    auto a = m_aliases.find(name);
    if (a == m_aliases.end()) return nullptr;
    it = m_byName.find(a->second);
    return it == m_byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::FindFor(const Component& component) const {
    if (!component.TypeName().empty()) return Find(component.TypeName());
    auto it = m_byType.find(std::type_index(typeid(component)));
    return it == m_byType.end() ? nullptr : Find(it->second);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
    const Entry* e = Find(name);
    if (!e) return nullptr;
    auto c = e->create();
    // The registered name, even when name was an alias.
    c->m_typeName = e->name;
    return c;
}

}  // namespace engine
