#include "../ball/BallFixture.hpp"
#include "engine/time/Time.hpp"
#include "play/MapConfig.hpp"

namespace velspan::testing {
namespace {

// When the skip-level button comes and goes, in game seconds from the level's first frame.
class MapConfigTest : public BallFixture {
protected:
    std::vector<std::string> Timeline(float first, float visible, float again, float seconds) {
        std::vector<std::string> out;
        const double start = engine::Time::GameTime();
        GameController::showSkipLevelEvent.Add(this, 0, [&](bool shown) {
            char at[32];
            std::snprintf(at, sizeof at, "%s@%.2f", shown ? "in" : "out", engine::Time::GameTime() - start);
            out.push_back(at);
        });
        engine::Object* o = Runtime().CreateObject("level");
        // The times are set while the object is inactive, so the schedule starts from these values
        // and not from the defaults.
        o->SetActive(false);
        auto* config = o->AddComponent<MapConfig>();
        config->m_waitFirstTimeSkip = first;
        config->m_visibleTimeSkip = visible;
        config->m_waitAfterFirstTimeSkip = again;
        o->SetActive(true);
        // At 50 frames a second, 22 seconds take 1100 frames, plus one for the first frame, from
        // which the schedule counts.
        Steps(static_cast<int>(seconds * 50) + 1);
        // The callback holds references to this function's locals, so it has to be removed before
        // they go out of scope.
        GameController::showSkipLevelEvent.Remove(this, 0);
        Runtime().Destroy(o);
        Steps(1);
        return out;
    }
};

TEST_F(MapConfigTest, SkipButtonScheduleTable) {
    // The first frame comes one 0.02 s frame after the activation.
    EXPECT_EQ(Timeline(20, -1, 10, 30), (std::vector<std::string>{"in@20.02"}));
    // 5.02 + 3 hides the button at 8.02, 10 more seconds show it at 18.02, and 3 more hide it at
    // 21.02. A visible time of -1 keeps it shown; a first wait of -1 shows it at once and ignores
    // the visible time of 3.
    EXPECT_EQ(Timeline(5, 3, 10, 22), (std::vector<std::string>{"in@5.02", "out@8.02", "in@18.02", "out@21.02"}));
    EXPECT_EQ(Timeline(-1, 3, 10, 30), (std::vector<std::string>{"in@0.02"}));  // at the first frame, for good
}

TEST_F(MapConfigTest, PublishesZoomLockAndGuideAtTheFirstFrame) {
    bool locked = false;
    // Starts as "?" so that the empty text expected below can only come from the event having been
    // raised.
    std::string guide = "?";
    GameController::lockSwapPlayerEvent.Add(this, 0, [&](bool l) { locked = l; });
    GameController::showLevelGuideEvent.Add(this, 0, [&](const std::string& g) { guide = g; });
    engine::Object* o = Runtime().CreateObject("level");
    o->SetActive(false);
    auto* config = o->AddComponent<MapConfig>();
    config->maxScaleCamera = 1.7f;
    config->m_lockSwapPlayer = true;
    o->SetActive(true);
    Steps(1);
    EXPECT_FLOAT_EQ(MapConfig::maxCameraRatio, 1.7f);
    EXPECT_TRUE(locked);
    EXPECT_EQ(guide, "");  // shown (empty) all the same
}

}  // namespace
}  // namespace velspan::testing
