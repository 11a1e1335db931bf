#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "../physics/PhysicsFixture.hpp"
#include "engine/input/Input.hpp"

using namespace engine;

namespace {
// Runs while Right is held, as the ball's controller does: velocity is set, never forced.
struct RightRunner : Component {
    void FixedUpdate() override {
        auto* rb = GetObject().GetComponent<Rigidbody2D>();
        Vector2 v = rb->GetVelocity();
        rb->SetVelocity({Input::Current()->GetKey(SDL_SCANCODE_RIGHT) ? 20.0f : 0.0f, v.y});
    }
};
}  // namespace

TEST(Replay, PressingRightForOneSecondMovesTheBallTwentyUnits) {
    std::string path = testing::TempDir() + "replay-right.txt";
    {
        std::ofstream out(path);
        out << "# hold Right for 50 fixed steps (1 s)\n0 key down Right\n50 key up Right\n";
    }
    PhysicsFixture f;
    Input input;
    f.runtime.AddSystem(&input);
    f.Floor(200);
    Object* ball = f.Ball({0, 0.5f});
    ball->GetComponent<Collider2D>()->SetFriction(0);
    ball->AddComponent<RightRunner>();
    f.Steps(20);  // settle
    float x0 = ball->GetTransform().GetPosition().x;
    auto script = InputScript::Load(path);
    ASSERT_TRUE(script);
    input.PlayScript(*script);
    // At 60 frames a second the fixed steps fall in their own frames.
    for (int i = 0; i < 120; ++i) f.runtime.Frame(1.0 / 60.0);
    EXPECT_NEAR(ball->GetTransform().GetPosition().x - x0, 20.0f, 0.01f);
    EXPECT_FALSE(input.IsScriptPlaying());
    f.runtime.RemoveSystem(&input);
    std::remove(path.c_str());
}
