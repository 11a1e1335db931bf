/*
 * Loads every JSON file under catalogues and skeletons, checks the skin, store and look catalogues
 * against each other, and returns the file texts with the skin ids and colours. ReadCatalogues
 * parses everything first; CheckSkins then yields the ids that CheckStore tests against, and the
 * named skins that CheckSkinNames and ReadLooks walk. Problems are appended to one shared error
 * list, so a single run can report many of them. A result comes back only if that list has not
 * grown.
 */
#include "pack/BuildCatalogues.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "pack/BuildFiles.hpp"

namespace pack {
namespace {

using nlohmann::json;

constexpr const char* SKINS = "catalogues/skins.json";
constexpr const char* STORE = "catalogues/store.json";
constexpr const char* LOOKS = "catalogues/skin-looks.json";
constexpr const char* BALL_SKELETON = "ball";
constexpr int FIRST_RESERVED_SKIN = 24;  // ids the spin chests give
constexpr int LAST_RESERVED_SKIN = 38;

// A catalogue entry with a positive, unique id and both names. The names are keys twice over: into
// the ball skeleton's skins and into the looks document.
struct SkinNames {
    int id;
    std::string red, blue;
};

// The two results differ on purpose: the returned set takes every positive id, skinsOut only first
// entries with both names. An entry with id 5 and no "blue" gives one error here and still puts 5
// in the set, so the store check does not also call skin 5 unknown.
std::set<int> CheckSkins(const json& doc, std::vector<SkinNames>& skinsOut, std::vector<std::string>& errors) {
    std::set<int> seen;
    // A const json must not be indexed by a key it lacks, so contains comes before each lookup
    // here and below.
    if (!doc.is_object() || !doc.contains("skins") || !doc["skins"].is_array()) {
        errors.push_back(std::string(SKINS) + ": needs a \"skins\" list");
        return seen;
    }
    const json& skins = doc["skins"];
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const std::string where = std::string(SKINS) + ": skins[" + std::to_string(i) + "]";
        const json& entry = skins[i];
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer()) {
            errors.push_back(where + ": needs an integer \"id\"");
            continue;
        }
        const int id = entry["id"].get<int>();
        bool named = true;
        // Both names are tested before moving on, so an entry lacking both gets two errors.
        for (const char* name : {"red", "blue"})
            if (!entry.contains(name) || !entry[name].is_string()) {
                errors.push_back(where + " (skin " + std::to_string(id) + "): needs a \"" + name + "\" skin name");
                named = false;
            }
        // The insert sits inside the condition: the first entry with an id claims it, and a repeat
        // is reported and kept out of skinsOut. Ids of zero or less never reach the set.
        if (id <= 0) errors.push_back(where + ": skin id " + std::to_string(id) + (id == 0 ? " is 0, which the rewards use for no skin" : " is negative"));
        else if (!seen.insert(id).second) errors.push_back(where + ": skin id " + std::to_string(id) + " listed twice");
        else if (named) skinsOut.push_back({id, entry["red"].get<std::string>(), entry["blue"].get<std::string>()});
    }
    if (skins.empty()) errors.push_back(std::string(SKINS) + ": lists no skin (the game falls back to the first one)");
    return seen;
}

void CheckStore(const json& doc, const std::set<int>& skins, std::vector<std::string>& errors) {
    // Shared by all three lists, so a repeat across lists counts too: skin 7 at coin_skins[0] and
    // again at rescue_skins[2] is reported at the second place, naming the first.
    std::map<int, std::string> listedAt;  // skin id -> the entry that lists it first
    if (!doc.is_object()) {
        errors.push_back(std::string(STORE) + ": must be a JSON object");
        return;
    }
    for (const char* list : {"premium_skins", "coin_skins", "rescue_skins"}) {
        if (!doc.contains(list)) continue;  // an absent list reads as empty
        if (!doc[list].is_array()) {
            errors.push_back(std::string(STORE) + ": \"" + list + "\" must be a list");
            continue;
        }
        const json& records = doc[list];
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::string where = std::string(STORE) + ": " + list + "[" + std::to_string(i) + "]";
            const json& record = records[i];
            if (!record.is_object()) {
                errors.push_back(where + ": must be an object");
                continue;
            }
            // These fields may be absent; only a wrong type is an error here. A "skin" of the
            // wrong type is reported by this loop, which is why the last branch below deals with a
            // missing one alone.
            for (const char* field : {"id", "skin", "price", "level", "coin_ads"})
                if (record.contains(field) && !record[field].is_number_integer())
                    errors.push_back(where + ": \"" + field + "\" must be an integer");
            if (record.contains("isHot") && !record["isHot"].is_boolean())
                errors.push_back(where + ": \"isHot\" must be true or false");
            if (record.contains("skin") && record["skin"].is_number_integer()) {
                const int skin = record["skin"].get<int>();
                // Zero gets its own message; a negative id falls through to the second test, as
                // the set holds positive ids only.
                if (skin == 0) errors.push_back(where + ": skin 0 is no skin");
                else if (!skins.count(skin)) errors.push_back(where + ": skin " + record["skin"].dump() + " is not in " + SKINS);
                // emplace leaves an existing entry as it is, so a third listing still points to
                // the first one.
                if (auto [it, fresh] = listedAt.emplace(skin, where); !fresh)
                    errors.push_back(where + ": skin " + std::to_string(skin) + " is already listed at " + it->second);
            } else if (!record.contains("skin")) {
                errors.push_back(where + ": needs a \"skin\"");
            }
        }
    }
    // The spin chests give the reserved skins from the premium list: each must be there.
    std::set<int> premium;
    // Collected afresh from the document. If the list is absent or is not an array, the set stays
    // empty and each reserved id is reported as missing.
    if (doc.contains("premium_skins") && doc["premium_skins"].is_array())
        for (const json& record : doc["premium_skins"])
            if (record.is_object() && record.contains("skin") && record["skin"].is_number_integer())
                premium.insert(record["skin"].get<int>());
    // Both ends are included: 24 to 38 makes 15 ids.
    for (int id = FIRST_RESERVED_SKIN; id <= LAST_RESERVED_SKIN; ++id)
        if (!premium.count(id))
            errors.push_back(std::string(STORE) + ": premium_skins: reserved skin " + std::to_string(id) +
                             " is missing (the spin chests give it)");
}

// Every skin the catalogue names must be a skin of the ball's skeleton data, or the store and the
// balls would show the default look for it.
void CheckSkinNames(const std::vector<SkinNames>& skins, const engine::SkeletonDataLibrary& skeletons,
                    std::vector<std::string>& errors) {
    // Without the skeleton no name can be checked, so one error stands for all of them instead of
    // one per name.
    const std::shared_ptr<const engine::SkeletonData> ball = skeletons.Find(BALL_SKELETON);
    if (!ball) {
        errors.push_back(std::string("skeletons/") + BALL_SKELETON + ".json: missing (the balls' skins live there)");
        return;
    }
    for (const SkinNames& skin : skins)
        for (const std::string* name : {&skin.red, &skin.blue})
            if (!ball->FindSkin(*name))
                errors.push_back(std::string(SKINS) + ": skin " + std::to_string(skin.id) + ": \"" + *name +
                                 "\" is not a skin of skeletons/" + BALL_SKELETON + ".json");
}

// Accepts exactly seven characters, "#" and six hex digits of either case; anything else gives
// none and leaves the error message to the caller.
std::optional<Rgb> ReadColour(const json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    // Checked before std::stoul, which would throw on text without digits and stop quietly at the
    // first bad character. The cast is needed because std::isxdigit is undefined for negative char
    // values.
    if (text.size() != 7 || text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    // Each cast keeps the low eight bits: "#FF8000" is 0xFF8000, shifted by 16 it gives 0xFF
    // (255), shifted by 8 it gives 0xFF80 and keeps 0x80 (128), and unshifted it keeps 0x00.
    return Rgb{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

// The look of one skeleton skin, {"body": "#RRGGBB", "bodyDark": "#RRGGBB", ...}; none when the file
// does not list it (the picture then takes colours from the id). Bad colours are errors.
std::optional<BallLook> FindBallLook(const json& looks, const std::string& skinName, std::vector<std::string>& errors) {
    if (!looks.contains(skinName)) return std::nullopt;
    const json& look = looks[skinName];
    const std::optional<Rgb> body = look.is_object() && look.contains("body") ? ReadColour(look["body"]) : std::nullopt;
    const std::optional<Rgb> dark =
        look.is_object() && look.contains("bodyDark") ? ReadColour(look["bodyDark"]) : std::nullopt;
    // A name that is listed must carry both colours. None is returned for an unlisted name as
    // well; only the added error tells the two cases apart.
    if (!body || !dark) {
        errors.push_back(std::string(LOOKS) + ": " + skinName + ": needs \"body\" and \"bodyDark\" as \"#RRGGBB\"");
        return std::nullopt;
    }
    return BallLook{*body, *dark};
}

// A skin enters the map only when both of its balls have a look; with one ball listed it is left
// out, without an error, and its fallback colours come from LookFromId.
void ReadLooks(const json& doc, const std::vector<SkinNames>& skins, std::map<int, AvatarLook>& looks,
               std::vector<std::string>& errors) {
    if (!doc.is_object()) {
        errors.push_back(std::string(LOOKS) + ": must map skin names to looks");
        return;
    }
    for (const SkinNames& skin : skins) {
        const std::optional<BallLook> red = FindBallLook(doc, skin.red, errors);
        const std::optional<BallLook> blue = FindBallLook(doc, skin.blue, errors);
        if (red && blue) looks[skin.id] = {*red, *blue};
    }
}

}  // namespace

std::optional<Catalogues> ReadCatalogues(const std::filesystem::path& assetDir, std::vector<std::string>& errors) {
    // The caller's list may already hold problems, so success is judged by growth, not by
    // emptiness.
    const std::size_t before = errors.size();
    Catalogues catalogues;
    std::map<std::string, json> documents;
    for (const std::string& path : ListJsonFiles(assetDir, "catalogues", errors)) {
        std::optional<std::string> text = ReadTextFile(assetDir / path, path, errors);
        if (!text) continue;
        // With exceptions turned off, bad JSON comes back as a discarded value, so the loop can
        // report it and go on to the next file.
        json doc = json::parse(*text, nullptr, false);
        if (doc.is_discarded()) {
            errors.push_back(path + ": not valid JSON");
            continue;
        }
        documents.emplace(path, std::move(doc));
        // The text is moved only after parsing has read it. It ships as read, not written out
        // again from the parsed document.
        catalogues.files.push_back({path, std::move(*text)});
    }
    // Skeleton data ships as plain files too; a file that is not skeleton data stops the build.
    engine::SkeletonDataLibrary skeletons;
    for (const std::string& path : ListJsonFiles(assetDir, "skeletons", errors)) {
        std::optional<std::string> text = ReadTextFile(assetDir / path, path, errors);
        if (!text) continue;
        // The file name without folder or extension becomes the skeleton's name:
        // skeletons/ball.json is stored as "ball", the name CheckSkinNames looks up.
        if (!skeletons.LoadText(std::filesystem::path(path).stem().string(), *text)) {
            errors.push_back(path + ": not skeleton data");
            continue;
        }
        catalogues.files.push_back({path, std::move(*text)});
    }
    // The remaining checks all rest on the skin list, so there is no use in going on without it.
    if (!documents.count(SKINS)) {
        errors.push_back(std::string(SKINS) + ": missing (the skin catalogue is required)");
        return std::nullopt;
    }
    std::vector<SkinNames> skinNames;
    const std::set<int> skins = CheckSkins(documents[SKINS], skinNames, errors);
    for (const SkinNames& skin : skinNames) catalogues.skinIds.push_back(skin.id);
    CheckSkinNames(skinNames, skeletons, errors);
    if (documents.count(STORE)) CheckStore(documents[STORE], skins, errors);
    else errors.push_back(std::string(STORE) + ": missing (the store catalogue is required)");
    // Unlike the skin and store catalogues this one is optional; without it the looks map stays
    // empty.
    if (documents.count(LOOKS)) ReadLooks(documents[LOOKS], skinNames, catalogues.looks, errors);
    if (errors.size() != before) return std::nullopt;
    return catalogues;
}

}  // namespace pack
