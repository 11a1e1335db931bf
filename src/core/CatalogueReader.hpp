#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonRecord.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// The load boundary of the two catalogues: bad text becomes an empty document, a bad entry is
// skipped, a bad member keeps its record default; each problem is one log line naming the place.

/// Parses @p text into @p doc. @return false (logged, @p doc untouched) unless it is a JSON object.
inline bool ReadCatalogueDocument(std::string_view text, const char* catalogue, engine::Json& doc) {
    engine::Json parsed;
    if (!engine::TryReadRecord(text, parsed, catalogue)) return false;
    if (!parsed.is_object()) {
        engine::Log::Error("%s: expected an object at the top, got %s", catalogue, parsed.type_name());
        return false;
    }
    doc = std::move(parsed);
    return true;
}

/// Appends the entries of list @p name of @p doc (an object) to @p out, in catalogue order, each
/// read by its record's Fields() table into a default record.
template <engine::FieldRecord Record>
void ReadCatalogueList(const engine::Json& doc, const char* catalogue, const char* name, std::vector<Record>& out) {
    auto it = doc.find(name);
    if (it == doc.end()) return;
    if (!it->is_array()) {
        engine::Log::Error("%s: \"%s\": expected a list, got %s; read as empty", catalogue, name, it->type_name());
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const engine::Json& entry = (*it)[i];
        const std::string where = std::string(catalogue) + ": " + name + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            engine::Log::Error("%s: expected an object, got %s; skipped", where.c_str(), entry.type_name());
            continue;
        }
        Record record{};
        std::vector<std::string> errors;
        engine::ReadRecordFields(entry, record, where, errors);
        for (const std::string& error : errors) engine::Log::Error("%s; the member keeps its default", error.c_str());
        out.push_back(std::move(record));
    }
}

}  // namespace velspan
