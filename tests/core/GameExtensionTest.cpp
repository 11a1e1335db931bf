/*
 * Checks that changing the skin of a running skeleton swaps its attachments without disturbing its
 * animation. A small skeleton is built in memory and bound as the library, then a component is
 * created on it, run for some frames and given another skin. The same template of checks serves
 * the world and the interface component, so both are held to the same behaviour. The skins differ
 * on purpose in which slots they fill, so each lookup tells where an attachment came from.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameExtension.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/SceneFixture.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/skeleton/TrackEntry.hpp"

namespace velspan {
namespace {

using engine::Skin;
using engine::SkeletonData;

// A ball skeleton: a default look, two catalogue skins and a one-second run.
struct GameExtensionTest : ::testing::Test {
    // Only "default" has eyes and only "frog-red" has a hat. Eyes seen under the frog must
    // therefore come from the default look, and a hat seen under the cat would be a leftover.
    GameExtensionTest() {
        SkeletonData data("ball", "ball");
        Skin base("default");
        base.SetAttachment("body", "plain");
        base.SetAttachment("eyes", "round");
        data.AddSkin(base);
        Skin frog("frog-red");
        frog.SetAttachment("body", "frog-body");
        frog.SetAttachment("hat", "frog-crown");
        data.AddSkin(frog);
        Skin cat("cat-red");
        cat.SetAttachment("body", "cat-body");
        data.AddSkin(cat);
        data.AddAnimation({"run", 1.0f, {}});
        library.Add(std::move(data));
    }
    // Makes a ball wearing "cat-red" and looping "run". The fields are set before Initialize,
    // since the start skin and animation are taken from them.
    template <class T>
    T* Ball() {
        auto* skeleton = f.runtime.CreateObject("ball")->AddComponent<T>();
        skeleton->m_skeletonName = "ball";
        skeleton->m_initialSkin = "cat-red";
        skeleton->m_initialAnimation = "run";
        skeleton->m_loop = true;
        skeleton->Initialize(true);
        return skeleton;
    }
    template <class T>
    void ShowsTheNewSkinInTheRunningPose() {
        T* ball = Ball<T>();
        // The run lasts one second, so 15 frames bring it to about 0.25 s. The check against 0.2
        // makes sure the animation has really moved; at time 0 a restart could not be told from a
        // continued run.
        f.Frames(15);  // a quarter of the run
        const float runTime = ball->GetState().GetCurrent()->GetTrackTime();
        ASSERT_GT(runTime, 0.2f);
        // Kept to compare addresses after the change: the same entry means the track was not
        // replaced, even by one with the same name and time.
        const engine::TrackEntry* run = ball->GetState().GetCurrent();

        GameExtension::SetSkin(ball, "frog-red");
        const engine::SkeletonState& state = ball->GetState();
        // The skeleton wears a combined skin with a name of its own, so the name given to SetSkin
        // is not the one reported afterwards.
        EXPECT_EQ(state.GetSkinName(), "new-skin");
        EXPECT_EQ(*state.GetAttachments().GetAttachment("body"), "frog-body");
        EXPECT_EQ(*state.GetAttachments().GetAttachment("hat"), "frog-crown");
        EXPECT_EQ(*state.GetAttachments().GetAttachment("eyes"), "round");  // the setup look under it
        EXPECT_EQ(state.GetCurrent(), run);                                 // not restarted
        // No frame runs between the two readings, so the time must be equal and not merely close.
        EXPECT_FLOAT_EQ(state.GetCurrent()->GetTrackTime(), runTime);
        EXPECT_EQ(state.GetCurrentAnimationName(), "run");

        GameExtension::SetSkin(ball, "cat-red");  // a hat of the last skin does not stay behind
        EXPECT_EQ(ball->GetState().GetAttachments().GetAttachment("hat"), nullptr);
    }

    RuntimeFixture f;
    engine::SkeletonDataLibrary library;
    // Declared after the library so that it is destroyed first and the binding does not outlast
    // the library it refers to.
    engine::SkeletonDataLibrary::Binder bind{library};
};

TEST_F(GameExtensionTest, AWorldSkeletonShowsTheNewSkinInTheRunningPose) {
    ShowsTheNewSkinInTheRunningPose<engine::SkeletonAnimation>();
}

TEST_F(GameExtensionTest, AnInterfaceSkeletonShowsTheNewSkinInTheRunningPose) {
    ShowsTheNewSkinInTheRunningPose<engine::SkeletonGraphic>();
}

// An unknown name is logged and the old skin stays on, under its own name "cat-red" and not as a
// combined skin.
TEST_F(GameExtensionTest, AnUnknownSkinOrNoSkeletonLeavesThingsAsTheyWere) {
    auto* ball = Ball<engine::SkeletonAnimation>();
    engine::Log::CaptureBegin();
    GameExtension::SetSkin(ball, "no-such-skin");
    // The cast gives the null pointer a skeleton type, which the call needs to be resolved.
    GameExtension::SetSkin(static_cast<engine::SkeletonGraphic*>(nullptr), "frog-red");
    const std::string logged = engine::Log::CaptureEnd();
    EXPECT_NE(logged.find("no-such-skin"), std::string::npos);
    EXPECT_EQ(ball->GetState().GetSkinName(), "cat-red");
    EXPECT_EQ(*ball->GetState().GetAttachments().GetAttachment("body"), "cat-body");
}

}  // namespace
}  // namespace velspan
