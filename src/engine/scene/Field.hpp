#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/json/JsonRecord.hpp"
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
    static nlohmann::json Write(const Vector2& v) { return nlohmann::json::array({v.x, v.y}); }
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

// A plain record (a catalogue entry, a colour block, a sprite look, a story line) lists its
// members once, as a component lists its fields:
//   static constexpr auto Fields() { return std::tuple{Field{"id", &SkinInfo::id}, ...}; }
// and is read from a JSON object by member name: an absent member keeps its initializer, a bad
// one keeps it and is reported under "where.member" while the others are still read. Unknown keys
// are ignored, or reported when the record declares `static constexpr bool STRICT_KEYS = true`.
// WriteRecord writes one back, every member by name.
template <class T>
concept FieldRecord = HasFields<T> && !std::is_base_of_v<Component, T>;

template <class T>
concept StrictFieldRecord = FieldRecord<T> && requires { requires T::STRICT_KEYS; };

namespace record_detail {
template <class T>
inline constexpr bool IS_VECTOR = false;
template <class T>
inline constexpr bool IS_VECTOR<std::vector<T>> = true;

template <class M>
void ReadMember(const nlohmann::json& j, M& member, const FieldReadContext& ctx) {
    // Stricter than the plain conversions for numbers: an integer that does not fit is an error.
    if constexpr (std::is_arithmetic_v<M> || std::is_same_v<M, std::string>) {
        if (const char* why = json_detail::Mismatch<M>(j)) return ctx.Fail(why);
    }
    FieldCodec<M>::Read(j, member, ctx);
}

template <class M>
nlohmann::json WriteValue(const M& value);
}  // namespace record_detail

template <FieldRecord T>
struct FieldCodec<T, void> {
    static void Read(const nlohmann::json& j, T& out, const FieldReadContext& ctx) {
        if (!j.is_object()) return ctx.Fail("expected an object {" + KeyList() + "}");
        // In the table's order, so the reports come in the order the record declares its members.
        ForEachField<T>([&](auto field) {
            auto it = j.find(field.name);
            if (it == j.end()) return;
            FieldReadContext member = ctx;
            member.where += std::string(".") + field.name;
            record_detail::ReadMember(*it, out.*(field.member), member);
        });
        if constexpr (StrictFieldRecord<T>) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                bool known = false;
                ForEachField<T>([&](auto field) { known = known || it.key() == field.name; });
                if (!known) ctx.Fail("unknown key " + it.key());
            }
        }
    }
    static nlohmann::json Write(const T& record) {
        nlohmann::json j = nlohmann::json::object();
        ForEachField<T>([&](auto field) { j[field.name] = record_detail::WriteValue(record.*(field.member)); });
        return j;
    }
    static void Remap(T&, const FieldRemapContext&) {}

private:
    static std::string KeyList() {
        std::string keys;
        ForEachField<T>([&](auto field) { keys += (keys.empty() ? "\"" : ", \"") + std::string(field.name) + "\""; });
        return keys;
    }
};

namespace record_detail {
template <class M>
nlohmann::json WriteValue(const M& value) {
    if constexpr (requires { FieldCodec<M>::Write(value); }) {
        return FieldCodec<M>::Write(value);
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<std::underlying_type_t<M>>(value);
    } else if constexpr (IS_VECTOR<M>) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& item : value) list.push_back(WriteValue(item));
        return list;
    } else {
        return nlohmann::json(value);
    }
}
}  // namespace record_detail

/// Reads a record with a Fields() table from j; each problem is one line in errors.
template <FieldRecord T>
void ReadRecordFields(const nlohmann::json& j, T& out, const std::string& where, std::vector<std::string>& errors) {
    FieldReadContext ctx;
    ctx.errors = &errors;
    ctx.where = where;
    FieldCodec<T>::Read(j, out, ctx);
}

/// Writes a record with a Fields() table as a JSON object, every member by name.
template <FieldRecord T>
nlohmann::json WriteRecord(const T& record) {
    return FieldCodec<T>::Write(record);
}

}  // namespace engine
