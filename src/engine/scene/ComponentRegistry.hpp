#pragma once
#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/Field.hpp"

namespace engine {

// The component types that scene files and clones can build, by name. Each area of the game
// registers its types in one function (RegisterEngineComponents, ...); a name is registered once.
class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        // Reads the fields present in the JSON object; unknown field names are errors.
        std::function<void(Component&, const nlohmann::json&, const FieldReadContext&)> read;
        std::function<void(const Component&, Component&)> copy;
        std::function<void(Component&, const FieldRemapContext&)> remap;
        std::vector<std::string> fieldNames;
    };

    template <class T>
    void Add(const std::string& name) {
        assert(!m_byName.count(name) && "component type registered twice");
        Entry e;
        e.name = name;
        e.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        e.read = [](Component& c, const nlohmann::json& fields, const FieldReadContext& ctx) {
            T& t = static_cast<T&>(c);
            for (auto it = fields.begin(); it != fields.end(); ++it) {
                bool known = false;
                ForEachField<T>([&](auto field) {
                    if (known || it.key() != field.name) return;
                    known = true;
                    FieldReadContext fc = ctx;
                    fc.where += "." + it.key();
                    using V = std::remove_reference_t<decltype(t.*(field.member))>;
                    FieldCodec<V>::Read(it.value(), t.*(field.member), fc);
                });
                if (!known) ctx.Fail("unknown field " + it.key());
            }
        };
        e.copy = [](const Component& from, Component& to) {
            ForEachField<T>([&](auto field) {
                static_cast<T&>(to).*(field.member) = static_cast<const T&>(from).*(field.member);
            });
        };
        e.remap = [](Component& c, const FieldRemapContext& ctx) {
            ForEachField<T>([&](auto field) {
                using V = std::remove_reference_t<decltype(static_cast<T&>(c).*(field.member))>;
                FieldCodec<V>::Remap(static_cast<T&>(c).*(field.member), ctx);
            });
        };
        ForEachField<T>([&](auto field) { e.fieldNames.push_back(field.name); });
        m_byType[std::type_index(typeid(T))] = name;
        m_byName[name] = std::move(e);
    }

    // Another name for a registered type, for data written under an old name.
    void AddAlias(const std::string& alias, const std::string& name);

    const Entry* Find(const std::string& name) const;
    const Entry* FindFor(const Component& component) const;
    // A new component of the named type, its TypeName set; nullptr when unknown.
    std::unique_ptr<Component> Create(const std::string& name) const;
    size_t Size() const { return m_byName.size(); }

private:
    std::map<std::string, Entry> m_byName;
    std::map<std::string, std::string> m_aliases;
    std::map<std::type_index, std::string> m_byType;
};

}  // namespace engine
