/*
 * Brings up reward popups and the skin carousel headless, works their controls, and checks pixels
 * and component state. Where a test depends on static MainModel fields or stored preferences, it
 * sets them before the popup is built. It then steps frames and saves pictures along the way.
 * Clicks are raised on the button events or made by calling handlers directly, so no pointer input
 * takes part. The frame counts between steps belong to the checks: a longer or shorter animation
 * can fail a test with no change in layout.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "PopupsVisualFixture.hpp"
#include "app/ComponentRegistration.hpp"
#include "core/GameAssetManager.hpp"
#include "core/MainModel.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/random/Random.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/time/Clock.hpp"
#include "menu/ChangeSkinUI.hpp"
#include "rewards/LuckySpinProcess.hpp"
#include "rewards/PopupLuckySpin.hpp"
#include "rewards/PopupShopSpecial.hpp"
#include "rewards/PopupTreasure.hpp"

namespace velspan::test {
namespace {

namespace fs = std::filesystem;

// The wheel, its spin chests, the treasure, the special shop and the skin carousel as shipped,
// over the menu's sky, drawn headless, saved (test folder and /tmp) and checked at a few points.
class RewardPopupsVisual : public PopupsVisualFixture {
protected:
    RewardPopupsVisual() : PopupsVisualFixture("rewards-visual") {}

    // Declared before the scope built from it: members are constructed in this order and destroyed
    // in reverse, so the generator outlives its scope.
    engine::Random m_random{11};
    engine::RandomScope m_randomScope{m_random};
};

TEST_F(RewardPopupsVisual, WheelSpinsLandsAndOpensAChest) {
    MainModel::spinQuatity = 2;
    // Nine spins are stored, so the single spin below brings the count to 10, exactly the second
    // chest's condition.
    m_prefs->SetInt("process-spin-time", 9);
    m_prefs->SetString("spin-process-last-day", "2026-01-01");
    Object* root = BuildPopup("popup-lucky-spin");
    ASSERT_NE(root, nullptr);
    auto* wheel = root->GetComponent<PopupLuckySpin>();
    root->SetActive(true);
    Frames(30);
    Save("lucky-wheel.png");
    EXPECT_TRUE(Dark(AtCanvas({-630, -350}))) << "the sky is dimmed behind the popup";
    EXPECT_TRUE(Green(At(&wheel->m_buttonSpin->GetObject(), 0.15f, 0.5f)));
    wheel->m_buttonSpin->onClick.Raise();
    // The wheel must still turn 150 frames after the click and have stopped by frame 390 (150 +
    // 240).
    Frames(150);
    Save("lucky-wheel-turning.png");
    EXPECT_TRUE(wheel->IsSpinning());
    Frames(240);
    EXPECT_FALSE(wheel->IsSpinning());
    Frames(30);
    Save("lucky-wheel-result.png");
    EXPECT_TRUE(Shown(wheel->m_result.Get()));
    wheel->m_buttonNoThank->onClick.Raise();
    wheel->m_buttonGot->onClick.Raise();
    Frames(10);
    // Ten spins today: the second chest (condition 10) is ready; tap it and let "open" play.
    auto* process = root->GetComponentInChildren<LuckySpinProcess>(true);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->m_spinTime, 10);
    SpinChest* chest = process->m_chests[1].Get();
    EXPECT_TRUE(chest->IsEnough());
    Save("spin-chests-ready.png");
    chest->OnChestClick();
    Frames(90);
    EXPECT_TRUE(process->PanelShown());
    Save("spin-chest-reward.png");
}

TEST_F(RewardPopupsVisual, TreasureWithGiftsOpened) {
    MainModel::keyQuantity = 3;
    Object* root = BuildPopup("popup-treasure");
    ASSERT_NE(root, nullptr);
    auto* treasure = root->GetComponent<PopupTreasure>();
    root->SetActive(true);
    Frames(30);
    Save("treasure.png");
    treasure->ItemOnclick(treasure->m_objectItems[0].Get());
    treasure->ItemOnclick(treasure->m_objectItems[4].Get());
    Frames(20);
    Save("treasure-opening.png");
    // The third item is opened 20 frames after the first two, so the picture saved in between
    // shows just those two under way.
    treasure->ItemOnclick(treasure->m_objectItems[8].Get());
    Frames(90);
    Save("treasure-opened.png");
    EXPECT_TRUE(Shown(&treasure->m_buttonGet->GetObject()));
    EXPECT_TRUE(Shown(&treasure->m_buttonBack->GetObject()));
}

TEST_F(RewardPopupsVisual, SpecialShopOffers) {
    Object* root = BuildPopup("popup-shop-special");
    ASSERT_NE(root, nullptr);
    root->SetActive(true);
    Frames(30);
    Save("special-shop.png");
    auto* shop = root->GetComponent<PopupShopSpecial>();
    EXPECT_EQ(shop->m_textTotalCoin->GetText(), "2,500");
    // The price is compared without a thousands separator, unlike the coin total above: a price of
    // 1500 has to read "1500", not "1,500".
    EXPECT_EQ(shop->m_priceItem3->GetText(), std::to_string(shop->m_heartPrice));
}

TEST_F(RewardPopupsVisual, CarouselOnALockedSkin) {
    MainModel::unlockSkins = {1};
    MainModel::trySkinTime = 2;
    Object* root = BuildPopup("skin-carousel");
    ASSERT_NE(root, nullptr);
    Frames(5);
    auto* carousel = root->GetComponent<ChangeSkinUI>();
    carousel->LeftOnclick();
    Frames(10);
    Save("skin-carousel.png", 12000);
    // The last position is an unlocked skin or a locked one with its trial offer.
    TrySkinPanel* shown = nullptr;
    // If several panels are shown, the last in this list is taken; if none is, the pointer stays
    // null and the assert below stops the test before it is used.
    for (TrySkinPanel* p : std::initializer_list<TrySkinPanel*>{carousel->m_coin.Get(), carousel->m_premium.Get(), carousel->m_rescue.Get()})
        if (Shown(&p->GetObject())) shown = p;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(Shown(&shown->m_buttonTry->GetObject()) || Shown(&shown->m_buttonSelect->GetObject()));
}

}  // namespace
}  // namespace velspan::test
