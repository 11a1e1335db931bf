/*
 * Keeps integer and string preferences in memory and stores them in one JSON file. The constructor
 * loads the file; after that the getters and setters work on the map alone, and changes reach the
 * disk when Save writes out the whole map. Each value is saved under a type tag, which Parse uses
 * to restore what Serialize wrote. Load tries to put a file with damage aside under a numbered
 * name before a later save can replace it.
 */
#include "engine/prefs/PreferenceStore.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/log/Log.hpp"
#include "engine/prefs/SafeFile.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Part of the file format: an entry's value looks like {"i": 5} or {"s": "text"}. If a tag
// changes, Parse counts entries saved under the old one as damaged.
const char* const INT_TAG = "i";
const char* const STRING_TAG = "s";

// Appends to the whole name, so prefs.json with .tmp gives prefs.json.tmp; the extension is not
// replaced.
fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path out = path;
    out += suffix;
    return out;
}

// JSON text of a string. Strings are bytes to the store; bytes that are not UTF-8 cannot be
// written as JSON, so they become U+FFFD rather than failing the whole save.
std::string Quote(const std::string& text, bool& replaced) {
    nlohmann::json value = text;
    try {
        return value.dump();
    } catch (const nlohmann::json::exception&) {
        // Set but never cleared here, so one flag can gather the result of many calls during a
        // save.
        replaced = true;
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

bool ReadWholeFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Tells a read error from a normal end of file. An empty file still succeeds with empty text,
    // which Parse then rejects.
    if (in.bad()) return false;
    out = std::move(buffer).str();
    return true;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path path) : m_path(std::move(path)) { Load(); }

bool PreferenceStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it != m_values.end()) m_values.erase(it);
}

void PreferenceStore::DeleteAll() { m_values.clear(); }

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const int32_t* value = std::get_if<int32_t>(&it->second);
    // A key that holds a string gives the default; nothing is converted.
    return value ? *value : defaultValue;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    // Replaces the old value together with its type, so a string key can become an integer.
    m_values.insert_or_assign(std::string(key), Value(value));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    m_values.insert_or_assign(std::string(key), Value(std::string(value)));
}

bool PreferenceStore::Save() {
    const std::string text = Serialize();
    return SafeFile::WriteAtomically(m_path, text);
}

void PreferenceStore::Load() {
    m_values.clear();
    std::error_code ec;
    const fs::path tmp = WithSuffix(m_path, ".tmp");
    if (fs::exists(tmp, ec)) {
        // A save that died before its rename: the old file is still the valid one.
        Log::Warning("preferences: removing the unfinished save %s", tmp.c_str());
        fs::remove(tmp, ec);
    }
    const bool exists = fs::exists(m_path, ec);
    // A missing file is normal, but an error from the check itself falls through and is handled as
    // an unreadable file.
    if (!exists && !ec) return;  // first run

    std::string text;
    int badEntries = 0;
    // ec is tested first because is_regular_file overwrites it. A directory at this path also ends
    // up here.
    if (ec || !fs::is_regular_file(m_path, ec) || !ReadWholeFile(m_path, text)) {
        fs::path kept = KeepAside(false);
        Log::Error("preferences: cannot read %s; kept it as %s, starting from defaults", m_path.c_str(),
                   kept.empty() ? "(could not move it)" : kept.c_str());
        return;
    }
    if (!Parse(text, badEntries)) {
        m_values.clear();
        fs::path kept = KeepAside(false);
        Log::Error("preferences: %s is damaged; kept it as %s, starting from defaults", m_path.c_str(),
                   kept.empty() ? "(could not move it)" : kept.c_str());
        return;
    }
    if (badEntries > 0) {
        // The good entries are used; the original stays on disk, since the next save drops the rest.
        fs::path kept = KeepAside(true);
        Log::Error("preferences: %s has %d damaged entries, dropped; kept a copy as %s", m_path.c_str(),
                   badEntries, kept.empty() ? "(could not copy it)" : kept.c_str());
    }
}

bool PreferenceStore::Parse(const std::string& text, int& badEntries) {
    // With exceptions turned off, bad JSON comes back as a discarded value, tested on the next
    // line.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    for (const auto& [key, entry] : root.items()) {
        // Exactly one tag is allowed; an entry with both would have no clear type.
        bool good = entry.is_object() && entry.size() == 1;
        if (good && entry.contains(INT_TAG)) {
            const nlohmann::json& value = entry[INT_TAG];
            int64_t number = 0;
            // Unsigned goes first, because is_number_integer is also true for unsigned numbers.
            // The range is checked before the conversion, as a value above the int64_t range would
            // change in it: 3000000000 is over 2147483647 and is refused. A number such as 5.0 is
            // a float and counts as damaged.
            if (value.is_number_unsigned()) {
                good = value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
                number = good ? value.get<int64_t>() : 0;
            } else if (value.is_number_integer()) {
                number = value.get<int64_t>();
                good = number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
            } else {
                good = false;
            }
            if (good) m_values.insert_or_assign(key, Value(static_cast<int32_t>(number)));
        } else if (good && entry.contains(STRING_TAG) && entry[STRING_TAG].is_string()) {
            m_values.insert_or_assign(key, Value(entry[STRING_TAG].get<std::string>()));
        } else {
            good = false;
        }
        if (!good) {
            // A bad entry is counted and passed over, so the good ones around it still load.
            ++badEntries;
            Log::Error("preferences: %s: entry %s is not an integer or string value", m_path.c_str(),
                       nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
        }
    }
    return true;
}

std::string PreferenceStore::Serialize() const {
    bool replaced = false;
    std::string out = "{";
    const char* separator = "\n";
    for (const auto& [key, value] : m_values) {
        out += separator;
        out += "  " + Quote(key, replaced) + ": ";
        if (const int32_t* number = std::get_if<int32_t>(&value)) {
            out += std::string("{\"") + INT_TAG + "\": " + std::to_string(*number) + "}";
        } else {
            out += std::string("{\"") + STRING_TAG + "\": " + Quote(std::get<std::string>(value), replaced) + "}";
        }
        // Set after the first entry, so commas stand between entries and none follows the last,
        // which JSON forbids. An empty map gives just the two braces.
        separator = ",\n";
    }
    out += "\n}\n";
    if (replaced) Log::Warning("preferences: %s: bytes that are not UTF-8 were saved as U+FFFD", m_path.c_str());
    return out;
}

fs::path PreferenceStore::KeepAside(bool copy) const {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path kept = WithSuffix(m_path, ".damaged-" + std::to_string(n));
        // A taken name, or one that can't be checked, moves on to the next number. This matters
        // for the rename below, which on POSIX would replace an existing file without an error.
        if (fs::exists(kept, ec) || ec) continue;
        if (copy) {
            // An empty path tells Load that nothing was kept; it then says so in the log and
            // carries on.
            if (!fs::copy_file(m_path, kept, ec)) return {};
        } else {
            fs::rename(m_path, kept, ec);
            if (ec) return {};
        }
        return kept;
    }
    return {};
}

}  // namespace engine
