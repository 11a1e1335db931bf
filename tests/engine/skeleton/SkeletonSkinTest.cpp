/*
 * Checks that a skin is an ordered list of slot and attachment pairs, and that a SkeletonState
 * shows its chosen skin on top of the data's default one. The first two tests work on bare Skin
 * objects; the later ones build a state, mostly from MakeTestSkeleton with its skins "default",
 * "red" and "hat". Calls that are expected to log a complaint stand between Log::CaptureBegin and
 * Log::CaptureEnd.
 */
#include <gtest/gtest.h>

#include "SkeletonTestData.hpp"
#include "engine/log/Log.hpp"

namespace engine::test {
namespace {

TEST(SkeletonSkin, SetAttachmentReplacesPerSlotAndKeepsOrder) {
    Skin skin("s");
    skin.SetAttachment("body", "a");
    skin.SetAttachment("hat", "b");
    // Overwrites the value in place: the size stays 2 and "body" keeps index 0 instead of moving
    // behind "hat".
    skin.SetAttachment("body", "c");
    ASSERT_EQ(skin.GetAttachments().size(), 2u);
    EXPECT_EQ(skin.GetAttachments()[0], (SkinAttachment{"body", "c"}));
    EXPECT_EQ(*skin.GetAttachment("hat"), "b");
    EXPECT_EQ(skin.GetAttachment("eyes"), nullptr);
}

TEST(SkeletonSkin, CombineAndAddSkinLetLaterSkinsWin) {
    Skin a("a"), b("b");
    a.SetAttachment("body", "red");
    a.SetAttachment("eyes", "round");
    b.SetAttachment("body", "blue");
    b.SetAttachment("hat", "crown");
    // The null entry must be skipped. Order decides conflicts: b comes after a, so "blue" replaces
    // "red", while "eyes" survives because b does not set it.
    const Skin* parts[] = {&a, nullptr, &b};
    Skin both = Skin::Combine("new-skin", parts);
    EXPECT_EQ(both.GetName(), "new-skin");
    EXPECT_EQ(*both.GetAttachment("body"), "blue");
    EXPECT_EQ(*both.GetAttachment("eyes"), "round");
    EXPECT_EQ(*both.GetAttachment("hat"), "crown");
    Skin copy("copy");
    copy.AddSkin(a);
    copy.AddSkin(copy);  // adding a skin to itself changes nothing
    EXPECT_EQ(copy.GetAttachments(), a.GetAttachments());
}

TEST(SkeletonSkin, StateFindsSetsAndResolvesSkinsOverTheDefault) {
    SkeletonState state(MakeTestSkeleton());
    EXPECT_EQ(state.GetSkin(), nullptr);
    EXPECT_EQ(state.GetSkinName(), "");
    EXPECT_EQ(*state.GetAttachments().GetAttachment("body"), "plain");  // the default skin shows alone
    ASSERT_NE(state.FindSkin("red"), nullptr);
    EXPECT_EQ(state.FindSkin("green"), nullptr);
    EXPECT_TRUE(state.SetSkin("red"));
    EXPECT_EQ(state.GetSkinName(), "red");
    EXPECT_EQ(*state.GetAttachments().GetAttachment("body"), "red-body");
    // "red" sets only "body", so "round" has to come from the default skin underneath.
    EXPECT_EQ(*state.GetAttachments().GetAttachment("eyes"), "round");
    const SkeletonPose pose = state.GetPose();
    EXPECT_EQ(pose.skinName, "red");
    EXPECT_EQ(pose.Attachment("body"), "red-body");
    // A pose answers an empty slot with an empty string, unlike Skin::GetAttachment, which returns
    // null.
    EXPECT_EQ(pose.Attachment("wings"), "");
}

TEST(SkeletonSkin, UnknownSkinNameKeepsTheCurrentSkin) {
    SkeletonState state(MakeTestSkeleton());
    state.SetSkin("red");
    Log::CaptureBegin();
    EXPECT_FALSE(state.SetSkin("green"));
    EXPECT_NE(Log::CaptureEnd().find("no skin named green"), std::string::npos);
    EXPECT_EQ(state.GetSkinName(), "red");
}

TEST(SkeletonSkin, CombinedSkinMadeInCodeKeepsThePlayingAnimation) {
    SkeletonState state(MakeTestSkeleton());
    auto walk = state.SetAnimation(0, "walk", true);
    state.Update(0.4f);
    const Skin* parts[] = {state.FindSkin("red"), state.FindSkin("hat")};
    // The combined skin is a temporary that dies with this statement, so the state has to keep its
    // own skin for the checks below.
    state.SetSkin(Skin::Combine("new-skin", parts));
    EXPECT_EQ(state.GetSkinName(), "new-skin");
    EXPECT_EQ(state.GetPose().Attachment("hat"), "crown");
    EXPECT_EQ(state.GetPose().Attachment("body"), "red-body");
    EXPECT_EQ(state.GetCurrent(), walk.get());
    EXPECT_NEAR(state.GetPose().time, 0.4f, 1e-6f);
}

TEST(SkeletonSkin, NewDataClearsTrackAndSkinButKeepsHandlers) {
    SkeletonState state(MakeTestSkeleton());
    CallbackLog log;
    log.Listen(state);
    state.SetSkin("red");
    state.SetAnimation(0, "walk", true);
    state.SetData(MakeTestSkeleton());
    EXPECT_EQ(state.GetCurrent(), nullptr);
    EXPECT_EQ(state.GetSkin(), nullptr);
    state.SetAnimation(0, "open", false);
    // "open" lasts 0.5 s, so one step of 1 s ends it, and the handler connected before SetData
    // hears of it.
    state.Update(1.0f);
    EXPECT_EQ(log.Count("complete:open"), 1u);
}

TEST(SkeletonSkin, StateWithoutDataDoesNothing) {
    SkeletonState state;
    Log::CaptureBegin();
    EXPECT_EQ(state.SetAnimation(0, "walk", true), nullptr);
    EXPECT_FALSE(state.SetSkin("red"));
    Log::CaptureEnd();
    state.Update(1.0f);
    EXPECT_TRUE(state.GetPose().kind.empty());
}

}  // namespace
}  // namespace engine::test
