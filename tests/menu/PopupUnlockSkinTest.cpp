/*
 * Drives the unlock-skin offer through the popup host and the store, frame by frame, and checks
 * both ways out of it. Going back has to end in the store with skin 7 focused and still to be had
 * by video, while a completed video has to make it owned and selectable. SetUp opens the offer, so
 * a test begins with it already on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/PopupManager.hpp"
#include "menu/PopupFixture.hpp"
#include "menu/PopupUnlockSkin.hpp"
#include "menu/TabStoreSkins.hpp"

namespace velspan::testing {
namespace {

// The unlock-skin offer after completing level index 4, whose rescue skin is 7, with the store
// and the popup host as the menu scene holds them.
class PopupUnlockSkinTest : public PopupFixture {
public:
    void SetUp() override {
        PopupFixture::SetUp();
        MainModel::SaveMapLevel(4);
        MainModel::currentSkin = 1;
        store = Build("popup-store");
        offer = Build("popup-unlock-skin");
        host = runtime.CreateObject("Popups")->AddComponent<PopupManager>();
        host->m_store = store;
        host->m_unlockSkin = offer;
        Frames(1);
        MainController::OpenPopup(PopupType::UnlockSkin);
        Frames(20);
        unlock = offer->GetComponent<PopupUnlockSkin>();
    }
    TabStoreRescueSkins* Rescue() {
        return store->GetComponent<PopupStore>()->m_tabRescueSkin->GetComponent<TabStoreRescueSkins>();
    }

    engine::Object* store = nullptr;
    engine::Object* offer = nullptr;
    PopupManager* host = nullptr;
    PopupUnlockSkin* unlock = nullptr;
};

TEST_F(PopupUnlockSkinTest, BackOpensTheStoreOnTheRescueTabFocusedOnTheSkinStillOfferedByVideo) {
    ASSERT_EQ(unlock->m_skinId, 7);
    ASSERT_TRUE(Tap(unlock->m_buttonBack.Get()));
    Frames(5);
    // Five frames are too few for the offer to close and thirty more are enough, so the two checks
    // pin the order: offer away first, store after it.
    EXPECT_FALSE(store->IsActiveSelf()) << "the store waits for the offer's close";
    Frames(30);
    EXPECT_FALSE(offer->IsActiveSelf());
    ASSERT_TRUE(store->IsActiveSelf());
    EXPECT_TRUE(Shown(store->GetComponent<PopupStore>()->m_tabRescueSkin));
    EXPECT_FALSE(PopupStore::m_openRescueSkin);
    ASSERT_NE(Rescue()->Selected(), nullptr);
    EXPECT_EQ(Rescue()->Selected()->Skin(), 7);
    EXPECT_TRUE(Shown(Rescue()->m_buttonGetFree));
}

TEST_F(PopupUnlockSkinTest, GetAfterACompletedVideoShowsTheSkinOwnedInTheStore) {
    StartAds();
    ASSERT_TRUE(Tap(unlock->m_buttonGet.Get()));
    Frames(VIDEO_FRAMES);
    // Counting instead of searching makes the test fail on a skin added twice as well as on one
    // never added.
    EXPECT_EQ(std::count(MainModel::unlockSkins.begin(), MainModel::unlockSkins.end(), 7), 1);
    ASSERT_TRUE(store->IsActiveSelf());
    EXPECT_EQ(Rescue()->Selected()->Skin(), 7);
    EXPECT_TRUE(Shown(Rescue()->m_buttonSelect));
    EXPECT_FALSE(Shown(Rescue()->m_buttonGetFree));
    const auto events = EventNames("analytics.jsonl");
    EXPECT_NE(std::find(events.begin(), events.end(), "WATCH_AD_UNLOCK_SKIN"), events.end());
}

}  // namespace
}  // namespace velspan::testing
