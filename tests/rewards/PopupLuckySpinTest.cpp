/*
 * Plays the lucky spin popup from tap to payout, with the wheel laid out under a canvas. A spin is
 * bought with a stored spin or a video, turns the wheel by a random number of steps, and the
 * segment whose box meets the pointer names the prize. The result panel then pays plain, or
 * doubled after a video, while a skin is unlocked as soon as its result shows. Some tests set
 * m_reward and call ShowResult themselves to reach a given prize without spinning.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameConstant.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Label.hpp"
#include "menu/PopupFixture.hpp"
#include "rewards/LuckySpinProcess.hpp"
#include "rewards/LuckyWheel.hpp"
#include "rewards/PopupLuckySpin.hpp"
#include "rewards/RandomSkin.hpp"

namespace velspan::testing {
namespace {

class PopupLuckySpinTest : public PopupFixture {
public:
    void SetUp() override {
        PopupFixture::SetUp();
        // Under a canvas, so the boxes have their places on screen.
        canvas = runtime.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>();
        std::vector<std::string> errors;
        auto file = engine::SceneFile::Parse(ReadAsset("templates/popup-lucky-spin.json"), "popup-lucky-spin", errors);
        ASSERT_TRUE(file);
        std::vector<engine::Object*> built;
        ASSERT_TRUE(file->BuildInto(runtime.ActiveScene(), canvas, runtime.SceneContext(), &built));
        root = built.front();
        // The popup is built active, then switched off so that each test's Show is a fresh
        // opening, after its model values are set.
        root->SetActive(false);
        ASSERT_NE(root, nullptr);
        popup = root->GetComponent<PopupLuckySpin>();
        ASSERT_NE(popup, nullptr);
        m_listen.Add(MainController::spinCompleteEvent, this, 0, [this] { ++spinsCompleted; });
    }
    void Show() {
        root->SetActive(true);
        Frames(5);
    }
    // The draw the wheel will make next, read from a copy of the seeded source.
    int NextK() {
        // Drawing from a copy leaves m_random where it was. The forecast holds as long as nothing
        // else draws from m_random between this call and the spin.
        engine::Random probe = m_random;
        return probe.Range(LuckyWheel::MIN_STEPS, LuckyWheel::MAX_STEPS);
    }
    // The spin's length at 60 frames a second, with ten frames to spare for the stop and the
    // result.
    void SpinToEnd() { Frames(static_cast<int>(LuckyWheel::SPIN_TIME * 60) + 10); }
    engine::Object* Icon(const char* name) { return popup->m_result->Find(std::string("content/") + name); }

    engine::Object* canvas = nullptr;
    engine::Object* root = nullptr;
    PopupLuckySpin* popup = nullptr;
    int spinsCompleted = 0;
    engine::Subscriptions m_listen;
};

// At each of the eight segment-aligned stops exactly one segment box meets the pointer's, and it
// is the segment the wheel's angle names.
TEST_F(PopupLuckySpinTest, LayoutPutsOneSegmentUnderThePointerAtEveryStop) {
    Show();
    for (int stop = 0; stop < LuckyWheel::SEGMENTS; ++stop) {
        SCOPED_TRACE(stop);
        // Each stop turns the wheel another -45 degrees: stop 3 is -135 and must bring up index 3,
        // the object named "4".
        popup->m_spin->GetTransform().SetLocalRotation(-45.0f * static_cast<float>(stop));
        Frames(1);
        const auto hit = popup->OverlappedSegment();
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(*hit, stop);
        EXPECT_EQ(popup->m_rewards[static_cast<size_t>(*hit)]->GetObject().GetName(), std::to_string(stop + 1));
        int overlapping = 0;
        for (size_t i = 0; i < popup->m_rewards.size(); ++i) {
            // OverlappedSegment reports a single hit, so it cannot reveal a second one. Each box
            // is tested alone by swapping a one-element list into the popup; the second swap puts
            // the full list back before the loop reads its size again.
            std::vector<engine::Handle<engine::RectTransform>> one{popup->m_rewards[i]};
            std::swap(popup->m_rewards, one);
            overlapping += popup->OverlappedSegment().has_value();
            std::swap(popup->m_rewards, one);
        }
        EXPECT_EQ(overlapping, 1);
    }
}

TEST_F(PopupLuckySpinTest, StoredSpinTurnsSixSecondsAndPaysTheSegmentUnderThePointer) {
    MainModel::spinQuatity = 1;
    MainModel::totalCoin = 0;
    MainModel::totalHeart = 0;
    Show();
    EXPECT_TRUE(Shown(popup->m_buttonSpin));
    EXPECT_FALSE(Shown(popup->m_buttonSpinAds) || Shown(popup->m_countdownText.Get() ? &popup->m_countdownText->GetObject() : nullptr));
    const int k = NextK();
    ASSERT_TRUE(Tap(popup->m_buttonSpin.Get()));
    // The stored spin is spent at the tap, not when the wheel stops.
    EXPECT_EQ(MainModel::spinQuatity, 0);
    EXPECT_TRUE(popup->IsSpinning());
    // No spin left: the video spin and the countdown show, neither button takes a tap yet, close hides.
    EXPECT_FALSE(Shown(popup->m_buttonSpin));
    EXPECT_TRUE(Shown(popup->m_buttonSpinAds));
    EXPECT_FALSE(popup->m_buttonSpinAds->IsInteractable());
    EXPECT_FALSE(Shown(popup->m_buttonBack));
    // Five seconds in, the six-second spin must still be running.
    Frames(300);
    EXPECT_TRUE(popup->IsSpinning());
    SpinToEnd();
    EXPECT_FALSE(popup->IsSpinning());
    EXPECT_EQ(spinsCompleted, 1);
    // Landing counts from 0 and segment names from 1. With k = 60 the wheel lands on index 4,
    // which is segment "5" and pays 700 coins.
    const std::string segment = std::to_string(LuckyWheel::Landing(0, k) + 1);
    EXPECT_EQ(popup->Reward(), segment);
    ASSERT_TRUE(Shown(popup->m_result));
    const WheelPrize* prize = LuckyWheel::PrizeOf(segment);
    EXPECT_EQ(popup->m_textResult->GetText(), prize->text);
    EXPECT_TRUE(Shown(Icon(prize->icon)));
    EXPECT_FALSE(Shown(popup->m_buttonBack)) << "close waits until the prize is taken";
    // Totals are read after the result shows but before it is dismissed, which proves that coins
    // and hearts are paid by the button and not by the landing.
    const int coins = MainModel::totalCoin, hearts = MainModel::totalHeart;
    if (prize->skin) ASSERT_TRUE(Tap(popup->m_buttonGot.Get()));
    else ASSERT_TRUE(Tap(popup->m_buttonNoThank.Get()));
    EXPECT_EQ(MainModel::totalCoin, coins + prize->coins);
    EXPECT_EQ(MainModel::totalHeart, hearts + prize->hearts);
    EXPECT_FALSE(Shown(popup->m_result));
    EXPECT_TRUE(Shown(popup->m_buttonBack));
    EXPECT_TRUE(popup->m_buttonSpinAds->IsInteractable());
}

TEST_F(PopupLuckySpinTest, EverySegmentPaysPlainOrDoubledByAPaidVideo) {
    StartAds("rewarded");
    Frames(2);
    for (const WheelPrize& prize : LuckyWheel::Prizes()) {
        // The skin has no doubled form, so there is no video to test for it.
        if (prize.skin) continue;
        SCOPED_TRACE(prize.segment);
        Show();
        popup->m_reward = prize.segment;
        popup->ShowResult(prize.segment);
        const int coins = MainModel::totalCoin, hearts = MainModel::totalHeart;
        ASSERT_TRUE(Tap(popup->m_buttonX2Reward.Get()));
        EXPECT_TRUE(Shown(popup->m_result)) << "the prize waits for the video";
        Frames(VIDEO_FRAMES);
        // The video pays twice the prize in total, not the plain prize plus a further double.
        EXPECT_EQ(MainModel::totalCoin, coins + 2 * prize.coins);
        EXPECT_EQ(MainModel::totalHeart, hearts + 2 * prize.hearts);
        EXPECT_FALSE(Shown(popup->m_result));
        root->SetActive(false);
    }
}

TEST_F(PopupLuckySpinTest, DoubleWithoutAVideoKeepsThePlainPrize) {
    StartAds("closed-without-reward");
    Frames(2);
    Show();
    popup->m_reward = "4";
    popup->ShowResult("4");
    const int hearts = MainModel::totalHeart;
    ASSERT_TRUE(Tap(popup->m_buttonX2Reward.Get()));
    Frames(VIDEO_FRAMES);
    // A video closed early pays nothing and leaves the result open, so the player can still take
    // segment 4's plain two hearts.
    EXPECT_EQ(MainModel::totalHeart, hearts);
    ASSERT_TRUE(Shown(popup->m_result));
    ASSERT_TRUE(Tap(popup->m_buttonNoThank.Get()));
    EXPECT_EQ(MainModel::totalHeart, hearts + 2);
}

TEST_F(PopupLuckySpinTest, SkinSegmentUnlocksANonReservedSkinAndGotPaysNothingMore) {
    Show();
    MainModel::unlockSkins = {14};  // an owned skin may come again
    popup->m_reward = "6";
    popup->ShowResult("6");
    EXPECT_TRUE(Shown(popup->m_buttonGot));
    EXPECT_FALSE(Shown(popup->m_buttonX2Reward) || Shown(popup->m_buttonNoThank));
    ASSERT_FALSE(MainModel::unlockSkins.empty());
    // With one skin in the list beforehand, the last entry is the drawn skin whether it was
    // appended or was 14 again.
    const int skin = MainModel::unlockSkins.back();
    EXPECT_TRUE(skin < RandomSkin::FIRST_RESERVED || skin > RandomSkin::LAST_RESERVED) << skin;
    const int coins = MainModel::totalCoin, hearts = MainModel::totalHeart;
    // The skin was unlocked when the result appeared, so the button must only close the panel; a
    // second unlock here would change the count.
    const size_t owned = MainModel::unlockSkins.size();
    ASSERT_TRUE(Tap(popup->m_buttonGot.Get()));
    EXPECT_EQ(MainModel::totalCoin, coins);
    EXPECT_EQ(MainModel::totalHeart, hearts);
    EXPECT_EQ(MainModel::unlockSkins.size(), owned);
}

TEST_F(PopupLuckySpinTest, VideoSpinAndShowingAgainResetsTheWheel) {
    StartAds("rewarded");
    Frames(2);
    MainModel::spinQuatity = 0;
    Show();
    ASSERT_TRUE(Tap(popup->m_buttonSpinAds.Get()));
    // The wheel starts by itself when the video has paid, with no second tap.
    Frames(VIDEO_FRAMES);
    EXPECT_TRUE(popup->IsSpinning());
    SpinToEnd();
    EXPECT_EQ(spinsCompleted, 1);
    EXPECT_NE(popup->m_spin->GetTransform().GetLocalRotation(), 0.0f);
    // Hiding and showing must bring the wheel back to angle 0, because the next landing is worked
    // out from segment index 0.
    root->SetActive(false);
    Show();
    EXPECT_FLOAT_EQ(popup->m_spin->GetTransform().GetLocalRotation(), 0.0f);
    EXPECT_FALSE(Shown(popup->m_result));
}

}  // namespace
}  // namespace velspan::testing
