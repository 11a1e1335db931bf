/*
 * Stores key=value settings as text and converts them each time they are read. AddSettings splits
 * entries and passes them to Set, which drops unknown keys, so the getters need only handle absent
 * or malformed values. Each typed getter falls back to the caller's default: silently when the key
 * is absent, with a warning when its text is unusable. Warnings name the key but leave out the
 * rejected text.
 */
#include "engine/services/DeviceSettings.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/log/Log.hpp"
#include "engine/time/Clock.hpp"

namespace engine {

namespace {

// A key must be listed here before it can be stored. For a key that is read but not listed, the
// getters would return the default whatever the user passed.
constexpr std::string_view KNOWN_KEYS[] = {
    "ads.available", "ads.video",   "ads.length",  "ads.impression", "ads.revenue",
    "ads.app-key",   "banner.load", "banner.delay", "remote.delay",
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

bool DeviceSettings::IsKnownKey(std::string_view key) {
    return std::find(std::begin(KNOWN_KEYS), std::end(KNOWN_KEYS), key) != std::end(KNOWN_KEYS);
}

void DeviceSettings::AddSettings(const std::vector<std::string>& keyValues) {
    for (const std::string& entry : keyValues) {
        const size_t eq = entry.find('=');
        // An entry such as "=5" has an empty key and is refused like one without "=".
        if (eq == std::string::npos || eq == 0) {
            Log::Warning("device setting without a key=value form ignored");
            continue;
        }
        // The split is at the first "=", so a value may contain more of them: "ads.app-key=a=b"
        // stores "a=b". "ads.app-key=" stores an empty value, which still counts as present for
        // Has.
        Set(entry.substr(0, eq), entry.substr(eq + 1));
    }
}

void DeviceSettings::Set(std::string key, std::string value) {
    if (!IsKnownKey(key)) {
        Log::Warning("unknown device setting %s ignored", key.c_str());
        return;
    }
    m_values[std::move(key)] = std::move(value);
}

bool DeviceSettings::Has(std::string_view key) const { return m_values.find(key) != m_values.end(); }

std::string DeviceSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? std::string(defaultValue) : it->second;
}

bool DeviceSettings::GetBool(std::string_view key, bool defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    // Case is ignored but spaces are not trimmed, so "TRUE" is accepted and "true " falls back to
    // the default.
    const std::string v = Lower(it->second);
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    // A string_view need not end in a null character, so its length is passed with %.*s.
    Log::Warning("device setting %.*s is not true or false; using %s", static_cast<int>(key.size()), key.data(),
                 defaultValue ? "true" : "false");
    return defaultValue;
}

double DeviceSettings::GetNumber(std::string_view key, double defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    std::optional<double> v = ParseDouble(it->second);
    // The finite check keeps infinity and NaN away from callers that compute times from the
    // result.
    if (!v || !std::isfinite(*v)) {
        Log::Warning("device setting %.*s is not a number; using %s", static_cast<int>(key.size()), key.data(),
                     FormatDouble(defaultValue).c_str());
        return defaultValue;
    }
    return *v;
}

double DeviceSettings::GetSeconds(std::string_view key, double defaultValue) const {
    const double v = GetNumber(key, defaultValue);
    // The default passes through this check too, so callers must give one that is not negative.
    if (v < 0) {
        Log::Warning("device setting %.*s is negative; using %s", static_cast<int>(key.size()), key.data(),
                     FormatDouble(defaultValue).c_str());
        return defaultValue;
    }
    return v;
}

std::string DeviceSettings::GetChoice(std::string_view key, const std::vector<std::string>& choices,
                                      std::string_view defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::string(defaultValue);
    const std::string v = Lower(it->second);
    // The stored text is lower-cased but the choices are compared as given, so they must be
    // written in lower case. "Show-Failed" matches "show-failed", and the lower-case form is
    // returned.
    if (std::find(choices.begin(), choices.end(), v) != choices.end()) return v;
    Log::Warning("device setting %.*s has an unknown value; using %.*s", static_cast<int>(key.size()), key.data(),
                 static_cast<int>(defaultValue.size()), defaultValue.data());
    return std::string(defaultValue);
}

}  // namespace engine
