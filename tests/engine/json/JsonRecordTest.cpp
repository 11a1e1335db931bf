/*
 * Checks reading JSON text into structs, whole records with ReadRecord and TryReadRecord and
 * single members with ReadField. The shared rule is that bad input never leaves a half-filled
 * result: ReadRecord gives a default record, while the other two keep what the target held. Absent
 * members are normal and silent, whereas a wrong type or broken text is logged together with the
 * name the caller passed in. Log capture is opened just before a read and closed right after it,
 * so the text checked belongs to that read alone.
 */
#include "engine/json/JsonRecord.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The defaults differ from zero and empty, so a kept default can be told from a cleared field.
struct Crate {
    int id = 7;
    std::string name = "none";
    float speed = 1.5f;
    bool on = true;
    std::vector<int> list = {1};

    // Floats are compared exactly, which works here because 1.5 and 2 have exact binary forms.
    bool operator==(const Crate&) const = default;
};
// This form of the macro takes an absent member from a default-built Crate, where the plain form
// would throw. A field added to the struct must be listed here too, or it is silently never read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Crate, id, name, speed, on, list)

struct Catalogue {
    std::vector<Crate> crates;
    int version = 1;
};
// Only read here; the macro writes a to_json as well.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Catalogue, crates, version)
#pragma GCC diagnostic pop

// A record whose own reader needs the members in file order.
struct NameOrder {
    std::vector<std::string> names;
};
// Found by argument-dependent lookup, so it must stay in the same namespace as NameOrder. It takes
// an OrderedJson because the plain nlohmann::json type sorts members by key and loses the file
// order.
void from_json(const OrderedJson& j, NameOrder& out) {
    for (const auto& [key, value] : j.items()) out.names.push_back(key);
}

// Counts newline characters, so a last line without one would not be counted.
int CountLines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(JsonRecord, AbsentFieldsKeepTheirDefaultsAndUnknownFieldsAreIgnored) {
    Log::CaptureBegin();
    const Crate crate = ReadRecord<Crate>(R"({"name": "box", "extra": [1, 2], "nested": {"id": 99}})", "crates.json");
    EXPECT_EQ(Log::CaptureEnd(), "");
    EXPECT_EQ(crate.id, 7);
    EXPECT_EQ(crate.name, "box");
    EXPECT_FLOAT_EQ(crate.speed, 1.5f);
    EXPECT_TRUE(crate.on);
    EXPECT_EQ(crate.list, std::vector<int>{1});
}

TEST(JsonRecord, EveryFieldIsReadByName) {
    const Crate crate =
        ReadRecord<Crate>(R"({"list": [3, 4], "on": false, "speed": 2, "name": "", "id": -4})", "crates.json");
    // The text lists the members in the reverse of the struct's order, so reading by position
    // would fail. The whole number 2 is accepted for the float.
    EXPECT_EQ(crate, (Crate{-4, "", 2.0f, false, {3, 4}}));
}

TEST(JsonRecord, NestedRecordsKeepTheirOwnDefaults) {
    const Catalogue catalogue =
        ReadRecord<Catalogue>(R"({"crates": [{"id": 1}, {}, {"name": "c"}]})", "catalogue.json");
    ASSERT_EQ(catalogue.crates.size(), 3u);
    EXPECT_EQ(catalogue.crates[0], (Crate{1, "none", 1.5f, true, {1}}));
    // An empty object is a valid record made up entirely of defaults.
    EXPECT_EQ(catalogue.crates[1], Crate{});
    EXPECT_EQ(catalogue.crates[2].name, "c");
    EXPECT_EQ(catalogue.version, 1);
}

TEST(JsonRecord, BadTextOrTypeMismatchLogsOneLineAndGivesTheDefaultRecord) {
    const char* cases[] = {
        "",                                 // empty
        "{",                                // cut short
        R"({"id": })",                      // syntax error
        R"({"id": 1} trailing)",            // text after the document
        "[1, 2]",                           // not an object
        "null",
        R"({"version": "seven"})",          // string for an integer
        R"({"crates": 3})",                  // number for a list
        R"({"crates": [1]})",                // number for a record
        R"({"crates": [{"name": 5}]})",      // mismatch inside a nested record
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Log::CaptureBegin();
        const Catalogue catalogue = ReadRecord<Catalogue>(text, "store catalogue");
        const std::string log = Log::CaptureEnd();
        // Even a mismatch deep inside one crate empties the whole catalogue instead of keeping the
        // parts read before it.
        EXPECT_TRUE(catalogue.crates.empty());
        EXPECT_EQ(catalogue.version, 1);
        EXPECT_EQ(CountLines(log), 1) << log;
        // A match at position 0 means the line starts with the severity and the caller's name for
        // the document.
        EXPECT_EQ(log.rfind("error: store catalogue: ", 0), 0u) << log;
    }
}

TEST(JsonRecord, TypeMismatchInARecordIsNamedInTheLog) {
    Log::CaptureBegin();
    const Crate crate = ReadRecord<Crate>(R"({"id": 3, "name": 12})", "skins.json");
    const std::string log = Log::CaptureEnd();
    // The id of 3 was valid but is dropped along with the bad name, so the result equals a default
    // crate.
    EXPECT_EQ(crate, Crate{});
    EXPECT_NE(log.find("skins.json"), std::string::npos) << log;
    EXPECT_NE(log.find("type"), std::string::npos) << log;
}

TEST(JsonRecord, TryReadRecordLeavesTheTargetAloneOnFailure) {
    Crate crate;
    crate.id = 55;
    Log::CaptureBegin();
    // The text ends before its closing brace, so it fails as a document and neither member reaches
    // the crate.
    EXPECT_FALSE(TryReadRecord(R"({"id": true, "name": "x")", crate, "crate"));
    Log::CaptureEnd();
    EXPECT_EQ(crate.id, 55);
    EXPECT_EQ(crate.name, "none");

    EXPECT_TRUE(TryReadRecord(R"({"id": 8})", crate, "crate"));
    EXPECT_EQ(crate.id, 8);
}

TEST(JsonRecord, OrderedDocumentsKeepMemberOrder) {
    const OrderedJson document = ReadRecord<OrderedJson>(R"({"zeta": 1, "alpha": 2, "mid": 3})", "config");
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));

    // The second template argument picks the document type handed to from_json. With sorted
    // members the names would come out as a, b, c.
    const NameOrder order = ReadRecord<NameOrder, OrderedJson>(R"({"b": 0, "a": 0, "c": 0})", "order");
    EXPECT_EQ(order.names, (std::vector<std::string>{"b", "a", "c"}));

    Log::CaptureBegin();
    const OrderedJson bad = ReadRecord<OrderedJson>("{\"a\": ", "config");
    EXPECT_NE(Log::CaptureEnd(), "");
    // The default record of a document type is a null value, so failure can be detected without
    // the log.
    EXPECT_TRUE(bad.is_null());
}

// One member value and what ReadField should do with it: the value left in the field, the returned
// result and whether a line is logged. An absent member gives false with no log, a wrong type
// gives false with one.
template <class T>
struct FieldCase {
    const char* json;  // the member's value, or nullptr for an absent member
    T expected;
    bool read;
    bool logged;
};

template <class T, class JsonT>
void RunFieldCases(const std::vector<FieldCase<T>>& cases, T initial) {
    for (const FieldCase<T>& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "(absent)");
        // Wraps the value in an object, so 12 becomes {"m_field": 12}, and a null pointer becomes
        // an empty object.
        const JsonT obj = JsonT::parse(c.json ? std::string("{\"m_field\": ") + c.json + "}" : std::string("{}"));
        // Set afresh for every case, so a refused value must leave exactly this one behind.
        T field = initial;
        Log::CaptureBegin();
        EXPECT_EQ(ReadField(obj, "m_field", field, "level-1/Door/ObjectDoor"), c.read);
        const std::string log = Log::CaptureEnd();
        EXPECT_EQ(field, c.expected);
        if (c.logged) {
            EXPECT_EQ(CountLines(log), 1) << log;
            EXPECT_NE(log.find("level-1/Door/ObjectDoor"), std::string::npos) << log;
            EXPECT_NE(log.find("\"m_field\""), std::string::npos) << log;
        } else {
            EXPECT_EQ(log, "");
        }
    }
}

TEST(JsonRecord, ReadFieldKeepsTheValueWhenAbsentOrOfTheWrongType) {
    // Nothing is converted quietly: 2.5 is not cut to 2 and true is not taken as 1. The last two
    // values lie one step outside the 32-bit range, where a plain cast would wrap 2147483648 to
    // -2147483648.
    RunFieldCases<int, Json>({{nullptr, 5, false, false},
                              {"12", 12, true, false},
                              {"-3", -3, true, false},
                              {"\"12\"", 5, false, true},
                              {"2.5", 5, false, true},
                              {"true", 5, false, true},
                              {"null", 5, false, true},
                              {"2147483648", 5, false, true},
                              {"-2147483649", 5, false, true}},
                             5);
    // A whole number is fine for a float, though a number inside a string is not.
    RunFieldCases<float, OrderedJson>({{nullptr, 0.5f, false, false},
                                       {"2", 2.0f, true, false},
                                       {"-0.25", -0.25f, true, false},
                                       {"\"2\"", 0.5f, false, true},
                                       {"[]", 0.5f, false, true}},
                                      0.5f);
    // Zero does not pass for false, so the field stays true.
    RunFieldCases<bool, Json>({{"false", false, true, false}, {"0", true, false, true}}, true);
    RunFieldCases<std::string, Json>({{"\"red\"", "red", true, false}, {"1", "keep", false, true}}, "keep");
    // A cast of -1 would give a huge unsigned value; it is refused and 9 stays.
    RunFieldCases<unsigned, Json>({{"7", 7u, true, false}, {"-1", 9u, false, true}}, 9u);
    // One bad element refuses the whole list: the field keeps {4} and does not end up with the 1
    // read before the error.
    RunFieldCases<std::vector<int>, Json>({{"[1, 2]", {1, 2}, true, false}, {"[1, \"x\"]", {4}, false, true}},
                                          {4});
}

TEST(JsonRecord, ReadFieldOnSomethingThatIsNotAnObjectLogs) {
    int field = 3;
    Log::CaptureBegin();
    // A list has no members to look up, so this is logged as an error and not treated like an
    // absent member.
    EXPECT_FALSE(ReadField(Json::array({1}), "m_field", field, "scene"));
    const std::string log = Log::CaptureEnd();
    EXPECT_EQ(field, 3);
    EXPECT_NE(log.find("scene"), std::string::npos) << log;
}

}  // namespace
}  // namespace engine
