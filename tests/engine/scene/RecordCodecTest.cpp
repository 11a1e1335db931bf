/*
 * Reads JSON into records through their Fields tables and writes them back, checking values,
 * defaults and error messages. Entry stands for an ordinary record that ignores keys it does not
 * know, while ColorBlock is a strict one that reports them. Errors are collected in a list, so one
 * bad member does not stop the others from being read.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/draw/ColorField.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/ColorBlock.hpp"

using namespace engine;

namespace {

enum class Side { Left = 0, Right = 1 };

struct Entry {
    int id = 7;
    std::string name = "none";
    Side side = Side::Left;
    std::vector<int> steps;

    // Ties each JSON key to a member. The order here is also the order in which errors are
    // reported and keys are listed in messages.
    static constexpr auto Fields() {
        return std::tuple{Field{"id", &Entry::id}, Field{"name", &Entry::name}, Field{"side", &Entry::side},
                          Field{"steps", &Entry::steps}};
    }
    bool operator==(const Entry&) const = default;
};

std::vector<std::string> Read(const char* text, Entry& out) {
    std::vector<std::string> errors;
    // The path given here starts every message, which gives texts such as "entries[0].id: expected
    // an integer".
    ReadRecordFields(nlohmann::json::parse(text), out, "entries[0]", errors);
    return errors;
}

}  // namespace

TEST(RecordCodecTest, ReadsByNameKeepsDefaultsAndWritesBack) {
    Entry e;
    EXPECT_TRUE(Read(R"({"name": "gate", "side": 1, "steps": [1, 2], "extra": true})", e).empty());
    // The text has no id, so the default 7 stays.
    EXPECT_EQ(e, (Entry{7, "gate", Side::Right, {1, 2}}));
    const nlohmann::json written = WriteRecord(e);
    EXPECT_EQ(written, nlohmann::json::parse(R"({"id": 7, "name": "gate", "side": 1, "steps": [1, 2]})"));
    Entry back;
    EXPECT_TRUE(Read(written.dump().c_str(), back).empty());
    EXPECT_EQ(back, e);
}

TEST(RecordCodecTest, ABadMemberIsReportedInTableOrderAndKeepsItsDefault) {
    struct Case {
        const char* text;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {R"({"id": "two", "name": 5})", {"entries[0].id: expected an integer", "entries[0].name: expected a string"}},
        {R"({"id": 99999999999})", {"entries[0].id: integer out of range"}},
        {R"({"id": 2.5})", {"entries[0].id: expected an integer"}},
        {R"([1])", {"entries[0]: expected an object {\"id\", \"name\", \"side\", \"steps\"}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Entry e;
        // 99999999999 does not fit a 32-bit int and 2.5 is not cut down to 2. Both are refused,
        // and the member keeps its default.
        EXPECT_EQ(Read(c.text, e), c.errors);
        EXPECT_EQ(e, Entry{});
    }
}

TEST(RecordCodecTest, AStrictRecordReportsUnknownKeys) {
    ColorBlock block;
    std::vector<std::string> errors;
    ReadRecordFields(nlohmann::json::parse(R"({"pressedColor": "#FF0000", "colour": 1})"), block, "b", errors);
    // The unknown key is reported, but the known one beside it is still read.
    EXPECT_EQ(block.pressedColor, Color(1, 0, 0, 1));
    EXPECT_EQ(errors, std::vector<std::string>{"b: unknown key colour"});
    // A colour can be read from hex text but is written as four numbers, so what is written
    // differs in form from what was read.
    EXPECT_EQ(WriteRecord(block).at("pressedColor"), nlohmann::json::parse("[1.0, 0.0, 0.0, 1.0]"));
}
