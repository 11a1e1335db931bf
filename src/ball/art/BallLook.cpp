/*
 * Turns the JSON look catalogue into BallLook values and answers lookups by skin name. Parse
 * starts every entry from Fallback and lets the readers overwrite only members that are present
 * and valid, so a faulty member costs a warning and not the whole look. Get uses the same Fallback
 * for names the book lacks, which means a caller of Get always receives a usable look, while Find
 * tells it whether an entry exists.
 */
#include "ball/art/BallLook.hpp"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log/Log.hpp"

namespace velspan {
namespace {

using engine::Color;
using engine::Log;

// Looks up a string member in a name table, with an exact, case-sensitive match. A missing key
// counts as success and leaves out alone; a wrong type or unknown name logs the offending value,
// leaves out alone and returns false.
template <class E, size_t N>
bool ReadChoice(const nlohmann::json& look, const char* key, const std::array<std::pair<const char*, E>, N>& names,
                E& out, const std::string& where) {
    // This test has to come before the indexing below: on a const JSON object, operator[] with a
    // missing key is undefined behaviour.
    if (!look.contains(key)) return true;
    const auto& v = look[key];
    if (v.is_string()) {
        for (const auto& [name, value] : names) {
            if (v.get<std::string>() == name) {
                out = value;
                return true;
            }
        }
    }
    Log::Warning("skin looks: %s: unknown %s %s; default kept", where.c_str(), key, v.dump().c_str());
    return false;
}

// Writes out only after a successful parse, so the caller's starting colour survives a missing,
// non-string or malformed member. Only the last two are logged.
void ReadColor(const nlohmann::json& look, const char* key, Color& out, const std::string& where) {
    if (!look.contains(key)) return;
    const auto& v = look[key];
    if (v.is_string()) {
        if (auto c = Color::TryParseHex(v.get<std::string>())) {
            out = *c;
            return;
        }
    }
    Log::Warning("skin looks: %s: %s must be \"#RRGGBB\"; default kept", where.c_str(), key);
}

// The array length is written by hand here and in the two tables below. Raise it with each new
// entry: too small does not compile, and too large leaves entries with a null name that ReadChoice
// would compare against.
constexpr std::array<std::pair<const char*, BallPattern>, 10> PATTERNS{{{"plain", BallPattern::Plain},
                                                                       {"stripes", BallPattern::Stripes},
                                                                       {"dots", BallPattern::Dots},
                                                                       {"ring", BallPattern::Ring},
                                                                       {"checker", BallPattern::Checker},
                                                                       {"zigzag", BallPattern::Zigzag},
                                                                       {"star", BallPattern::Star},
                                                                       {"heart", BallPattern::Heart},
                                                                       {"flame", BallPattern::Flame},
                                                                       {"spiral", BallPattern::Spiral}}};
constexpr std::array<std::pair<const char*, BallEyes>, 7> EYES{{{"round", BallEyes::Round},
                                                               {"cute", BallEyes::Cute},
                                                               {"angry", BallEyes::Angry},
                                                               {"sleepy", BallEyes::Sleepy},
                                                               {"wink", BallEyes::Wink},
                                                               {"cool", BallEyes::Cool},
                                                               {"happy", BallEyes::Happy}}};
constexpr std::array<std::pair<const char*, BallHat>, 10> HATS{{{"none", BallHat::None},
                                                               {"bow", BallHat::Bow},
                                                               {"leaf", BallHat::Leaf},
                                                               {"antenna", BallHat::Antenna},
                                                               {"headband", BallHat::Headband},
                                                               {"crown", BallHat::Crown},
                                                               {"tophat", BallHat::TopHat},
                                                               {"horns", BallHat::Horns},
                                                               {"cap", BallHat::Cap},
                                                               {"halo", BallHat::Halo}}};

}  // namespace

BallLookBook BallLookBook::Parse(std::string_view text) {
    BallLookBook book;
    // The final false turns exceptions off, so malformed text comes back as a discarded value,
    // which the next test catches together with valid JSON whose root is not an object.
    const auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("skin looks: not a JSON object of looks; every ball skin shows the plain ball");
        return book;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& name = it.key();
        if (!it.value().is_object()) {
            Log::Warning("skin looks: %s: expected an object; skipped", name.c_str());
            // Nothing is stored for this name, so Find returns null for it and Get falls back to
            // the plain ball.
            continue;
        }
        // The name picks the starting colours, so an entry such as "blue-x" that sets only a hat
        // keeps the blue body.
        BallLook look = Fallback(name);
        const auto& j = it.value();
        ReadColor(j, "body", look.body, name);
        ReadColor(j, "bodyDark", look.bodyDark, name);
        ReadColor(j, "patternColor", look.patternColor, name);
        ReadChoice(j, "pattern", PATTERNS, look.pattern, name);
        ReadChoice(j, "eyes", EYES, look.eyes, name);
        ReadChoice(j, "hat", HATS, look.hat, name);
        book.m_looks[name] = look;
    }
    return book;
}

// Returns null when the name is absent. The pointer refers into the map: adding other skins leaves
// it valid, but Add with the same name changes the look behind it. The map's std::less<> lets a
// string_view be searched without building a string.
const BallLook* BallLookBook::Find(std::string_view skinName) const {
    auto it = m_looks.find(skinName);
    return it == m_looks.end() ? nullptr : &it->second;
}

BallLook BallLookBook::Get(std::string_view skinName) const {
    if (const BallLook* look = Find(skinName)) return *look;
    return Fallback(skinName);
}

// Compares just the first four characters, so "bluebird" counts as blue too. Names shorter than
// four, even empty ones, are fine, because substr from 0 simply gives what there is. Other names
// keep the red defaults of BallLook.
BallLook BallLookBook::Fallback(std::string_view skinName) {
    BallLook look;
    if (skinName.substr(0, 4) == "blue") {
        look.body = {0.24f, 0.55f, 0.94f, 1};
        look.bodyDark = {0.13f, 0.38f, 0.69f, 1};
    }
    return look;
}

}  // namespace velspan
