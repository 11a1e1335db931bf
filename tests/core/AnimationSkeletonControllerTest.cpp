/*
 * Tests the controller that plays, pauses and queries animations on a skeleton component, against
 * a small skeleton built in memory. The fixture fills a library and binds it, and its Controller
 * helper then creates an object on which a SkeletonAnimation and a controller are wired together
 * before they wake up. From there the tests call the controller and read the effect from the
 * skeleton's state, running frames where time has to pass. One test leaves out the data and then
 * the skeleton itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AnimationSkeletonController.hpp"
#include "engine/scene/SceneFixture.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "engine/skeleton/TrackEntry.hpp"

namespace velspan {
namespace {

using engine::SkeletonData;

// Hears the skeleton's marks through the overridable handler.
struct MarkListener : AnimationSkeletonController {
    // One "animation:mark" entry per mark heard, so a test can check both which clip was running
    // and how often a mark came.
    std::vector<std::string> heard;
    void HandleEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e) override {
        heard.push_back(entry.GetAnimationName() + ":" + e.name);
    }
};

// A monster skeleton with "idle" (2 s) and "attack" (0.5 s, a mark at 0.25 s), running at 1.5.
struct AnimationSkeletonControllerTest : ::testing::Test {
    AnimationSkeletonControllerTest() {
        SkeletonData data("monster", "monster");
        data.AddSkin(engine::Skin("default"));
        data.AddSkin(engine::Skin("green"));
        data.AddAnimation({"idle", 2.0f, {}});
        data.AddAnimation({"attack", 0.5f, {{"hit", 0.25f, 0, 0, ""}}});
        library.Add(std::move(data));
    }
    template <class T = AnimationSkeletonController>
    T* Controller(bool withSkeleton = true, float timeScale = 1.5f) {
        engine::Object* o = f.runtime.CreateObject("monster");
        // The object stays inactive while its components are added and configured, so that they
        // start with the skeleton name, time scale and reference already set. Activating it last
        // is what lets them build. Setting the fields after activation would leave the
        // controller's animation list and base speed without their source.
        o->SetActive(false);
        skeleton = o->AddComponent<engine::SkeletonAnimation>();
        // "missing" is not in the library, which gives a skeleton component without data.
        skeleton->m_skeletonName = withSkeleton ? "monster" : "missing";
        skeleton->m_initialAnimation = "idle";
        skeleton->m_loop = true;
        skeleton->m_timeScale = timeScale;
        T* controller = o->AddComponent<T>();
        controller->skeletonAnim = skeleton;
        o->SetActive(true);
        return controller;
    }

    RuntimeFixture f;
    engine::SkeletonDataLibrary library;
    // Declared after the library it is given, so it is created after it and destroyed before it.
    engine::SkeletonDataLibrary::Binder bind{library};
    engine::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(AnimationSkeletonControllerTest, ListsTheAnimationsAndLooksThemUp) {
    auto* c = Controller();
    EXPECT_EQ(c->animationName, (std::vector<std::string>{"idle", "attack"}));
    EXPECT_TRUE(c->CheckExistAniamtion("attack"));
    EXPECT_FALSE(c->CheckExistAniamtion("fly"));
    // The length is the clip's own 0.5 s and is not divided by the time scale of 1.5. An unknown
    // name gives 0 instead of failing.
    EXPECT_FLOAT_EQ(c->DurationAnimation("attack"), 0.5f);
    EXPECT_FLOAT_EQ(c->DurationAnimation("fly"), 0.0f);
    EXPECT_EQ(c->SkeletonAnim(), skeleton);
}

TEST_F(AnimationSkeletonControllerTest, PlaysPausesAndResumesAtTheSkeletonsOwnSpeed) {
    auto* c = Controller();
    EXPECT_TRUE(c->IsAnimationPlaying("idle"));
    c->PlayAnimationWithName("attack");
    EXPECT_TRUE(c->IsAnimationPlaying("attack"));
    EXPECT_FALSE(skeleton->GetState().GetCurrent()->GetLoop());
    c->PlayAnimationWithName("idle", true);
    EXPECT_TRUE(skeleton->GetState().GetCurrent()->GetLoop());
    // Pausing sets the state's time scale to 0, so ten frames leave the track time where it was.
    // Resuming has to bring back 1.5, the speed the skeleton was set up with, and not a plain 1.
    c->PauseAnimation();
    EXPECT_FLOAT_EQ(skeleton->GetState().GetTimeScale(), 0.0f);
    const float before = skeleton->GetState().GetCurrent()->GetTrackTime();
    f.Frames(10);
    EXPECT_FLOAT_EQ(skeleton->GetState().GetCurrent()->GetTrackTime(), before);
    c->ResumeAnimation();
    EXPECT_FLOAT_EQ(skeleton->GetState().GetTimeScale(), 1.5f);
}

TEST_F(AnimationSkeletonControllerTest, AStoppedSkeletonResumesAtNormalSpeed) {
    // A base speed of 0 would make resuming the same as pausing, so the controller takes 1
    // instead.
    auto* c = Controller(true, 0.0f);
    EXPECT_FLOAT_EQ(c->baseTimeScale, 1.0f);
}

TEST_F(AnimationSkeletonControllerTest, RegisteredHandlerHearsMarksUntilUnregistered) {
    auto* c = Controller<MarkListener>(true, 1.0f);
    c->RegisterEvent();
    c->PlayAnimationWithName("attack");
    // 30 frames at speed 1 carry "attack" past its mark at 0.25 s. The clip does not loop, so the
    // mark is heard once; the second round plays the same clip after unregistering and the list
    // must not grow.
    f.Frames(30);
    EXPECT_EQ(c->heard, std::vector<std::string>{"attack:hit"});
    c->UnRegisterEvent();
    c->PlayAnimationWithName("attack");
    f.Frames(30);
    EXPECT_EQ(c->heard.size(), 1u);
}

TEST_F(AnimationSkeletonControllerTest, ChangeSkinsDressesTheNextBuild) {
    auto* c = Controller();
    c->ChangeSkins("green");
    // ChangeSkins only stores the choice: the state already built keeps its skin until Initialize
    // is forced with true.
    EXPECT_EQ(skeleton->GetState().GetSkinName(), "");
    skeleton->Initialize(true);
    EXPECT_EQ(skeleton->GetState().GetSkinName(), "green");
}

TEST_F(AnimationSkeletonControllerTest, WithoutDataOrSkeletonEveryOperationIsHarmless) {
    auto* c = Controller(false);
    EXPECT_TRUE(c->animationName.empty());
    EXPECT_FALSE(c->IsAnimationPlaying("idle"));
    EXPECT_FLOAT_EQ(c->DurationAnimation("idle"), 0.0f);
    // The first half had a skeleton component without data; from here there is no component at
    // all, and each call has to cope with the null reference.
    c->skeletonAnim = nullptr;
    c->PlayAnimationWithName("idle", true);
    c->PauseAnimation();
    c->ResumeAnimation();
    c->RegisterEvent();
    c->ChangeSkins("green");
    EXPECT_FALSE(c->IsAnimationPlaying("idle"));
}

}  // namespace
}  // namespace velspan
