#pragma once
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/log/Log.hpp"

// Reading plain records from JSON text by field name.
//
// A record declares its fields once, next to the struct:
//     struct SkinInfo { int id = 0; std::string red; std::string blue; };
//     NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkinInfo, id, red, blue)
// An absent field keeps the member initializer's value and unknown fields are ignored.
// ReadRecord is the load boundary: nothing past it throws.

namespace engine {

using Json = nlohmann::json;
/// A document whose objects keep their members in file order (plain Json sorts them by key).
using OrderedJson = nlohmann::ordered_json;

template <class T>
inline constexpr bool IS_JSON_DOCUMENT = std::is_same_v<T, Json> || std::is_same_v<T, OrderedJson>;

/// Parses @p text into @p out. On a parse error or a type mismatch logs one line naming @p what
/// and the error, leaves @p out as it was and returns false.
/// @param JsonT the document type parsed into: T itself when T is Json or OrderedJson, else Json.
///        Pass OrderedJson for a record whose own from_json takes an OrderedJson, so that member
///        order reaches it. (Macro records take a Json; an OrderedJson is converted, order lost.)
template <class T, class JsonT = std::conditional_t<IS_JSON_DOCUMENT<T>, T, Json>>
bool TryReadRecord(std::string_view text, T& out, std::string_view what) {
    try {
        JsonT document = JsonT::parse(text.begin(), text.end());
        if constexpr (std::is_same_v<T, JsonT>) {
            out = std::move(document);
        } else {
            T record = document.template get<T>();
            out = std::move(record);
        }
        return true;
    } catch (const std::exception& e) {
        Log::Error("%.*s: cannot read: %s", static_cast<int>(what.size()), what.data(), e.what());
        return false;
    }
}

/// @return the record read from @p text, or a default-constructed T (logged) when it cannot be read.
template <class T, class JsonT = std::conditional_t<IS_JSON_DOCUMENT<T>, T, Json>>
T ReadRecord(std::string_view text, std::string_view what) {
    T record{};
    if (!TryReadRecord<T, JsonT>(text, record, what)) return T{};
    return record;
}

namespace json_detail {
// Why a value cannot fill a field of type T, or nullptr when it can. Stricter than nlohmann's own
// conversions, which turn true into 1 and 2.5 into 2 without a word.
template <class T, class JsonT>
const char* Mismatch(const JsonT& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean() ? nullptr : "expected true or false";
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            return value.template get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                       ? nullptr : "integer out of range";
        }
        if (!value.is_number_integer()) return "expected an integer";
        const int64_t number = value.template get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            const bool fits = number >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                              number <= static_cast<int64_t>(std::numeric_limits<T>::max());
            return fits ? nullptr : "integer out of range";
        } else {
            const bool fits =
                number >= 0 && static_cast<uint64_t>(number) <= static_cast<uint64_t>(std::numeric_limits<T>::max());
            return fits ? nullptr : "integer out of range";
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        return value.is_number() ? nullptr : "expected a number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string() ? nullptr : "expected a string";
    } else {
        return nullptr;  // left to the type's own from_json
    }
}
}  // namespace json_detail

/// Fills @p field from member @p name of @p obj. An absent member keeps the field's value silently;
/// a member of the wrong type (or @p obj not being an object) keeps it and logs one line naming
/// @p context, the field and the problem.
/// @return true when the field was read.
template <class T, class JsonT>
    requires IS_JSON_DOCUMENT<JsonT>
bool ReadField(const JsonT& obj, const char* name, T& field, std::string_view context) {
    const int contextSize = static_cast<int>(context.size());
    if (!obj.is_object()) {
        Log::Error("%.*s: field \"%s\": expected an object, got %s", contextSize, context.data(), name,
                   obj.type_name());
        return false;
    }
    auto it = obj.find(name);
    if (it == obj.end()) return false;
    const char* problem = json_detail::Mismatch<T>(*it);
    if (!problem) {
        try {
            T value = it->template get<T>();
            field = std::move(value);
            return true;
        } catch (const std::exception& e) {
            Log::Error("%.*s: field \"%s\": %s; kept its value", contextSize, context.data(), name, e.what());
            return false;
        }
    }
    Log::Error("%.*s: field \"%s\": %s, got %s; kept its value", contextSize, context.data(), name, problem,
               it->type_name());
    return false;
}

}  // namespace engine
