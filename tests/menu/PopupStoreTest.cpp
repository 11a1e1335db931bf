/*
 * Exercises the store popup built from its shipped template: its tabs, skin cells and buttons, and
 * what a tap leaves in MainModel and the saved prefs. Open gives the catalogue to PopupStore and
 * shows the root; a test then chooses a tab through its toggle, focuses a cell with ItemOnclick
 * and taps a button that depends on that focus. The table-driven StoreOperationTest checks wallet,
 * owned skins and saved state, while the other tests look mainly at what is drawn. MainModel and
 * the hand-over flag are static state shared with the popup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/GameConstant.hpp"
#include "menu/PopupFixture.hpp"
#include "menu/PopupStore.hpp"
#include "menu/TabStorePackages.hpp"
#include "menu/TabStoreSkins.hpp"
#include "engine/ui/Label.hpp"
#include "engine/skeleton/SkeletonState.hpp"
#include "engine/ui/Toggle.hpp"

namespace velspan::testing {
namespace {

class PopupStoreTest : public PopupFixture {
public:
    // A failed ASSERT here makes gtest skip the test body, so the tests can use root and store
    // without a null check.
    void SetUp() override {
        PopupFixture::SetUp();
        root = Build("popup-store");
        ASSERT_NE(root, nullptr);
        store = root->GetComponent<PopupStore>();
        ASSERT_NE(store, nullptr);
    }

    // What the popup host does: the catalogue first, then the popup shown; two frames to the first tab.
    void Open() {
        // storeConfig is read at this call, so a test that replaces the catalogue has to do it
        // before Open.
        store->Init(MainModel::storeConfig);
        root->SetActive(true);
        Frames(3);
    }
    void Close() { root->SetActive(false); }

    template <class Page>
    Page* PageOf(engine::Handle<engine::Object>& object) {
        return object ? object->GetComponent<Page>() : nullptr;
    }
    TabStoreCoinSkins* Coins() { return PageOf<TabStoreCoinSkins>(store->m_tabCoinSkins); }
    TabStorePremiumSkins* Premium() { return PageOf<TabStorePremiumSkins>(store->m_tabPremiumSkins); }
    TabStoreRescueSkins* Rescue() { return PageOf<TabStoreRescueSkins>(store->m_tabRescueSkin); }

    void ChooseTab(engine::Handle<engine::Toggle>& toggle) {
        toggle->SetIsOn(true);
        Frames(1);
    }
    static StoreSkinItem* CellOf(TabStoreSkinPage* page, int skin) {
        for (StoreSkinItem* cell : page->Cells())
            if (cell->Skin() == skin) return cell;
        return nullptr;
    }
    static std::vector<int> Order(TabStoreSkinPage* page) {
        std::vector<int> skins;
        for (StoreSkinItem* cell : page->Cells()) skins.push_back(cell->Skin());
        return skins;
    }
    static std::string ButtonText(engine::Handle<engine::Button>& button, const char* child) {
        engine::Object* o = button->GetObject().FindChild(child);
        return o ? o->GetComponent<engine::Label>()->GetText() : "";
    }
    static bool Owned(int skin) {
        return std::count(MainModel::unlockSkins.begin(), MainModel::unlockSkins.end(), skin) > 0;
    }
    // Gives number and text values alike as text: the string is read first, and the integer if
    // that is empty. A saved 0 gives "0" and an unwritten key "", so the two stay distinct.
    std::string Saved(const char* key) {
        if (!Prefs().HasKey(key)) return "";
        const std::string text = Prefs().GetString(key, "");
        return text.empty() ? std::to_string(Prefs().GetInt(key)) : text;
    }

    engine::Object* root = nullptr;
    PopupStore* store = nullptr;
};

// StoreCase names the fixture in act, and the fixture takes StoreCase as its parameter type;
// declaring the class early breaks that circle.
class StoreOperationTest;

// One operation of the store, from a fresh wallet, and what is kept in the model and the saved file.
struct StoreCase {
    const char* name;
    int coins;
    int storedMapLevel;  // the last completed level
    std::function<void(StoreOperationTest&)> act;
    int coinsAfter;
    std::vector<int> ownedAfter;
    // Can differ from savedCurrent: after the trial in TryByVideo skin 5 is worn while the prefs
    // still hold 1.
    int currentAfter;     // the effective skin
    std::string savedCoin;
    std::string savedOwned;
    std::string savedCurrent;  // "" while the key was never written
};

// Runs each StoreCase as a test of its own. The act lambdas stand outside the class and work on
// the fixture they are given, so Press and the inherited helpers have to be public.
class StoreOperationTest : public PopupStoreTest, public ::testing::WithParamInterface<StoreCase> {
public:
    // Focuses the cell of the skin on the page's tab, then taps the button.
    void Press(engine::Handle<engine::Toggle>& tab, TabStoreSkinPage* page, int skin, engine::Button* button,
               bool expectShown = true) {
        // The tab must be on first: Tap refuses a button that isn't active in the hierarchy, and
        // those on a hidden page are not.
        ChooseTab(tab);
        StoreSkinItem* cell = CellOf(page, skin);
        ASSERT_NE(cell, nullptr) << skin;
        page->ItemOnclick(cell);
        EXPECT_EQ(Tap(button), expectShown);
        // Waits out a possible video, 60 + 70 = 130 frames; rows whose button plays none just pass
        // the time, so one helper serves them all.
        Frames(VIDEO_FRAMES);
    }
};

TEST_P(StoreOperationTest, LeavesTheWalletAndTheSavedState) {
    const StoreCase& c = GetParam();
    StartAds();
    MainModel::SaveMapLevel(c.storedMapLevel);
    MainModel::totalCoin = c.coins;
    MainModel::trySkinTime = 2;
    // Writes the starting wallet, so a refused purchase still finds "500", "1" and "1" in the
    // prefs.
    MainModel::SaveAllInfo();
    Open();
    c.act(*this);
    EXPECT_EQ(MainModel::totalCoin, c.coinsAfter);
    EXPECT_EQ(MainModel::unlockSkins, c.ownedAfter);
    EXPECT_EQ(int(MainModel::currentSkin), c.currentAfter);
    EXPECT_EQ(Saved(GameConstant::PLAYER_PREF_USER_COIN), c.savedCoin);
    EXPECT_EQ(Saved(GameConstant::PLAYER_PREF_UNLOCK_SKINS), c.savedOwned);
    EXPECT_EQ(Saved(GameConstant::PLAYER_PREF_CURRENT_SKIN), c.savedCurrent);
}

// The first row pays 2,500 - 1,000 = 1,500 and adds 3 to the owned list, but leaves skin 1 worn:
// buying doesn't select. The last lambda turns a row's name into the test name, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Operations, StoreOperationTest,
    ::testing::Values(
        // Skin 3 costs 1,000 coins.
        StoreCase{"BuyWithEnoughCoins", 2500, -1,
                  [](StoreOperationTest& t) { t.Press(t.store->m_toggleCoin, t.Coins(), 3, t.Coins()->m_buttonBuy.Get()); },
                  1500, {1, 3}, 1, "1500", "1,3", "1"},
        StoreCase{"BuyWithoutEnoughCoins", 500, -1,
                  [](StoreOperationTest& t) {
                      t.Press(t.store->m_toggleCoin, t.Coins(), 3, t.Coins()->m_buttonBuy.Get(), false);
                      // A tap that gets through anyway is refused by the wallet.
                      t.Coins()->OnClickBuy();
                  },
                  500, {1}, 1, "500", "1", "1"},
        // A trial of a coin skin after a completed video: worn, not owned.
        StoreCase{"TryByVideo", 0, -1,
                  [](StoreOperationTest& t) { t.Press(t.store->m_toggleCoin, t.Coins(), 5, t.Coins()->m_buttonTry.Get()); },
                  0, {1}, 5, "0", "1", "1"},
        // Rescue skin 7 is tied to level index 4: free once "map-level" is 4.
        StoreCase{"ClaimRescueSkinAtItsLevel", 0, 4,
                  [](StoreOperationTest& t) {
                      t.Press(t.store->m_toggleRescue, t.Rescue(), 7, t.Rescue()->m_buttonGetFree.Get());
                  },
                  0, {1, 7}, 1, "0", "1,7", "1"},
        StoreCase{"RescueSkinBeforeItsLevelOnlyTries", 0, 3,
                  [](StoreOperationTest& t) {
                      t.Press(t.store->m_toggleRescue, t.Rescue(), 7, t.Rescue()->m_buttonGetFree.Get(), false);
                  },
                  0, {1}, 1, "0", "1", "1"},
        // Selecting saves nothing: the next save of any kind stores it.
        StoreCase{"SelectAnOwnedSkin", 3000, -1,
                  [](StoreOperationTest& t) {
                      // The first press pays 3,000 - 1,000 = 2,000 and makes the skin owned, which
                      // is what brings up the select button for the second.
                      t.Press(t.store->m_toggleCoin, t.Coins(), 3, t.Coins()->m_buttonBuy.Get());
                      t.Press(t.store->m_toggleCoin, t.Coins(), 3, t.Coins()->m_buttonSelect.Get());
                  },
                  2000, {1, 3}, 3, "2000", "1,3", "1"},
        StoreCase{"WatchAdButtonGives500WhateverItShows", 0, -1,
                  [](StoreOperationTest& t) {
                      // Skin 19 is in focus but stays unowned: the video pays coins, 0 + 500 =
                      // 500.
                      t.Press(t.store->m_togglePremium, t.Premium(), 19, t.Premium()->m_buttonAds.Get());
                  },
                  500, {1}, 1, "500", "1", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupStoreTest, CoinPageShowsBuyTryAndPriceThenSelectOnceBought) {
    StartAds();
    MainModel::totalCoin = 2500;
    Open();
    ChooseTab(store->m_toggleCoin);
    TabStoreCoinSkins* page = Coins();
    // The worn skin's cell is focused first, showing the watch-ad button with its amount.
    ASSERT_EQ(page->Selected()->Skin(), 1);
    EXPECT_TRUE(Shown(page->Selected()->m_check));
    EXPECT_FALSE(Shown(page->m_buttonSelect));
    EXPECT_TRUE(Shown(page->m_buttonAds));
    EXPECT_EQ(ButtonText(page->m_buttonAds, "text-coin-ads"), "500");

    page->ItemOnclick(CellOf(page, 8));  // priced 3,000
    EXPECT_TRUE(Shown(page->Selected()->m_check));
    EXPECT_FALSE(Shown(CellOf(page, 1)->m_check));
    EXPECT_TRUE(Shown(page->m_buttonBuy));
    // 2,500 is below 3,000, so the button shows its price but takes no tap.
    EXPECT_FALSE(page->m_buttonBuy->IsInteractable());
    EXPECT_EQ(ButtonText(page->m_buttonBuy, "text-price"), "3,000");
    EXPECT_TRUE(Shown(page->m_buttonTry));
    EXPECT_FALSE(Shown(page->m_buttonAds));

    MainController::UpdateCoin(500);  // a coin grant does not redraw the page
    EXPECT_FALSE(page->m_buttonBuy->IsInteractable());
    // Focusing the cell again redraws the buttons: 2,500 + 500 = 3,000 now just covers the price,
    // and buying leaves 0.
    page->ItemOnclick(CellOf(page, 8));
    ASSERT_TRUE(Tap(page->m_buttonBuy.Get()));
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_TRUE(Shown(page->m_buttonSelect));
    EXPECT_TRUE(Shown(page->m_buttonAds));
    EXPECT_FALSE(Shown(page->m_buttonBuy));
    EXPECT_EQ(store->m_textCoin->GetText(), "0");
}

TEST_F(PopupStoreTest, PremiumPageLeadsWithTheReservedSkinsInReverseOrderTaggedAndUnlocked) {
    Open();
    ChooseTab(store->m_togglePremium);
    const std::vector<int> order = Order(Premium());
    // Skins 38 down to 24 are the 15 reserved ones; the other 8 follow from 14 to 40 in rising
    // order.
    const std::vector<int> expected = {38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24,
                                       14, 19, 20, 21, 22, 23, 39, 40};
    EXPECT_EQ(order, expected);
    auto* reserved = static_cast<StorePremiumSkinItem*>(CellOf(Premium(), 30));
    auto* plain = static_cast<StorePremiumSkinItem*>(CellOf(Premium(), 19));
    EXPECT_TRUE(Shown(reserved->m_tagHot) && Shown(reserved->m_tagSpin));
    EXPECT_FALSE(Shown(plain->m_tagHot) || Shown(plain->m_tagSpin));
    EXPECT_FALSE(Shown(reserved->m_lock) || Shown(plain->m_lock));
    // The first cell created is focused, not the first shown.
    EXPECT_EQ(Premium()->Selected()->Skin(), 14);
    // Nothing was bought in this test, yet Select takes the place of Try and Buy, so 14 counts as
    // unlocked.
    EXPECT_TRUE(Shown(Premium()->m_buttonSelect));
    EXPECT_FALSE(Shown(Premium()->m_buttonTry) || Shown(Premium()->m_buttonBuy));
}

TEST_F(PopupStoreTest, RescueCellLockedBeforeItsLevelThenFreeWithNoticeMarks) {
    MainModel::SaveMapLevel(3);
    Open();
    EXPECT_FALSE(store->HasRescueSkinCanGet());
    EXPECT_FALSE(Shown(store->m_rescueSkinNotice));
    ChooseTab(store->m_toggleRescue);
    auto* cell = static_cast<StoreRescueSkinItem*>(CellOf(Rescue(), 7));
    EXPECT_TRUE(Shown(cell->m_lock));
    EXPECT_EQ(cell->m_textUnlock->GetText(), "UNLOCK AT LEVEL 4");
    EXPECT_TRUE(Shown(&cell->m_textUnlock->GetObject()));
    EXPECT_FALSE(Shown(cell->m_noticeIcon));
    EXPECT_TRUE(Shown(Rescue()->m_buttonTry));
    EXPECT_FALSE(Shown(Rescue()->m_buttonGetFree));

    Close();
    MainModel::SaveMapLevel(4);
    ChooseTab(store->m_togglePackage);
    Open();
    EXPECT_TRUE(store->HasRescueSkinCanGet());
    EXPECT_TRUE(Shown(store->m_rescueSkinNotice) && Shown(store->m_buyRescueNotice));
    ChooseTab(store->m_toggleRescue);
    // The popup was shown again, so the cell is looked up anew instead of relying on the old
    // pointer.
    cell = static_cast<StoreRescueSkinItem*>(CellOf(Rescue(), 7));
    EXPECT_FALSE(Shown(cell->m_lock) || Shown(&cell->m_textUnlock->GetObject()));
    EXPECT_TRUE(Shown(cell->m_noticeIcon));
    EXPECT_TRUE(Shown(Rescue()->m_buttonGetFree));
    EXPECT_FALSE(Shown(Rescue()->m_buttonTry));

    // The price is 0. The open page follows at once, without a new tap or Open: the same cell
    // loses its mark, the tab notice goes, and Select and the ad button appear.
    MainController::BuyCoinSkin(0, 7);  // what a completed get-free video grants
    EXPECT_FALSE(Shown(cell->m_noticeIcon));
    EXPECT_FALSE(Shown(store->m_rescueSkinNotice));
    EXPECT_TRUE(Shown(Rescue()->m_buttonSelect) && Shown(Rescue()->m_buttonAds));
}

TEST_F(PopupStoreTest, OpensOnPackagesWithAClickAndOnTheRescueTabAfterTheHandOver) {
    StartAds();
    Open();
    ChooseTab(store->m_toggleCoin);
    Close();
    Open();
    EXPECT_TRUE(Shown(store->m_tabPackage));
    EXPECT_FALSE(Shown(store->m_tabCoinSkins));
    EXPECT_EQ(store->m_textPackage->GetColor(), store->m_activeColor);
    EXPECT_EQ(store->m_textCoinSkins->GetColor(), store->m_deactiveColor);

    // Opened again with packages already on: nothing changes.
    Close();
    Open();
    EXPECT_TRUE(Shown(store->m_tabPackage));

    // The hand-over of the unlock-skin offer, with the worn skin also on the rescue page.
    MainModel::SaveMapLevel(9);
    MainModel::unlockSkins = {1, 7};
    MainModel::currentSkin = 7;
    // Skin 7 is worn and on the same page, so finding 12 focused shows that the handed-over skin
    // wins over the worn one.
    Rescue()->newUnlockSkinRescue = 12;
    Close();
    // A static one-shot flag: Open uses it up, so the second hand-over has to set it again, while
    // newUnlockSkinRescue keeps its 12.
    PopupStore::m_openRescueSkin = true;
    Open();
    EXPECT_TRUE(Shown(store->m_tabRescueSkin));
    EXPECT_FALSE(PopupStore::m_openRescueSkin);
    EXPECT_EQ(Rescue()->Selected()->Skin(), 12);

    // Again while the rescue toggle is still on: the page is rebuilt and the skin focused anyway.
    Rescue()->ItemOnclick(CellOf(Rescue(), 7));
    Close();
    PopupStore::m_openRescueSkin = true;
    Open();
    EXPECT_FALSE(PopupStore::m_openRescueSkin);
    EXPECT_EQ(Rescue()->Selected()->Skin(), 12);
}

TEST_F(PopupStoreTest, PackagesButtonsShow500AndACompletedVideoRainsCoinsIntoTheLabel) {
    StartAds();
    Open();
    auto* packages = store->m_tabPackage->GetComponent<TabStorePackages>();
    ASSERT_EQ(packages->m_buttons.size(), 3u);
    for (auto& button : packages->m_buttons)
        EXPECT_EQ(button->GetObject().FindChild("text-coin-ads")->GetComponent<engine::Label>()->GetText(), "500");
    ASSERT_TRUE(Tap(packages->m_buttons[1].Get()));
    Frames(VIDEO_FRAMES);
    // The wallet has the coins while the fly-in still shows; the label is checked 90 frames later,
    // once the bonus object is hidden again.
    EXPECT_EQ(MainModel::totalCoin, 500);
    RewardFlyIn* flyIn = root->GetComponent<RewardFlyIn>();
    EXPECT_TRUE(Shown(flyIn->m_bonusCoin));
    EXPECT_EQ(flyIn->m_bonusCoin->FindChild("text-coin-value")->GetComponent<engine::Label>()->GetText(), "+500");
    Frames(90);
    EXPECT_EQ(store->m_textCoin->GetText(), "500");
    EXPECT_FALSE(Shown(flyIn->m_bonusCoin));
}

TEST_F(PopupStoreTest, AnEmptyCatalogueListGivesNoCellsAndLeavesTheButtons) {
    // The three lists are present but empty: no cell exists to focus, so Selected is null and no
    // rescue skin can be claimed.
    MainModel::storeConfig = R"({"premium_skins": [], "coin_skins": [], "rescue_skins": []})";
    Open();
    ChooseTab(store->m_toggleRescue);
    EXPECT_TRUE(Rescue()->Cells().empty());
    EXPECT_EQ(Rescue()->Selected(), nullptr);
    EXPECT_FALSE(store->HasRescueSkinCanGet());
}

}  // namespace
}  // namespace velspan::testing

namespace velspan::testing {
namespace {

TEST_F(PopupStoreTest, PreviewBallsCheerAfterTwoSecondsOfIdleThenIdleAgain) {
    Open();
    ChooseTab(store->m_toggleCoin);
    // This reference is used across Close and Open, so it needs the skeleton state to outlive a
    // hidden page.
    engine::SkeletonState& red = Coins()->m_skeletonRed->GetState();
    EXPECT_EQ(red.GetCurrentAnimationName(), "idle");
    // 2 * 60 frames are 2 s. The name of the cheer is left open: anything but idle passes.
    Frames(2 * 60);
    const std::string cheer(red.GetCurrentAnimationName());
    EXPECT_NE(cheer, "idle");
    Frames(2 * 60);  // every cheer lasts under 2 s
    EXPECT_EQ(red.GetCurrentAnimationName(), "idle");
    // Hidden during the wait and shown again: it still cheers 2 s later.
    Close();
    Open();
    ChooseTab(store->m_toggleCoin);
    Frames(2 * 60);
    EXPECT_NE(red.GetCurrentAnimationName(), "idle");
}

}  // namespace
}  // namespace velspan::testing
