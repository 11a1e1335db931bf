#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Persistent key-value store of 32-bit integers and strings, kept in one JSON file.
///
/// Every get sees every earlier set and delete at once; the file changes only on Save().
/// The file reads {"key": {"i": 5}, "other": {"s": "text"}}, one entry a line.
///
/// There is no global instance: the app owns one and passes it to whoever needs it.
/// Not thread-safe; use it from the main thread.
class PreferenceStore {
public:
    /// Loads the file at @p path. A missing file is an empty store. A file that cannot be
    /// read or parsed is renamed to path + ".damaged-<n>" (n the first free number), logged,
    /// and the store starts empty. A leftover path + ".tmp" from an interrupted save is removed.
    explicit PreferenceStore(std::filesystem::path path);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// @return the stored integer, or @p defaultValue when the key is absent or holds a string.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, int32_t value);

    /// @return the stored string, or @p defaultValue when the key is absent or holds an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);

    /// Writes path + ".tmp", flushes it to disk, renames it over the file and flushes the
    /// folder, so a crash at any point leaves either the old file or the new one, whole.
    /// @return false (and logs why) when the file could not be written; the values stay in memory.
    bool Save();

    const std::filesystem::path& GetPath() const { return m_path; }

private:
    using Value = std::variant<int32_t, std::string>;

    void Load();
    // Parses the file's text into m_values; @return false when the whole file is unusable.
    // Entries of the wrong shape are dropped one by one and counted in @p badEntries.
    bool Parse(const std::string& text, int& badEntries);
    std::string Serialize() const;
    // Moves (or copies) the file out of the way under a name no earlier kept file uses.
    std::filesystem::path KeepAside(bool copy) const;

    std::filesystem::path m_path;
    std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace engine
