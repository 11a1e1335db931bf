/*
 * Turns JSON text into a SkeletonData and answers lookups by name in it. Parse settles the kind
 * and the bounds first, then hands the lists to ReadSkins and ReadAnimations, which add each
 * accepted element to the data being built. Both check for duplicates by searching that same
 * half-built data, so what counts as first is the first element accepted. Problems go as text into
 * the shared errors list rather than being thrown, and one bad element does not stop the ones
 * after it.
 */
#include "engine/skeleton/SkeletonData.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using json = nlohmann::ordered_json;

// The type test comes first because get<double> throws on a text or a list. Integers pass as well
// as decimals.
bool IsFiniteNumber(const json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

// Fills event from its JSON form; false (with a reason) when it must be skipped.
bool ReadEvent(const json& j, float duration, SkeletonEvent& event, std::string& why) {
    // Each rejection uses the comma operator: why is assigned, then false is returned. Since j is
    // const, operator[] may only be used on a key that exists, so a contains test has to come
    // before each access.
    if (!j.is_object()) return why = "expected an object", false;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        return why = "needs a \"name\" text", false;
    event.name = j["name"].get<std::string>();
    if (!j.contains("time") || !IsFiniteNumber(j["time"])) return why = "needs a \"time\" number", false;
    event.time = j["time"].get<float>();
    // The three payload fields are optional and keep the defaults of SkeletonEvent when absent.
    // One that is present with the wrong type rejects the whole event, not just the field; a null
    // counts as present, and 1.0 is not accepted as an integer.
    if (j.contains("int")) {
        if (!j["int"].is_number_integer()) return why = "\"int\" must be an integer", false;
        event.intValue = j["int"].get<int>();
    }
    if (j.contains("float")) {
        if (!IsFiniteNumber(j["float"])) return why = "\"float\" must be a number", false;
        event.floatValue = j["float"].get<float>();
    }
    if (j.contains("string")) {
        if (!j["string"].is_string()) return why = "\"string\" must be a text", false;
        event.stringValue = j["string"].get<std::string>();
    }
    // This is the one case where why is filled and the event is still kept. With a duration of 1
    // s, a time of 1.25 becomes 1 and a time of -0.5 becomes 0, and both are reported.
    if (event.time < 0 || event.time > duration) {
        // Kept, at the nearest end, so a slightly long mark still fires once per pass.
        why = "time " + std::to_string(event.time) + " lies outside the animation; clamped";
        event.time = std::clamp(event.time, 0.0f, duration);
    }
    return true;
}

void ReadAnimations(const json& list, const std::string& where, SkeletonData& data, std::vector<std::string>& errors) {
    // push_back returns void, so this both reports the problem and leaves the function.
    if (!list.is_array()) return errors.push_back(where + ": \"animations\" must be a list");
    for (size_t i = 0; i < list.size(); ++i) {
        const json& j = list[i];
        const std::string at = where + ": animations[" + std::to_string(i) + "]";
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
            errors.push_back(at + ": needs a \"name\" text; skipped");
            continue;
        }
        // The animation is built locally and joins data only at the end of the turn, so a skipped
        // one leaves nothing behind.
        SkeletonData::Animation animation;
        animation.name = j["name"].get<std::string>();
        const std::string named = where + ": animation " + animation.name;
        // Only animations already added are found here. If an earlier one of the same name was
        // skipped for a bad duration, this one is taken instead of being called a duplicate.
        if (data.FindAnimation(animation.name)) {
            errors.push_back(named + ": listed twice; the first one is kept");
            continue;
        }
        // Zero is allowed: it gives a pose without length, which playback and the normalized time
        // handle as a special case.
        if (!j.contains("duration") || !IsFiniteNumber(j["duration"]) || j["duration"].get<double>() < 0) {
            errors.push_back(named + ": needs a \"duration\" of 0 s or more; skipped");
            continue;
        }
        animation.duration = j["duration"].get<float>();
        if (j.contains("events")) {
            const json& events = j["events"];
            // A malformed events value costs only the events; the animation itself is still added
            // and can be played.
            if (!events.is_array()) {
                errors.push_back(named + ": \"events\" must be a list; no events read");
            } else {
                for (size_t e = 0; e < events.size(); ++e) {
                    // A fresh event for each turn keeps the payload of one mark from leaking into
                    // the next.
                    SkeletonEvent event;
                    std::string why;
                    // keep and why are separate answers: kept without a reason is normal, kept
                    // with a reason was clamped, and not kept adds "; skipped" to the message.
                    // Testing why alone would drop clamped events.
                    const bool keep = ReadEvent(events[e], animation.duration, event, why);
                    if (!why.empty())
                        errors.push_back(named + ": events[" + std::to_string(e) + "]: " + why + (keep ? "" : "; skipped"));
                    if (keep) animation.events.push_back(std::move(event));
                }
            }
        }
        data.AddAnimation(std::move(animation));
    }
}

// Follows the same pattern as ReadAnimations, but a bad attachment is dropped slot by slot while
// the skin stays.
void ReadSkins(const json& list, const std::string& where, SkeletonData& data, std::vector<std::string>& errors) {
    if (!list.is_array()) return errors.push_back(where + ": \"skins\" must be a list");
    for (size_t i = 0; i < list.size(); ++i) {
        const json& j = list[i];
        const std::string at = where + ": skins[" + std::to_string(i) + "]";
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
            errors.push_back(at + ": needs a \"name\" text; skipped");
            continue;
        }
        Skin skin(j["name"].get<std::string>());
        if (data.FindSkin(skin.GetName())) {
            errors.push_back(where + ": skin " + skin.GetName() + ": listed twice; the first one is kept");
            continue;
        }
        // A skin without attachments is still added, so it can be selected by name; its slots then
        // show what the default skin gives them.
        if (j.contains("attachments")) {
            const json& attachments = j["attachments"];
            if (!attachments.is_object()) {
                errors.push_back(where + ": skin " + skin.GetName() + ": \"attachments\" must map slots to names");
            } else {
                // The iterator form is used because the slot name is the key, which a plain range
                // loop over the values would not give. For {"hand": "sword", "head": 3}, hand is
                // set to sword and head is reported and left out.
                for (auto it = attachments.begin(); it != attachments.end(); ++it) {
                    if (!it.value().is_string()) {
                        errors.push_back(where + ": skin " + skin.GetName() + ": slot " + it.key() +
                                         ": expected an attachment name; skipped");
                        continue;
                    }
                    skin.SetAttachment(it.key(), it.value().get<std::string>());
                }
            }
        }
        data.AddSkin(std::move(skin));
    }
}

}  // namespace

std::optional<SkeletonData> SkeletonData::Parse(std::string name, std::string_view text, std::vector<std::string>& errors) {
    // The last two arguments mean no callback and no exceptions: broken text yields a discarded
    // value, which has to be tested before anything else is asked of doc.
    const json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        errors.push_back(name + ": not valid JSON");
        return std::nullopt;
    }
    if (!doc.is_object()) {
        errors.push_back(name + ": expected a JSON object");
        return std::nullopt;
    }
    // The name is passed as the kind too, which provides the fallback: data named ball without a
    // usable kind is drawn by the drawer registered for ball.
    SkeletonData data(name, name);
    if (!doc.contains("kind") || !doc["kind"].is_string() || doc["kind"].get<std::string>().empty())
        errors.push_back(name + ": needs a \"kind\" text naming its drawer; the data name is used");
    else
        data.m_kind = doc["kind"].get<std::string>();
    if (doc.contains("bounds")) {
        const json& b = doc["bounds"];
        // The order of the tests matters: the size must be known to be 4 before b[2] and b[3] are
        // read, and the elements known to be numbers before they are converted. Width and height
        // must be above zero because SkeletonGraphic::Draw divides by them.
        const bool ok = b.is_array() && b.size() == 4 &&
                        std::all_of(b.begin(), b.end(), [](const json& v) { return IsFiniteNumber(v); }) &&
                        b[2].get<float>() > 0 && b[3].get<float>() > 0;
        if (ok)
            data.m_bounds = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        else
            errors.push_back(name + ": \"bounds\" must be [x, y, width, height] with a positive size; default kept");
    }
    if (doc.contains("skins")) ReadSkins(doc["skins"], name, data, errors);
    if (doc.contains("animations")) ReadAnimations(doc["animations"], name, data, errors);
    return data;
}

// Returns a pointer into m_skins, so a later AddSkin can invalidate it by growing the vector.
// AddSkin does not refuse duplicates; with two skins of one name the earlier one is found.
const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const Skin& s : m_skins)
        if (s.GetName() == name) return &s;
    return nullptr;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Animation& a : m_animations)
        if (a.name == name) return &a;
    return nullptr;
}

// SkeletonState raises events in list order, so they are sorted here once. The sort is stable to
// keep data order among equal times: marks a at 0.5, b at 0.2 and c at 0.5 end up as b, a, c.
void SkeletonData::AddAnimation(Animation animation) {
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    m_animations.push_back(std::move(animation));
}

}  // namespace engine
