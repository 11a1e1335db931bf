#include <gtest/gtest.h>

#include <algorithm>

#include "../ball/BallFixture.hpp"
#include "objects/ObjectFan.hpp"

namespace velspan::testing {
namespace {

class FanTest : public BallFixture {
protected:
    // The shipped fan piece, its base at (x, 0).
    ObjectFan* Fan(float x) {
        nlohmann::json doc = nlohmann::json::parse(ReadSource("assets/templates/fan.json"));
        doc["objects"][0]["transform"]["position"] = {x, 0};
        std::vector<std::string> errors;
        auto file = engine::SceneFile::FromJson(doc, "fan", errors);
        std::vector<engine::Object*> built;
        EXPECT_TRUE(file && file->BuildInto(Runtime().ActiveScene(), nullptr, Runtime().SceneContext(), &built));
        return built.empty() ? nullptr : built.front()->GetComponent<ObjectFan>();
    }
    float Y(Player* p) { return p->GetTransform().GetPosition().y; }
};

TEST_F(FanTest, TheWindLiftsTheCalibratedBallToItsSurfaceAndHoldsItThere) {
    Floor();
    ASSERT_NE(Fan(0), nullptr);
    Player* lifted = Ball(PlayerType::Red, {0, 0.6f});
    Player* beside = Ball(PlayerType::Blue, {4, 0.6f});
    Steps(3);
    EXPECT_GT(Y(lifted), 0.65f) << "rising at once";
    Steps(72);  // 1.5 s: risen
    // The column is 7 tall with its surface at 6.5: from then on the ball bobs just under the top,
    // inside the wind, and never drops back to the floor.
    float low = 100, high = -100;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        low = std::min(low, Y(lifted));
        high = std::max(high, Y(lifted));
    }
    EXPECT_GT(low, 5.0f);
    EXPECT_LT(high, 7.4f);
    EXPECT_NEAR(Y(beside), 0.6f, 0.01f) << "a ball beside the column stays on the floor";
}

}  // namespace
}  // namespace velspan::testing
