/*
 * Sends events through the local analytics and attribution services into a fresh folder, then
 * reads the files back as one JSON value per line. The service is still alive during the read, so
 * an event has to be on disk when the logging call returns. Parameters are expected as name, type
 * and value triples in an array, which keeps order and type.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/LocalAnalyticsService.hpp"
#include "engine/services/LocalAttributionService.hpp"
#include "engine/services/ServiceTestDir.hpp"

namespace engine {
namespace {

using nlohmann::json;

// A missing file gives an empty list, which the size checks catch; a line that is not valid JSON
// makes json::parse throw and so fails the test.
std::vector<json> ReadLines(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

TEST(LocalAnalyticsService, AppendsOneJsonLinePerEventWithTypedParameters) {
    test::ServiceTestDir dir;
    LocalAnalyticsService analytics(dir / LocalAnalyticsService::FILE_NAME);
    analytics.LogEvent("PLAIN");
    analytics.LogEvent("ONE", "game_level", -3);
    // 9000000000 does not fit in 32 bits, so a narrowed integer would show.
    analytics.LogEvent("LIST", {{"text", std::string("red")}, {"whole", int64_t{9000000000}}, {"real", 0.25}});

    const std::vector<json> lines = ReadLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], json::parse(R"({"event": "PLAIN", "parameters": []})"));
    EXPECT_EQ(lines[1], json::parse(R"({"event": "ONE", "parameters": [["game_level", "int", -3]]})"));
    EXPECT_EQ(lines[2], json::parse(R"({"event": "LIST", "parameters":
        [["text", "string", "red"], ["whole", "long", 9000000000], ["real", "double", 0.25]]})"));
}

TEST(LocalAttributionService, KeepsTheValuesInTheirOrderAsText) {
    test::ServiceTestDir dir;
    LocalAttributionService attribution(dir / LocalAttributionService::FILE_NAME);
    attribution.TrackEvent("EMPTY", {});
    // z stands before a so that sorting by key would be noticed.
    attribution.TrackEvent("MAP", {{"z", "1"}, {"a", "two"}});
    const std::vector<json> lines = ReadLines(dir / "attribution.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], json::parse(R"({"event": "EMPTY", "parameters": []})"));
    EXPECT_EQ(lines[1],
              json::parse(R"({"event": "MAP", "parameters": [["z", "string", "1"], ["a", "string", "two"]]})"));
}

TEST(LocalAnalyticsService, BadTextInANameNeverBreaksTheFile) {
    test::ServiceTestDir dir;
    LocalAnalyticsService analytics(dir / LocalAnalyticsService::FILE_NAME);
    // The byte 0xff never occurs in valid UTF-8, and the JSON library's dump throws on it by
    // default.
    analytics.LogEvent(std::string("BAD_\xff_NAME"));
    analytics.LogEvent("NEXT");
    const std::vector<json> lines = ReadLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "NEXT");
}

}  // namespace
}  // namespace engine
