/*
 * Checks that the ball's skeleton data, the skin catalogue and the look book agree with each
 * other, and that skins and animations can be told apart once drawn. The data tests follow names
 * from one source to the next; the drawing tests render poses on a headless device, sample the
 * pixels and count how many samples differ. CatalogueSkinNames, Cells and Differing are shared
 * between tests, so a change to the sampling step or the colour tolerance shifts the meaning of
 * the thresholds. The last test saves a sheet of poses for judging by eye.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "core/art/ArtFixture.hpp"
#include "core/GameConstant.hpp"
#include "ball/art/BallLook.hpp"

namespace velspan::test {
namespace {

using engine::Color;
using engine::RectF;

// Every animation the balls play, by their constants; the suffixed ones also with "_magnet".
const std::vector<std::pair<std::string, bool>> BALL_ANIMATIONS = {
    {GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME, true}, {GameConstant::PLAYER_ANIMATION_IDLE_IN_HOME, false},
    {GameConstant::PLAYER_ANIMATION_HURT, false},        {GameConstant::PLAYER_ANIMATION_WIN_1, false},
    {GameConstant::PLAYER_ANIMATION_WIN_1_2, false},     {GameConstant::PLAYER_ANIMATION_WIN_2, false},
    {GameConstant::PLAYER_ANIMATION_WIN_3, false},       {GameConstant::PLAYER_ANIMATION_WIN_4, false},
    {GameConstant::PLAYER_ANIMATION_WIN_1_INGAME, false}, {GameConstant::PLAYER_ANIMATION_WIN_2_INGAME, false},
    {GameConstant::PLAYER_ANIMATION_WIN_3_INGAME, false}, {GameConstant::PLAYER_ANIMATION_WIN_4_INGAME, false},
    {GameConstant::PLAYER_ANIMATION_DANCE, false},       {GameConstant::PLAYER_ANIMATION_DOOR, true},
    {GameConstant::PLAYER_ANIMATION_AIR_ON, true},       {GameConstant::PLAYER_ANIMATION_JUMP_UP, true},
    {GameConstant::PLAYER_ANIMATION_MOVE, true},         {GameConstant::PLAYER_ANIMATION_MOVE_PUSH, true},
    {GameConstant::PLAYER_ANIMATION_FINISH, false},      {GameConstant::PLAYER_ANIMATION_OPEN_DOOR, false},
};

// Each catalogue entry names a red and a blue skin; both go into one flat list, red first. A
// missing key or a value that is not a string makes the JSON library throw, which fails the
// calling test.
std::vector<std::string> CatalogueSkinNames() {
    std::vector<std::string> names;
    const auto doc = nlohmann::json::parse(ReadAsset("catalogues/skins.json"));
    for (const auto& s : doc["skins"]) {
        names.push_back(s["red"].get<std::string>());
        names.push_back(s["blue"].get<std::string>());
    }
    return names;
}

using BallArt = ArtFixture;

TEST_F(BallArt, BallDataHoldsEveryAnimationTheBallsPlay) {
    auto ball = library.Find("ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetKind(), "ball");
    for (const auto& [name, suffixed] : BALL_ANIMATIONS) {
        const auto* animation = ball->FindAnimation(name);
        // Asserting stops the test before the null animation is read on the next line. The
        // "_magnet" variant is only checked for presence, not for its length.
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_GT(animation->duration, 0.0f) << name;
        if (suffixed) {
            EXPECT_NE(ball->FindAnimation(name + "_magnet"), nullptr) << name << "_magnet";
        }
    }
}

// Follows the chain that dresses a ball: a catalogue name finds a skeleton skin, the skin's "body"
// attachment gives a key, and that key finds the look. The look is therefore found by the
// attachment's name, not by the skin's.
TEST_F(BallArt, EveryCatalogueSkinHasASkeletonSkinAndALook) {
    auto ball = library.Find("ball");
    ASSERT_NE(ball, nullptr);
    const BallLookBook looks = BallLookBook::Parse(ReadAsset("catalogues/skin-looks.json"));
    const auto names = CatalogueSkinNames();
    // Without this check an empty catalogue would skip the loop and pass.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const auto* skin = ball->FindSkin(name);
        ASSERT_NE(skin, nullptr) << name;
        ASSERT_NE(skin->GetAttachment("body"), nullptr) << name;
        EXPECT_NE(looks.Find(*skin->GetAttachment("body")), nullptr) << name << " has no look";
    }
}

TEST_F(BallArt, LookBookReadsEveryFieldAndSurvivesBadText) {
    // One text covers three kinds of entry: "x" is complete but has an unknown pattern, "blue-y"
    // has a number where a colour belongs, and "z" is not an object at all. The first two are kept
    // with defaults filled in and the third is dropped, without the bad ones spoiling the good
    // one.
    const BallLookBook book = BallLookBook::Parse(
        R"({"x": {"body": "#102030", "bodyDark": "#010203", "pattern": "stars?", "patternColor": "#FFFFFF", "eyes": "cool", "hat": "halo"},
            "blue-y": {"body": 5}, "z": 3})");
    ASSERT_NE(book.Find("x"), nullptr);
    EXPECT_EQ(book.Find("x")->eyes, BallEyes::Cool);
    EXPECT_EQ(book.Find("x")->hat, BallHat::Halo);
    EXPECT_EQ(book.Find("x")->pattern, BallPattern::Plain);  // unknown pattern keeps the default
    // The middle pair of hex digits is green: 0x20 is 32, and 32 / 255 is about 0.125.
    EXPECT_NEAR(book.Find("x")->body.g, 0x20 / 255.0f, 1e-3f);
    EXPECT_EQ(book.Get("blue-y").body, BallLookBook::Fallback("blue-anything").body);  // bad colour: the blue ball
    EXPECT_EQ(book.Find("z"), nullptr);
    EXPECT_EQ(BallLookBook::Parse("not json").Size(), 0u);
    // The fallback depends on the colour at the start of the name; the part after it is made up
    // here and has no entry to match.
    EXPECT_NE(BallLookBook::Fallback("red-q").body, BallLookBook::Fallback("blue-q").body);
}

// Reads the pixels of a cell as a signature to compare drawings.
std::vector<Color> Cells(engine::RenderDevice& device, const RectF& cell) {
    // Samples every third pixel in both directions, row by row. A 200 x 200 cell gives 67 x 67 =
    // 4489 samples and a 120 x 120 cell 40 x 40 = 1600. Two results can only be compared position
    // by position when their cells have the same size.
    std::vector<Color> out;
    for (int y = static_cast<int>(cell.y); y < static_cast<int>(cell.Bottom()); y += 3)
        for (int x = static_cast<int>(cell.x); x < static_cast<int>(cell.Right()); x += 3) out.push_back(device.ReadPixel(x, y));
    return out;
}

// Counts the samples whose red, green and blue differences add up to more than 0.05, about 13
// steps of an 8-bit channel, so rounding noise does not count. Alpha is ignored. If the lists
// differ in length, the surplus of the longer one is left out.
int Differing(const std::vector<Color>& a, const std::vector<Color>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += std::fabs(a[i].r - b[i].r) + std::fabs(a[i].g - b[i].g) + std::fabs(a[i].b - b[i].b) > 0.05f;
    return n;
}

TEST_F(BallArt, SkinsAndAnimationsDrawDistinctPictures) {
    auto device = engine::RenderDevice::CreateHeadless(400, 200);
    ASSERT_NE(device, nullptr);
    struct Case {
        const char* skin;
        const char* animation;
        float time;
    };
    // The cases vary one thing at a time around red-classic: the skin in the same idle pose, then
    // the animation on the same skin, then the magnet variant of the same run at the same time.
    const Case cases[] = {{"red-classic", "idle", 0.2f}, {"blue-classic", "idle", 0.2f}, {"red-frog", "idle", 0.2f},
                          {"red-king", "idle", 0.2f},   {"red-classic", "run", 0.2f},   {"red-classic", "hit", 0.1f},
                          {"red-classic", "win_1", 0.45f}, {"red-classic", "run_magnet", 0.2f}};
    std::vector<std::vector<Color>> pictures;
    for (const Case& c : cases) {
        device->BeginFrame(Color(0.9f, 0.95f, 1, 1));
        DrawInto(device->GetPainter(), *Pose("ball", c.skin, c.animation, c.time), {0, 0, 200, 200});
        // The flush has to come before the pixels are read, so that what the painter was given is
        // in the picture, and the read before the frame ends.
        device->GetPainter().Flush();
        pictures.push_back(Cells(*device, {0, 0, 200, 200}));
        device->EndFrame();
    }
    // Stands for an empty frame, so its colour must equal the one given to BeginFrame above. With
    // 4489 samples, 300 differing ones are about 7 percent of the picture; the 40 asked for
    // between two cases are just under 1 percent, as a skin may differ only in details.
    const std::vector<Color> blank(pictures[0].size(), Color(0.9f, 0.95f, 1, 1));
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_GT(Differing(pictures[i], blank), 300) << cases[i].skin << " " << cases[i].animation << " drew nothing";
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(Differing(pictures[i], pictures[j]), 40)
                << cases[i].skin << "/" << cases[i].animation << " vs " << cases[j].skin << "/" << cases[j].animation;
    }
}

TEST_F(BallArt, EveryCatalogueSkinLooksDifferentFromTheOthers) {
    auto device = engine::RenderDevice::CreateHeadless(120, 120);
    ASSERT_NE(device, nullptr);
    // The name is kept beside the samples so that a failure says which two skins look alike.
    std::vector<std::pair<std::string, std::vector<Color>>> pictures;
    for (const std::string& name : CatalogueSkinNames()) {
        device->BeginFrame(Color::White());
        DrawInto(device->GetPainter(), *Pose("ball", name, "idle", 0.1f), {0, 0, 120, 120});
        device->GetPainter().Flush();
        pictures.emplace_back(name, Cells(*device, {0, 0, 120, 120}));
        device->EndFrame();
    }
    // Compares each pair once, which also sets a red skin against its blue partner. 20 of 1600
    // samples is 1.25 percent. The work grows with the square of the catalogue's size, hence the
    // smaller 120-pixel picture.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(Differing(pictures[i].second, pictures[j].second), 20) << pictures[i].first << " vs " << pictures[j].first;
}

// The picture to look at: 8 skins by 4 animations, saved for a person to check.
TEST_F(BallArt, ContactSheet) {
    constexpr int CELL = 160;
    // The sheet is 1280 x 640 pixels. The 8 and 4 here and in the loops below are the lengths of
    // the two arrays and have to change with them.
    auto device = engine::RenderDevice::CreateHeadless(CELL * 8, CELL * 4);
    ASSERT_NE(device, nullptr);
    const char* skins[] = {"red-classic", "blue-classic", "red-frog", "blue-robot", "red-king", "blue-bunny", "red-ninja", "blue-wizard"};
    const std::pair<const char*, float> animations[] = {{"idle", 0.3f}, {"run", 0.15f}, {"win_1", 0.45f}, {"hit", 0.12f}};
    device->BeginFrame(Color(0.84f, 0.93f, 1, 1));
    engine::Painter& painter = device->GetPainter();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Columns are skins and rows are animations: column 2 of row 1, the frog running,
            // starts at (320, 160).
            const RectF cell{static_cast<float>(col * CELL), static_cast<float>(row * CELL), CELL, CELL};
            // A strip of ground fills the lowest 22 percent of the cell, from about 125 pixels
            // down, and is painted before the ball so that the ball stands in front of it.
            painter.FillRect({cell.x, cell.y + CELL * 0.78f, CELL, CELL * 0.22f}, Color(0.62f, 0.85f, 0.45f, 1));
            DrawInto(painter, *Pose("ball", skins[col], animations[row].first, animations[row].second), cell);
        }
    }
    // Only the saving is tested; whether the drawings look right is left to the viewer. The
    // screenshot is taken while the frame is still open.
    EXPECT_TRUE(device->SaveScreenshot("/tmp/skeleton-check.png"));
    device->EndFrame();
}

}  // namespace
}  // namespace velspan::test
