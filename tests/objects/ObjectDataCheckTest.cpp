/*
 * Feeds CheckObjectData small levels with a single component and compares the errors it returns
 * with a table of the fields they should name. An empty list means the data passes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "objects/ObjectDataCheck.hpp"

namespace velspan {
namespace {

using nlohmann::json;

// One object "Piece" under the level root holding a component of this type and fields.
json LevelWith(const std::string& type, const json& fields) {
    // The brace depth matters: nlohmann::json reads a list of pairs that start with a string as an
    // object and other lists as an array, so the extra pairs make the one-element arrays.
    return {{"objects", {{{"name", "level-x"}, {"children", {{{"name", "Piece"}, {"components", {{{"type", type}, {"fields", fields}}}}}}}}}}};
}

TEST(ObjectDataCheck, NamesTheFileTheObjectAndTheFieldOfEachMistake) {
    // A filled-in reference. The rows expect it to pass although the level built here has nothing
    // numbered 9.
    const json ref = {{"ref", 9}};
    struct Case {
        std::string type;
        json fields;
        std::vector<std::string> fieldsWrong;  // the fields the errors name, in order
    };
    // Missing, null and empty values count as mistakes alike. The order is the checker's own: the
    // elevator row names m_time before m_height, though json keeps its keys sorted. For the chest,
    // 5 and -1 pass while 0 and a missing type fail.
    const std::vector<Case> cases = {
        {"ObjectSwitch", {{"m_keys", {"gate"}}, {"m_switchJoin", ref}, {"m_switchIcon", ref}}, {}},
        {"ObjectSwitch", {{"m_switchJoin", ref}, {"m_switchIcon", ref}}, {"m_keys"}},
        {"ObjectSwitch", {{"m_keys", {"a", ""}}, {"m_switchIcon", ref}}, {"m_keys", "m_switchJoin"}},
        {"ObjectSwitch", {{"m_keys", json::array()}, {"m_switchJoin", nullptr}}, {"m_keys", "m_switchJoin", "m_switchIcon"}},
        {"ObjectSwitchPress", {{"m_key", "p"}}, {}},
        {"ObjectSwitchPress", json::object(), {"m_key"}},
        {"ObjectSwitchPress", {{"m_key", ""}, {"m_pressByColor", true}}, {"m_key"}},
        {"ObjectDoor", {{"m_key", "d"}, {"m_collider", ref}}, {}},
        {"ObjectDoor", {{"m_key", "d"}}, {"m_collider"}},
        {"ObjectDoorRotate", {{"m_key", "t"}, {"m_speed", 0}}, {"m_speed"}},
        {"ObjectElevator", {{"m_key", "e"}, {"m_floor", ref}}, {}},
        {"ObjectElevator", {{"m_key", "e"}, {"m_floor", ref}, {"m_height", 1.1}, {"m_time", -1}}, {"m_time", "m_height"}},
        {"ObjectElevatorPath", {{"m_key", "r"}, {"m_moveTime", 0}}, {"m_moveTime"}},
        {"ObjectElevatorPath", {{"m_key", "r"}, {"m_moveTime", 2.5}}, {}},
        {"ObjectIngameChest", {{"m_chestType", 5}}, {}},
        {"ObjectIngameChest", {{"m_chestType", -1}}, {}},
        {"ObjectIngameChest", json::object(), {"m_chestType"}},
        {"ObjectIngameChest", {{"m_chestType", 0}}, {"m_chestType"}},
        {"ObjectCoin", json::object(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + " " + c.fields.dump());
        const std::vector<std::string> errors = CheckObjectData(LevelWith(c.type, c.fields), "levels/level-x.json");
        ASSERT_EQ(errors.size(), c.fieldsWrong.size()) << ::testing::PrintToString(errors);
        // rfind from position 0 can match only at the start, so 0 means the error begins with this
        // prefix; the wording after it is left open.
        for (size_t i = 0; i < errors.size(); ++i)
            EXPECT_EQ(errors[i].rfind("levels/level-x.json: level-x/Piece: " + c.type + "." + c.fieldsWrong[i] + ": ", 0), 0u)
                << errors[i];
    }
}

}  // namespace
}  // namespace velspan
