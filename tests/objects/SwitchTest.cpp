/*
 * Poses levers and presses buttons by hand, then checks their state and the "key:state" strings
 * gathered in triggers. Lever tests turn the arm and run a frame, because a lever takes its state
 * from the arm's angle; a touch by a ball decides whether that change is also sent. Button and
 * plate tests call the tap or trigger handlers, or queue real pointer input. The tests clear
 * triggers wherever earlier events would blur a comparison.
 */
#include <gtest/gtest.h>

#include "LevelObjectFixture.hpp"
#include "engine/draw/Camera2D.hpp"
#include "engine/draw/Light2D.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "objects/ObjectSwitch.hpp"
#include "objects/ObjectSwitchPress.hpp"

namespace velspan::testing {
namespace {

class SwitchTest : public LevelObjectFixture {
protected:
    // Plain handles: the runtime holds both objects, so copying or dropping a Lever destroys
    // nothing.
    struct Lever {
        ObjectSwitch* lever;
        engine::Object* arm;
        // Only poses the arm. The lever's state follows at the next frame, so run one before
        // checking it.
        void Turn(float z) { arm->GetTransform().SetLocalRotation(z); }
        float Angle() const { return arm->GetTransform().GetLocalRotation(); }
    };
    // The default 320 is the off pose of a lever that is not inverted; an inverted one rests at
    // 42, which callers pass as armAt. The fields are filled in after Make, before the first frame
    // the caller runs.
    Lever MakeLever(std::vector<std::string> keys, std::string syncKey, bool invert = false, float armAt = 320) {
        auto* lever = Make<ObjectSwitch>("Lever " + syncKey);
        lever->m_keys = std::move(keys);
        lever->m_syncKey = std::move(syncKey);
        lever->m_invert = invert;
        engine::Object* arm = runtime.CreateObject("Arm", &lever->GetObject());
        arm->GetTransform().SetLocalRotation(armAt);
        lever->m_switchJoin = arm;
        lever->m_switchIcon = runtime.CreateObject("Icon", &lever->GetObject());
        return {lever, arm};
    }
};

TEST_F(SwitchTest, LeverThresholdsByInvertAndAngle) {
    // sent holds just the events of the turn, since the list is cleared after the touch.
    struct Case {
        bool invert;
        float from, to;  // the arm's angle before and after
        bool onAfter;
        std::vector<std::string> sent;
    };
    // Both limits count as reached: 45 switches and 45.1 does not, 315 switches and 314.9 does
    // not. Each lever starts on its off side, so the rows with onAfter false show a state that was
    // kept.
    const std::vector<Case> cases = {
        {false, 320, 45.1f, false, {}},       // not quite down
        {false, 320, 45, true, {"k:1"}},      // down to 45 turns it on
        {false, 320, 0, true, {"k:1"}},
        {false, 320, 180, false, {}},         // between 45 and 315 nothing changes
        {true, 42, 314.9f, false, {}},
        {true, 42, 315, true, {"k:1"}},       // inverted: up to 315 turns it on
        {true, 42, 359.9f, true, {"k:1"}},
        {true, 42, 44.9f, false, {}},
    };
    Player* ball = Ball();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "invert " << c.invert << " to " << c.to);
        Lever l = MakeLever({"k"}, "sync-" + std::to_string(triggers.size()), c.invert, c.from);
        Frames(1);
        // Without this touch the lever is not master and the turn would change its state but send
        // nothing.
        l.lever->OnTriggerEnter2D(ColliderOf(ball));
        Frames(1);
        triggers.clear();
        l.Turn(c.to);
        Frames(1);
        EXPECT_EQ(l.lever->IsOn(), c.onAfter);
        EXPECT_EQ(triggers, c.sent);
        EXPECT_FLOAT_EQ(l.lever->m_switchIcon->GetTransform().GetLocalRotation(), l.Angle()) << "the icon shows the arm";
        // The sync key can repeat from one pass to the next: the first case sends nothing, so the
        // second is named from the same count. The old lever has to be gone before a new one with
        // the same key is made.
        runtime.Destroy(&l.lever->GetObject());
        Frames(1);
    }
}

TEST_F(SwitchTest, LeverWithThreeKeysSendsEachInOrderWithItsState) {
    StartSound();
    Lever l = MakeLever({"a", "b", "c"}, "s1");
    Frames(1);
    l.lever->OnTriggerEnter2D(ColliderOf(Ball()));
    l.Turn(30);
    Frames(1);
    // 330 is past 315, so this is the off edge. The events come grouped by edge: all three keys
    // with 1, then all three with 0.
    l.Turn(330);
    Frames(1);
    EXPECT_EQ(triggers, (std::vector<std::string>{"a:1", "b:1", "c:1", "a:0", "b:0", "c:0"}));
}

TEST_F(SwitchTest, UntouchedLeverSendsNothingEvenWhenItsArmCrosses) {
    Lever l = MakeLever({"k"}, "s1");
    Frames(1);
    l.Turn(10);  // a box pushed it over
    Frames(1);
    EXPECT_TRUE(l.lever->IsOn()) << "the state follows the arm";
    EXPECT_TRUE(triggers.empty());
    l.lever->OnTriggerEnter2D(Tagged(GameConstant::TAG_OBJECT_BOX));  // only a ball makes it master
    EXPECT_FALSE(l.lever->IsMaster());
}

TEST_F(SwitchTest, MastershipIsOneForAllLeversAndSyncedLeversCopyWithoutSending) {
    Lever a = MakeLever({"ka"}, "shared");
    Lever b = MakeLever({"kb"}, "shared");
    Lever c = MakeLever({"kc"}, "other");
    Player* ball = Ball();
    Frames(1);
    a.lever->OnTriggerEnter2D(ColliderOf(ball));
    EXPECT_TRUE(a.lever->IsMaster());
    EXPECT_FALSE(b.lever->IsMaster());
    a.Turn(20);
    // The extra frame leaves b time to copy a's pose and take its own state from it.
    Frames(2);
    EXPECT_FLOAT_EQ(b.Angle(), 20) << "b's arm copies a's pose";
    EXPECT_FLOAT_EQ(c.Angle(), 320) << "another sync key is left alone";
    EXPECT_TRUE(b.lever->IsOn());
    EXPECT_EQ(triggers, (std::vector<std::string>{"ka:1"})) << "only the master sends";

    c.lever->OnTriggerEnter2D(ColliderOf(ball));  // a ball touches c: a is master no more
    EXPECT_FALSE(a.lever->IsMaster());
    triggers.clear();
    a.Turn(330);
    Frames(1);
    EXPECT_FALSE(a.lever->IsOn()) << "a still updates its own state";
    EXPECT_TRUE(triggers.empty());

    // b shares its sync key with a, yet the touch makes b alone the master: the key decides who
    // copies, not who sends.
    b.lever->OnTriggerEnter2D(ColliderOf(ball));  // touching b makes it the master instead
    EXPECT_TRUE(b.lever->IsMaster());
    EXPECT_FALSE(c.lever->IsMaster());
}

TEST_F(SwitchTest, LeverWithoutArmOrIconStandsStill) {
    auto* lever = Make<ObjectSwitch>("Broken Lever");
    lever->m_keys = {"k"};
    Frames(1);
    lever->OnTriggerEnter2D(ColliderOf(Ball()));
    Frames(3);
    EXPECT_FALSE(lever->IsOn());
    // Here the icon alone is missing. The arm is what drives the state, so this lever still
    // switches and sends, while the armless one above never adds its key to triggers.
    Lever l = MakeLever({"k2"}, "s2");
    l.lever->m_switchIcon = nullptr;
    Frames(1);
    l.lever->OnTriggerEnter2D(ColliderOf(Ball()));
    l.Turn(10);
    Frames(1);
    EXPECT_EQ(triggers, (std::vector<std::string>{"k2:1"}));
}

TEST_F(SwitchTest, InitDirectionPlacesTheArmOnItsOffSideWithOrderedLimits) {
    for (bool invert : {false, true}) {
        // 180 is neither off pose, so the angle check below can pass only if InitDirection has
        // moved the arm.
        Lever l = MakeLever({"k"}, "s", invert, 180);
        // The hinge has to be there before InitDirection runs, as that call sets its limits.
        auto* hinge = l.arm->AddComponent<engine::HingeJoint2D>();
        l.lever->InitDirection();
        EXPECT_FLOAT_EQ(l.Angle(), invert ? 42 : 320);
        // 80 degrees towards the on side: counter-clockwise from 320, clockwise from 42.
        EXPECT_FLOAT_EQ(hinge->GetLimits().min, invert ? -80 : 0);
        // The range must reach the on side: 320 + 80 = 400, which is 40 and below 45; 42 - 80 =
        // -38, which is 322 and above 315. The inverted range is written -80 to 0 so that min
        // stays below max.
        EXPECT_FLOAT_EQ(hinge->GetLimits().max, invert ? 0 : 80);
        EXPECT_FLOAT_EQ(l.lever->m_switchIcon->GetTransform().GetLocalRotation(), l.Angle());
    }
}

TEST_F(SwitchTest, ColourButtonAcceptsOnlyTheDrivenColourAndLightsBallsForTheLightKey) {
    // driven is the colour the player controls during the tap. The key "light" is special: an
    // accepted tap sends no trigger but grows the light of both balls.
    struct Case {
        bool byColor;
        PlayerType button, driven;
        std::string key;
        std::vector<std::string> sent;
        bool lit;
    };
    const std::vector<Case> cases = {
        {true, PlayerType::Blue, PlayerType::Blue, "k", {"k:1"}, false},
        {true, PlayerType::Blue, PlayerType::Red, "k", {}, false},
        {true, PlayerType::Red, PlayerType::Red, "k", {"k:1"}, false},
        {false, PlayerType::Red, PlayerType::Red, "k", {}, false},  // a plate ignores taps
        {true, PlayerType::Red, PlayerType::Red, "light", {}, true},
        {true, PlayerType::Blue, PlayerType::Red, "light", {}, false},
    };
    Player* red = Ball(PlayerType::Red);
    Player* blue = Ball(PlayerType::Blue);
    for (Player* ball : {red, blue}) ball->m_pointLight = ball->GetObject().AddComponent<engine::Light2D>();
    // Compares exactly, so the growth must have ended on LIGHT_VALUE for both balls, not just come
    // near it.
    auto lit = [&] {
        return red->m_pointLight->GetOuterRadius() == ObjectSwitchPress::LIGHT_VALUE &&
               blue->m_pointLight->GetOuterRadius() == ObjectSwitchPress::LIGHT_VALUE;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (c.byColor ? " button" : " plate"));
        // Back to a small radius, or a lit case would make the next one look lit too.
        for (Player* ball : {red, blue}) ball->m_pointLight->SetOuterRadius(1);
        triggers.clear();
        auto* button = Make<ObjectSwitchPress>("Button");
        button->m_key = c.key;
        button->m_pressByColor = c.byColor;
        button->m_playerType = c.button;
        MainModel::m_currentType = c.driven;
        Frames(1);
        button->Tap();
        EXPECT_EQ(triggers, c.sent);
        Seconds(ObjectSwitchPress::LIGHT_TIME + 0.1f);  // each ball's light grows to 100 over 5 s
        EXPECT_EQ(lit(), c.lit);
        runtime.Destroy(&button->GetObject());
        Frames(1);
    }
}

TEST_F(SwitchTest, ColourButtonTapsOnScreenOncePerFingerAndNotWhileStopped) {
    engine::Input input;
    // As a runtime system the input handles its queued events while Frames runs.
    runtime.AddSystem(&input);
    auto* camera = Make<engine::Camera2D>("Camera");
    camera->GetTransform().SetPosition({0, 0});
    auto* button = Make<ObjectSwitchPress>("Button");
    button->m_key = "tap";
    button->m_pressByColor = true;
    button->m_playerType = PlayerType::Red;
    // Two colliders under one finger: one tap.
    auto* a = button->GetObject().AddComponent<engine::BoxCollider2D>();
    a->SetTrigger(true);
    auto* b = button->GetObject().AddComponent<engine::CircleCollider2D>();
    b->SetTrigger(true);
    MainModel::m_currentType = PlayerType::Red;
    Frames(2);
    const engine::Vector2 at = camera->WorldToScreen({0, 0});
    // Down and up go in separate frames, and each call uses its own finger id, so every tap is a
    // new press.
    auto tap = [&](int64_t id) {
        input.Queue({engine::InputEvent::Type::PointerDown, SDL_SCANCODE_UNKNOWN, id, at});
        Frames(1);
        input.Queue({engine::InputEvent::Type::PointerUp, SDL_SCANCODE_UNKNOWN, id, at});
        Frames(1);
    };
    tap(1);
    EXPECT_EQ(triggers, (std::vector<std::string>{"tap:1"}));
    engine::Time::SetTimeScale(0);  // a panel stopped the game
    tap(2);
    // The time scale is global, so it is put back before the next tap and before later tests.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(triggers.size(), 1u);
    tap(3);
    EXPECT_EQ(triggers, (std::vector<std::string>{"tap:1", "tap:1"})) << "every accepted tap sends true again";
    // The input lives on this test's stack, so the runtime must let go of it before the function
    // returns.
    runtime.RemoveSystem(&input);
}

TEST_F(SwitchTest, PlateButtonTopGoesDownAndComesBackUp) {
    auto* plate = Make<ObjectSwitchPress>("Plate");
    plate->m_key = "p";
    engine::Object* top = runtime.CreateObject("Top", &plate->GetObject());
    top->GetTransform().SetLocalPosition({0, 0.3f});
    plate->m_button = top;
    Frames(1);
    Player* ball = Ball();
    plate->OnTriggerEnter2D(ColliderOf(ball));
    plate->OnTriggerEnter2D(ColliderOf(ball));  // a second entry of the same collider counts once more
    Seconds(0.3f);
    EXPECT_NEAR(top->GetTransform().GetLocalPosition().y, 0, 1e-4);
    // The plate counts entries: 1, 2, then 1 after this exit, so it stays on. Only the second exit
    // brings it to 0, which is why one on and one off are sent.
    plate->OnTriggerExit2D(ColliderOf(ball));
    EXPECT_TRUE(plate->IsOn());
    plate->OnTriggerExit2D(ColliderOf(ball));
    Seconds(0.3f);
    EXPECT_FALSE(plate->IsOn());
    EXPECT_NEAR(top->GetTransform().GetLocalPosition().y, 0.3f, 1e-4);
    EXPECT_EQ(triggers, (std::vector<std::string>{"p:1", "p:0"}));
}

}  // namespace
}  // namespace velspan::testing
