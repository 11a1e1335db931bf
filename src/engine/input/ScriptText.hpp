#pragma once
#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// Shared by the line-based script formats (input scripts, level replays): one line split into words on
// spaces, tabs and stray carriage returns from files saved on other systems.
inline std::vector<std::string_view> ScriptWords(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A whole word as a number: trailing characters make it fail rather than being ignored.
template <class T>
bool ParseScriptNumber(std::string_view w, T& out) {
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && end == w.data() + w.size();
}

}  // namespace engine
