/*
 * Holds the shipped skeleton files to what the game needs of them: they parse without errors, have
 * a drawer for their kind, contain the names asked for, and leave visible paint. The fixture loads
 * the library and the drawers anew before each test. The painting tests pose a state from the
 * library, fit it into a cell of a headless canvas, flush, and read pixels back before the frame
 * ends.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ArtFixture.hpp"
#include "engine/log/Log.hpp"

namespace velspan::test {
namespace {

using engine::Color;
using engine::RectF;

using SkeletonArt = ArtFixture;

TEST_F(SkeletonArt, EveryShippedDataFileReadsCleanlyAndHasADrawer) {
    const auto folder = std::filesystem::path(VELSPAN_SOURCE_DIR) / "assets/skeletons";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string name = entry.path().stem().string();
        std::vector<std::string> errors;
        auto data = engine::SkeletonData::Parse(name, ReadAsset("skeletons/" + entry.path().filename().string()), errors);
        ASSERT_TRUE(data.has_value()) << name;
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_NE(drawers.Find(data->GetKind()), nullptr) << name << " names kind " << data->GetKind();
        EXPECT_FALSE(data->GetAnimations().empty()) << name;
    }
    // A file the library left out, or two files it kept under one name, would make the counts
    // differ.
    EXPECT_EQ(static_cast<size_t>(files), library.Size());
}

// What the game's objects ask of each skeleton: animations, events inside them, skins.
struct Needs {
    const char* data;
    std::vector<const char*> animations;
    std::vector<const char*> skins = {};
    // Left null when no event is wanted; eventAnimation is read only when event is set, so the two
    // are given together.
    const char* eventAnimation = nullptr;
    const char* event = nullptr;
};

class SkeletonArtNeeds : public ArtFixture, public ::testing::WithParamInterface<Needs> {};

TEST_P(SkeletonArtNeeds, DataHoldsWhatTheGameNames) {
    const Needs& n = GetParam();
    auto data = library.Find(n.data);
    ASSERT_NE(data, nullptr) << n.data;
    for (const char* a : n.animations) EXPECT_NE(data->FindAnimation(a), nullptr) << n.data << ": " << a;
    for (const char* s : n.skins) EXPECT_NE(data->FindSkin(s), nullptr) << n.data << ": skin " << s;
    if (n.event) {
        const auto* animation = data->FindAnimation(n.eventAnimation);
        ASSERT_NE(animation, nullptr);
        bool found = false;
        // Strictly inside the animation: with a duration of 1, an event at 0.5 counts, while one
        // at 0 or at 1 does not.
        for (const auto& e : animation->events) found |= e.name == n.event && e.time > 0 && e.time < animation->duration;
        EXPECT_TRUE(found) << n.data << ": " << n.eventAnimation << " lacks " << n.event;
    }
}

// Left-out members keep their defaults, so an entry with only animations checks nothing else. The
// empty braces in the monster-fire entry fill the skins, which lets the last two strings land in
// eventAnimation and event.
INSTANTIATE_TEST_SUITE_P(
    SkeletonArt, SkeletonArtNeeds,
    ::testing::Values(Needs{"home-red", {"close", "open", "open2", "close2"}},
                      Needs{"home-blue", {"close", "open", "open2", "close2"}},
                      Needs{"monster-fire", {"stand", "attack", "dead"}, {}, "attack", "attackready"},
                      Needs{"monster-fly3", {"idle", "attack", "dead"}, {}, "attack", "attackready"},
                      Needs{"monster-fly1", {"idle", "dead"}}, Needs{"monster-fly2", {"idle"}},
                      Needs{"monster-walk", {"move", "dead"}}, Needs{"monster-follow", {"idle", "move"}},
                      Needs{"monster-hang", {"idle"}}, Needs{"monster-static", {"idle"}},
                      Needs{"monster-bullet", {"bullet", "fx_enemi"}}, Needs{"monster-bomb", {"bullet", "fx_enemi"}},
                      Needs{"chest", {"idle", "ready", "open", "open_loop"}, {"bronzen", "sliver", "gold", "special"}},
                      Needs{"treasure-cover", {"idle", "open"}}, Needs{"cloud", {"idle", "hit", "off", "on"}},
                      Needs{"laser-receiver", {"open", "close"}}, Needs{"spring", {"animation"}},
                      Needs{"pickup-icon", {"idle"}, {"heart", "coin", "magnet"}},
                      Needs{"try-frame", {"Try-form", "Free-form"}}, Needs{"trapped-ball", {"help", "hit"}, {"red", "blue"}},
                      Needs{"bubble", {"animation"}}, Needs{"effect-dead", {"animation"}},
                      Needs{"effect-jump", {"animation"}}, Needs{"effect-try-skin", {"animation"}},
                      Needs{"effect-active", {"animation"}}, Needs{"effect-star", {"animation"}},
                      Needs{"effect-coin", {"animation"}}, Needs{"effect-key", {"animation"}},
                      Needs{"effect-monster-dead", {"animation"}}, Needs{"effect-point", {"animation"}, {"red", "blue"}},
                      Needs{"effect-hud-key", {"animation"}}, Needs{"effect-treasure-key", {"animation"}}),
    [](const auto& info) {
        std::string name = info.param.data;
        // GoogleTest takes only letters, digits and underscores in a parameter name, so home-red
        // becomes home_red. The results must stay unique.
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

// Every animation of every skeleton paints something in the middle of its pass, inside a
// reasonable box around its bounds.
TEST_F(SkeletonArt, EveryAnimationPaintsSomething) {
    constexpr int SIZE = 96;
    auto device = engine::RenderDevice::CreateHeadless(SIZE * 2, SIZE * 2);
    ASSERT_NE(device, nullptr);
    // Mid grey, so both darker and lighter paint stands out from it.
    const Color background(0.5f, 0.5f, 0.5f, 1);
    for (const std::string& name : library.Names()) {
        auto data = library.Find(name);
        for (const auto& animation : data->GetAnimations()) {
            device->BeginFrame(background);
            auto state = Pose(name, "", animation.name, animation.duration * 0.5f, false);
            // The cell is the middle 96 by 96 pixels of a 192 by 192 canvas, leaving 48 on each
            // side, so paint that reaches past the bounds is still counted.
            DrawInto(device->GetPainter(), *state, {SIZE * 0.5f, SIZE * 0.5f, SIZE, SIZE});
            device->GetPainter().Flush();
            int painted = 0;
            // Every second pixel both ways gives 96 * 96 = 9216 samples, of which more than 20
            // must differ.
            for (int y = 0; y < SIZE * 2; y += 2)
                for (int x = 0; x < SIZE * 2; x += 2) {
                    const Color c = device->ReadPixel(x, y);
                    // The comparison is added as 0 or 1. The three channel differences together
                    // must pass 0.06, about 15 steps of 255, so slight rounding of the grey does
                    // not count.
                    painted += std::fabs(c.r - 0.5f) + std::fabs(c.g - 0.5f) + std::fabs(c.b - 0.5f) > 0.06f;
                }
            device->EndFrame();
            EXPECT_GT(painted, 20) << name << " " << animation.name << " paints nothing";
        }
    }
}

TEST_F(SkeletonArt, EachSkinOfAColouredSkeletonPaintsItsOwnColour) {
    auto device = engine::RenderDevice::CreateHeadless(64, 64);
    ASSERT_NE(device, nullptr);
    const std::pair<const char*, const char*> pairs[] = {{"home-red", "home-blue"}};
    for (const auto& [a, b] : pairs) {
        Color seen[2];
        int i = 0;
        for (const char* name : {a, b}) {
            device->BeginFrame(Color::White());
            DrawInto(device->GetPainter(), *Pose(name, "", "close", 0.1f, false), {0, 0, 64, 64});
            device->GetPainter().Flush();
            seen[i++] = device->ReadPixel(32, 8);  // the roof
            device->EndFrame();
        }
        // The background is white, with equal red and blue, so an unpainted pixel fails both
        // strict comparisons.
        EXPECT_GT(seen[0].r, seen[0].b) << a;
        EXPECT_GT(seen[1].b, seen[1].r) << b;
    }
}

}  // namespace
}  // namespace velspan::test
