#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/scene/Handle.hpp"
#include "engine/scene/Math.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

// One data field of a component: the name scene files use (the member's own name, m_ included)
// and the member it fills. A component lists its fields once:
//   static constexpr auto Fields() { return std::tuple{Field{"m_speed", &Mover::m_speed}}; }
// The member initializer is the only default.
template <class C, class T>
struct Field {
    const char* name;
    T C::*member;
};
template <class C, class T>
Field(const char*, T C::*) -> Field<C, T>;

// What reading and cloning need from the surroundings.
struct FieldReadContext {
    std::vector<std::string>* errors = nullptr;
    std::string where;  // "file: object path: Component.field"
    // References by id inside the file: the resolver returns the object, or nullptr when dangling.
    std::function<Object*(int64_t)> resolveObject;
    // Fix-ups run once every object of the file exists.
    std::vector<std::function<void()>>* fixups = nullptr;
    void Fail(const std::string& why) const {
        if (errors) errors->push_back(where + ": " + why);
    }
};

struct FieldRemapContext {
    // Maps an object of the source tree to its clone; nullptr for objects outside the tree.
    std::function<Object*(const Object*)> mapObject;
    std::function<Component*(const Component*)> mapComponent;
};

// How a field type is read from JSON and remapped after a clone. Specialise for other types.
template <class T, class = void>
struct FieldCodec {
    static void Read(const nlohmann::json& j, T& out, const FieldReadContext& ctx) {
        try {
            if constexpr (std::is_same_v<T, bool>) {
                if (!j.is_boolean()) return ctx.Fail("expected true or false");
            } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
                if (!j.is_number_integer()) return ctx.Fail("expected an integer");
            } else if constexpr (std::is_floating_point_v<T>) {
                if (!j.is_number()) return ctx.Fail("expected a number");
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!j.is_string()) return ctx.Fail("expected a string");
            }
            if constexpr (std::is_enum_v<T>) out = static_cast<T>(j.get<std::underlying_type_t<T>>());
            else out = j.get<T>();
        } catch (const std::exception& e) {
            ctx.Fail(std::string("wrong type: ") + e.what());
        }
    }
    static void Remap(T&, const FieldRemapContext&) {}
};

template <>
struct FieldCodec<Vector2> {
    static void Read(const nlohmann::json& j, Vector2& out, const FieldReadContext& ctx) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            return ctx.Fail("expected [x, y]");
        out = {j[0].get<float>(), j[1].get<float>()};
    }
    static void Remap(Vector2&, const FieldRemapContext&) {}
};

template <>
struct FieldCodec<Vector3> {
    static void Read(const nlohmann::json& j, Vector3& out, const FieldReadContext& ctx) {
        if (!j.is_array() || (j.size() != 2 && j.size() != 3)) return ctx.Fail("expected [x, y] or [x, y, z]");
        for (auto& v : j)
            if (!v.is_number()) return ctx.Fail("expected numbers");
        out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
    }
    static void Remap(Vector3&, const FieldRemapContext&) {}
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& out, const FieldReadContext& ctx) {
        if (!j.is_array()) return ctx.Fail("expected a list");
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            FieldReadContext item = ctx;
            item.where += "[" + std::to_string(i) + "]";
            // Handles fill in later through fix-ups that point into the vector: keep it sized.
            FieldCodec<T>::Read(j[i], out[i], item);
        }
    }
    static void Remap(std::vector<T>& v, const FieldRemapContext& ctx) {
        for (auto& x : v) FieldCodec<T>::Remap(x, ctx);
    }
};

// A reference to an object of the same file: {"ref": id} or null. A component-typed handle takes
// that object's component of the type.
template <class T>
struct FieldCodec<Handle<T>> {
    static void Read(const nlohmann::json& j, Handle<T>& out, const FieldReadContext& ctx) {
        if (j.is_null()) { out = nullptr; return; }
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_number_integer())
            return ctx.Fail("expected {\"ref\": id} or null");
        int64_t id = j["ref"].get<int64_t>();
        Handle<T>* slot = &out;
        ctx.fixups->push_back([slot, id, ctx] {
            Object* o = ctx.resolveObject(id);
            if (!o) return ctx.Fail("dangling reference to id " + std::to_string(id));
            if constexpr (std::is_same_v<T, Object>) {
                *slot = o;
            } else {
                T* c = o->template GetComponent<T>();
                if (!c) return ctx.Fail("object " + std::to_string(id) + " has no component of the referenced type");
                *slot = c;
            }
        });
    }
    static void Remap(Handle<T>& h, const FieldRemapContext& ctx) {
        T* p = h.Get();
        if (!p) return;
        if constexpr (std::is_same_v<T, Object>) {
            if (Object* m = ctx.mapObject(p)) h = m;
        } else {
            if (Component* m = ctx.mapComponent(p)) h = static_cast<T*>(m);
        }
    }
};

// Visits the fields of a component type that declares Fields(); types without the table have none.
template <class C>
concept HasFields = requires { C::Fields(); };

template <class C, class F>
void ForEachField(F&& f) {
    if constexpr (HasFields<C>) {
        std::apply([&](auto... field) { (f(field), ...); }, C::Fields());
    }
}

}  // namespace engine
