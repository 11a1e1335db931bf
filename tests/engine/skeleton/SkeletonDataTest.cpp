/*
 * Checks how skeleton data is parsed from JSON and how a library keeps the parsed results by name.
 * The parser collects error messages in a list and still returns data when the fault is limited to
 * one part, so tests look at both the message and what was kept. The library builds on that
 * parser, logs its errors and hands out entries that outlive a reload. A binder makes one library
 * the current one for the length of a scope.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"

namespace engine::test {
namespace {

// The events of "attack" are out of time order on purpose, 0.6 before 0.35, so that the parser's
// sorting shows. The optional event values are given for just one of them.
constexpr const char* GOOD = R"({
  "kind": "monster",
  "bounds": [-1, -0.5, 2, 1.5],
  "skins": [{"name": "default", "attachments": {"body": "plain"}},
            {"name": "gold", "attachments": {"body": "gold", "crest": "big"}}],
  "animations": [
    {"name": "stand", "duration": 1.5},
    {"name": "attack", "duration": 0.8,
     "events": [{"name": "swing", "time": 0.6}, {"name": "attackready", "time": 0.35, "int": 2, "float": 1.5, "string": "fire"}]}
  ]
})";

TEST(SkeletonData, ParsesKindBoundsSkinsAndAnimationsInDataOrder) {
    std::vector<std::string> errors;
    auto data = SkeletonData::Parse("shooter", GOOD, errors);
    ASSERT_TRUE(data.has_value());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(data->GetName(), "shooter");
    EXPECT_EQ(data->GetKind(), "monster");
    EXPECT_EQ(data->GetBounds(), (RectF{-1, -0.5f, 2, 1.5f}));
    ASSERT_EQ(data->GetSkins().size(), 2u);
    EXPECT_EQ(*data->FindSkin("gold")->GetAttachment("crest"), "big");
    EXPECT_EQ(data->GetDefaultSkin()->GetName(), "default");
    ASSERT_EQ(data->GetAnimations().size(), 2u);
    // Animations stay in the order of the text, unlike events, which are sorted by time: "stand"
    // is listed before "attack", though it sorts after it.
    EXPECT_EQ(data->GetAnimations()[0].name, "stand");
    const auto* attack = data->FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->duration, 0.8f);
    ASSERT_EQ(attack->events.size(), 2u);
    EXPECT_EQ(attack->events[0].name, "attackready");  // sorted by time
    EXPECT_EQ(attack->events[0].intValue, 2);
    EXPECT_FLOAT_EQ(attack->events[0].floatValue, 1.5f);
    EXPECT_EQ(attack->events[0].stringValue, "fire");
    EXPECT_EQ(data->FindAnimation("dead"), nullptr);
}

// One faulty input and what should come of it. The counts default to zero, so a case that leaves
// them out expects nothing to be kept.
struct BadCase {
    const char* label;
    const char* text;
    const char* error;        // part of the one expected error
    bool parses;              // data still comes back
    size_t animations = 0;    // what is kept
    size_t skins = 0;
};

class SkeletonDataBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(SkeletonDataBadInput, ReportsAndKeepsWhatIsSound) {
    const BadCase& c = GetParam();
    std::vector<std::string> errors;
    auto data = SkeletonData::Parse("bad", c.text, errors);
    ASSERT_EQ(data.has_value(), c.parses);
    // If this fails the list is empty or holds at least two entries, so errors[1] exists whenever
    // it is read.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[1]);
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(errors[0].rfind("bad", 0), 0u) << "errors name the data";
    // Input that is not a JSON object at all yields no data, so there is nothing to count.
    if (!data) return;
    EXPECT_EQ(data->GetAnimations().size(), c.animations);
    EXPECT_EQ(data->GetSkins().size(), c.skins);
}

// The faults go from the whole text down to single fields. A bad name or duration drops the
// animation, while a bad event leaves its animation in place: "EventWithoutTime" still expects
// one. Likewise a skin with a faulty attachment is kept, but one without a name is not. The labels
// become the test names, so they must be unique and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SkeletonData, SkeletonDataBadInput,
    ::testing::Values(
        BadCase{"NotJson", "{ kind: ", "not valid JSON", false},
        BadCase{"NotObject", "[1, 2]", "expected a JSON object", false},
        BadCase{"NoKind", R"({"animations": [{"name": "a", "duration": 1}]})", "needs a \"kind\"", true, 1},
        BadCase{"BadBounds", R"({"kind": "k", "bounds": [0, 0, -1, 1]})", "\"bounds\"", true},
        BadCase{"AnimationsNotList", R"({"kind": "k", "animations": {"a": 1}})", "must be a list", true},
        BadCase{"AnimationWithoutName", R"({"kind": "k", "animations": [{"duration": 1}, {"name": "b", "duration": 1}]})",
                "animations[0]: needs a \"name\"", true, 1},
        BadCase{"NegativeDuration", R"({"kind": "k", "animations": [{"name": "a", "duration": -2}]})", "animation a",
                true, 0},
        BadCase{"DurationText", R"({"kind": "k", "animations": [{"name": "a", "duration": "1"}]})", "\"duration\"",
                true, 0},
        BadCase{"TwiceNamed",
                R"({"kind": "k", "animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})",
                "listed twice", true, 1},
        BadCase{"EventWithoutTime", R"({"kind": "k", "animations": [{"name": "a", "duration": 1, "events": [{"name": "e"}]}]})",
                "events[0]: needs a \"time\"", true, 1},
        BadCase{"EventIntNotInteger",
                R"({"kind": "k", "animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 0, "int": 1.5}]}]})",
                "\"int\" must be an integer", true, 1},
        BadCase{"EventLate", R"({"kind": "k", "animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 3}]}]})",
                "clamped", true, 1},
        BadCase{"SkinWithoutName", R"({"kind": "k", "skins": [{"attachments": {}}]})", "skins[0]", true, 0, 0},
        BadCase{"AttachmentNotText", R"({"kind": "k", "skins": [{"name": "s", "attachments": {"body": 3}}]})",
                "slot body", true, 0, 1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SkeletonData, LateEventIsClampedToTheEnd) {
    std::vector<std::string> errors;
    auto data = SkeletonData::Parse(
        "late", R"({"kind": "k", "animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 3}]}]})",
        errors);
    ASSERT_TRUE(data);
    // The event was placed at 3 in an animation of length 1, so it moves to 1 and is not dropped.
    EXPECT_FLOAT_EQ(data->FindAnimation("a")->events.at(0).time, 1.0f);
}

TEST(SkeletonDataLibrary, LoadsTextsAndFindsThemByName) {
    SkeletonDataLibrary library;
    EXPECT_TRUE(library.LoadText("shooter", GOOD));
    Log::CaptureBegin();
    // A text that fails to parse adds no entry, which is why the size below is still 1.
    EXPECT_FALSE(library.LoadText("broken", "{"));
    EXPECT_NE(Log::CaptureEnd().find("broken: not valid JSON"), std::string::npos);
    EXPECT_EQ(library.Size(), 1u);
    // This handle is held across the reload below to show that the old data stays alive and
    // unchanged.
    auto shooter = library.Find("shooter");
    ASSERT_NE(shooter, nullptr);
    EXPECT_EQ(library.Find("broken"), nullptr);
    // A reload replaces the entry; earlier holders keep theirs.
    EXPECT_TRUE(library.LoadText("shooter", R"({"kind": "other"})"));
    EXPECT_EQ(library.Find("shooter")->GetKind(), "other");
    EXPECT_EQ(shooter->GetKind(), "monster");
}

TEST(SkeletonDataLibrary, LoadsAFolderByFileStem) {
    // The folder name is fixed, so leftovers of an interrupted run are removed before it is
    // filled.
    const auto dir = std::filesystem::temp_directory_path() / "velspan-skeleton-folder-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "shooter.json") << GOOD;
    std::ofstream(dir / "cloud.json") << R"({"kind": "cloud", "animations": [{"name": "idle", "duration": 2}]})";
    std::ofstream(dir / "broken.json") << "{";
    std::ofstream(dir / "notes.txt") << "not data";
    SkeletonDataLibrary library;
    Log::CaptureBegin();
    // Of the four files, the text file is not loaded and the broken one is logged, which leaves
    // two.
    EXPECT_EQ(library.LoadFolder(dir), 2);
    EXPECT_NE(Log::CaptureEnd().find("broken"), std::string::npos);
    // The names come back in alphabetical order, although the files were written in another.
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"cloud", "shooter"}));
    std::filesystem::remove_all(dir);
    Log::CaptureBegin();
    // The folder has just been deleted; a missing one loads nothing and is logged, without an
    // exception.
    EXPECT_EQ(library.LoadFolder(dir), 0);
    EXPECT_NE(Log::CaptureEnd().find("no folder"), std::string::npos);
}

TEST(SkeletonDataLibrary, BinderSetsAndRestoresTheCurrentLibrary) {
    SkeletonDataLibrary outer, inner;
    // Another library may already be bound, so the test compares with this value at the end
    // instead of assuming null.
    SkeletonDataLibrary* before = SkeletonDataLibrary::Current();
    {
        SkeletonDataLibrary::Binder a(outer);
        EXPECT_EQ(SkeletonDataLibrary::Current(), &outer);
        {
            SkeletonDataLibrary::Binder b(inner);
            EXPECT_EQ(SkeletonDataLibrary::Current(), &inner);
        }
        // Leaving the inner scope brings back the library bound before it, so binders have to end
        // in the reverse order of their creation.
        EXPECT_EQ(SkeletonDataLibrary::Current(), &outer);
    }
    EXPECT_EQ(SkeletonDataLibrary::Current(), before);
}

}  // namespace
}  // namespace engine::test
