/*
 * Feeds small hand-made levels to the packer's check on monsters and gates and looks at the errors
 * it returns. Builders make one object each, a wrapper puts them under a root named Level, and a
 * table pairs them with part of the expected error, or with null where none may be reported.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "pack/CheckLevelMonsters.hpp"

namespace {

using nlohmann::json;

std::vector<std::string> Check(const json& objects) {
    std::vector<std::string> errors;
    json level = {{"objects", json::array({{{"id", 1}, {"name", "Level"}, {"children", objects}}})}};
    pack::CheckLevelMonsters("levels/level-test.json", level, errors);
    return errors;
}

json Follow(int mask) {
    return {{"id", 10}, {"name", "Roller"}, {"layer", 7},
            {"components", json::array({{{"type", "ObjectMonsterFollow"}, {"fields", {{"m_playerLayer", mask}}}}})}};
}
json Walker(int layer, int mask) {
    return {{"id", 11}, {"name", "Walker"}, {"layer", layer},
            {"components", json::array({{{"type", "ObjectMonsterMoveFlat"}, {"fields", {{"m_wallLayer", mask}}}}})}};
}
// A gate receives on its private key and sends to its public one. With A(a, b), B(b, a) and C(b,
// a), A's key b finds two receivers, which is an error; with A(x, b), B(b, a) and C(a, x) each
// public key finds exactly one.
json Gate(const std::string& name, const std::string& priv, const std::string& pub) {
    return {{"name", name},
            {"components", json::array({{{"type", "ObjectTeleport"}, {"fields", {{"m_privateKey", priv}, {"m_publicKey", pub}}}}})}};
}

}  // namespace

TEST(CheckLevelMonsters, RejectsMonstersAndGatesThatCanNeverWorkNamingLevelObjectAndField) {
    struct Case {
        const char* name;
        json objects;
        const char* expected;  // part of the one error; null: no error
    };
    // Masks are bit sets over layer numbers: 4 is Ground, 8 is Wall and 128 is Monster. So 12
    // covers Ground and Wall, and 12 | 128 adds layer 7, the walker's own.
    const Case cases[] = {
        {"roller seeing balls", json::array({Follow(2)}), nullptr},
        {"roller seeing walls", json::array({Follow(2 | 8)}),
         "level-test.json: Level/Roller: ObjectMonsterFollow.m_playerLayer: holds the Wall layer"},
        {"roller seeing ground", json::array({Follow(2 | 4)}), "ObjectMonsterFollow.m_playerLayer: holds the Ground layer"},
        {"walker seeing walls", json::array({Walker(7, 12)}), nullptr},
        {"walker seeing itself", json::array({Walker(7, 12 | 128)}),
         "Level/Walker: ObjectMonsterMoveFlat.m_wallLayer: holds the walker's own layer Monster"},
        {"paired gates", json::array({Gate("A", "a", "b"), Gate("B", "b", "a")}), nullptr},
        {"gate to itself only", json::array({Gate("A", "a", "a")}),
         "Level/A: ObjectTeleport.m_publicKey: \"a\": no other gate receives on it"},
        {"one-way gate to a receiver", json::array({Gate("A", "x", "b"), Gate("B", "b", "a"), Gate("C", "a", "x")}), nullptr},
        {"two receivers", json::array({Gate("A", "a", "b"), Gate("B", "b", "a"), Gate("C", "b", "a")}),
         "Level/A: ObjectTeleport.m_publicKey: \"b\": 2 gates receive on it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> errors = Check(c.objects);
        if (!c.expected) {
            EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
            continue;
        }
        // Stops the test when there is no error, since front() on an empty vector is undefined.
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
}
