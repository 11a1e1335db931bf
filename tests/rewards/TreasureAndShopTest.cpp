/*
 * Covers the treasure popup with its nine gifts, the special shop, and the draw arithmetic under
 * both. The pure functions are checked with fixed numbers first and then with seeded draws. The
 * popup tests show a built popup, tap its buttons and compare the wallet held in MainModel. Gifts
 * and offers are drawn when a popup is shown, so seeds and owned skins that should affect a draw
 * must be set before that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "menu/PopupFixture.hpp"
#include "rewards/PopupShopSpecial.hpp"
#include "rewards/PopupTreasure.hpp"
#include "rewards/PopupTreasureItem.hpp"
#include "rewards/RandomSkin.hpp"
#include "rewards/TreasureDraw.hpp"

namespace velspan::testing {
namespace {

TEST(TreasureDrawTest, AmountsFromTheDrawnNumbers) {
    struct Row {
        // A function pointer in each row lets one table check the three conversions, which all
        // round a draw down to a full hundred: 499 gives 400 and 1999 gives 1900.
        int (*fn)(int);
        int draw, expected;
    };
    const Row rows[] = {{TreasureDraw::CoinsFromDraw, 100, 100},      {TreasureDraw::CoinsFromDraw, 199, 100},
                        {TreasureDraw::CoinsFromDraw, 200, 200},      {TreasureDraw::CoinsFromDraw, 499, 400},
                        {TreasureDraw::CoinsFromDraw, 500, 500},      {TreasureDraw::ShopCoinsFromDraw, 500, 500},
                        {TreasureDraw::ShopCoinsFromDraw, 599, 500},  {TreasureDraw::ShopCoinsFromDraw, 1999, 1900},
                        {TreasureDraw::HeartPriceFromDraw, 1000, 1000}, {TreasureDraw::HeartPriceFromDraw, 1999, 1900}};
    for (const Row& row : rows) EXPECT_EQ(row.fn(row.draw), row.expected) << row.draw;
    // Over the whole coin range, 500 comes from exactly one draw in 401.
    int fives = 0;
    // The draws include both ends, 100 to 500, which makes 401. Each of 100, 200, 300 and 400 is
    // fed by a hundred draws, while 500 is fed by the draw 500 alone.
    for (int d = 100; d <= 500; ++d) fives += TreasureDraw::CoinsFromDraw(d) == 500;
    EXPECT_EQ(fives, 1);
    // Nine gifts come out: a single 1 in front, then the two arguments, then six times 3.
    EXPECT_EQ(TreasureDraw::FreshGifts(2, 3), (std::vector<int>{1, 2, 3, 3, 3, 3, 3, 3, 3}));
}

TEST(TreasureDrawTest, SeededDrawsStayInTheirRanges) {
    engine::Random random(3);
    engine::RandomScope scope(random);
    std::set<int> shop, price;
    for (int i = 0; i < 2000; ++i) {
        shop.insert(TreasureDraw::DrawShopCoins());
        price.insert(TreasureDraw::DrawHeartPrice());
        const int coins = TreasureDraw::DrawCoins();
        ASSERT_TRUE(coins >= 100 && coins <= 500 && coins % 100 == 0);
        // Index 0 is where a fresh list holds its 1, and it must not come out of a first draw.
        ASSERT_TRUE(TreasureDraw::DrawIndex(0, 9) >= 1);
    }
    // 500 to 1900 in steps of 100 gives 15 amounts, and 1000 to 1900 gives 10 prices. With 2000
    // draws every one of them turns up, so the sizes and the ends together prove the full ranges.
    EXPECT_EQ(shop.size(), 15u);
    EXPECT_EQ(*shop.begin(), 500);
    EXPECT_EQ(*shop.rbegin(), 1900);
    EXPECT_EQ(price.size(), 10u);
    EXPECT_EQ(*price.begin(), 1000);
    EXPECT_EQ(*price.rbegin(), 1900);
}

class TreasureTest : public PopupFixture {
public:
    void SetUp() override {
        PopupFixture::SetUp();
        root = Build("popup-treasure");
        ASSERT_NE(root, nullptr);
        treasure = root->GetComponent<PopupTreasure>();
    }
    void Show() {
        root->SetActive(true);
        Frames(3);
    }
    engine::Object* Gift(int i) { return treasure->m_objectItems[static_cast<size_t>(i)].Get(); }
    // The keys share a row object, so the parent of the first key image stands for all of them.
    bool KeyRowShown() { return Shown(treasure->m_imageKeys[0]->GetObject().GetParent()); }
    engine::Object* root = nullptr;
    PopupTreasure* treasure = nullptr;
};

TEST_F(TreasureTest, SkinNeverInTheFirstThreeAndAlwaysByTheNinth) {
    for (uint64_t seed = 1; seed <= 15; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding comes before Show, because showing the popup draws the gifts; each pass thus
        // tests a different set.
        m_random.Seed(seed);
        // Each opening costs a key, so nine keys open all nine gifts.
        MainModel::keyQuantity = 9;
        MainModel::unlockSkins.clear();
        Show();
        const int hearts = static_cast<int>(std::count(treasure->m_gifts.begin(), treasure->m_gifts.end(), 2));
        EXPECT_LE(hearts, 2);
        // Read after Show, so that only skins granted by opening gifts are counted.
        const size_t before = MainModel::unlockSkins.size();
        for (int i = 0; i < 9; ++i) {
            ASSERT_TRUE(Tap(Gift(i)->GetComponent<engine::Button>()));
            // The passes 0 to 2 are the first three openings, and none of them may add a skin.
            // After the ninth exactly one has been added.
            if (i < 3) {
                EXPECT_EQ(MainModel::unlockSkins.size(), before) << "opening " << i + 1;
            }
        }
        EXPECT_EQ(MainModel::unlockSkins.size(), before + 1);
        EXPECT_EQ(MainModel::keyQuantity, 0);
        EXPECT_TRUE(treasure->m_gifts.empty());
        // Hiding lets the next pass show the popup anew and get nine fresh gifts.
        root->SetActive(false);
    }
}

TEST_F(TreasureTest, KeysCloseAndGetKeys) {
    StartAds("rewarded");
    Frames(2);
    MainModel::keyQuantity = 3;
    Show();
    EXPECT_FALSE(Shown(treasure->m_buttonBack)) << "keys held, gifts left";
    EXPECT_FALSE(Shown(treasure->m_buttonGet));
    EXPECT_TRUE(KeyRowShown());
    // Three taps use up the three keys with six gifts left, which is when both the back and the
    // get button appear.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(Gift(i)->GetComponent<engine::Button>()));
    EXPECT_FALSE(Gift(0)->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_TRUE(Shown(treasure->m_buttonBack));
    EXPECT_TRUE(Shown(treasure->m_buttonGet));
    EXPECT_FALSE(KeyRowShown());
    // A tap without a key opens nothing.
    const int coins = MainModel::totalCoin;
    // Calls the handler directly on a gift that is still covered, so the missing key is the one
    // thing that can refuse it.
    treasure->ItemOnclick(Gift(3));
    EXPECT_EQ(treasure->m_openTime, 3);
    EXPECT_EQ(MainModel::totalCoin, coins);
    ASSERT_TRUE(Tap(treasure->m_buttonGet.Get()));
    Frames(VIDEO_FRAMES);
    // A paid video refills three keys, and with keys in hand and gifts left both buttons go away
    // again.
    EXPECT_EQ(MainModel::keyQuantity, 3);
    EXPECT_FALSE(Shown(treasure->m_buttonBack));
    EXPECT_FALSE(Shown(treasure->m_buttonGet));
    // Shown again: every gift covered and taking taps again.
    root->SetActive(false);
    Show();
    EXPECT_TRUE(Gift(0)->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_EQ(treasure->m_gifts.size(), 9u);
}

TEST_F(TreasureTest, GiftUncoversWhenTheCoverHasOpened) {
    MainModel::keyQuantity = 1;
    Show();
    Frames(200);  // "idle" loops never uncover a gift
    auto* item = Gift(0)->GetComponent<PopupTreasureItem>();
    EXPECT_FALSE(Shown(item->m_gift));
    ASSERT_TRUE(Tap(Gift(0)->GetComponent<engine::Button>()));
    // The tap only starts the cover's opening; the gift shows when that animation ends, within the
    // next 60 frames, and the cover is then hidden.
    EXPECT_FALSE(Shown(item->m_gift));
    Frames(60);
    EXPECT_TRUE(item->IsOpen());
    EXPECT_TRUE(Shown(item->m_gift));
    EXPECT_FALSE(Shown(&item->m_cover->GetObject()));
}

TEST_F(TreasureTest, SkinFilterAndAllOwned) {
    Show();
    // The treasure draws from outside the reserved range, the opposite of the skin chest of the
    // spin bar.
    EXPECT_TRUE(treasure->m_skin < RandomSkin::FIRST_RESERVED || treasure->m_skin > RandomSkin::LAST_RESERVED);
    // Owning ids 1 to 40 leaves no skin to draw, and the result is then 14 instead of nothing.
    for (int id = 1; id <= 40; ++id) MainModel::unlockSkins.push_back(id);
    EXPECT_EQ(treasure->GetRandomSkin(), 14);
}

class ShopTest : public PopupFixture {
public:
    void SetUp() override {
        PopupFixture::SetUp();
        root = Build("popup-shop-special");
        ASSERT_NE(root, nullptr);
        shop = root->GetComponent<PopupShopSpecial>();
    }
    engine::Object* root = nullptr;
    PopupShopSpecial* shop = nullptr;
};

TEST_F(ShopTest, PricesFromTheDrawsAndAHeartBoughtAtExactlyItsPrice) {
    root->SetActive(true);
    Frames(2);
    EXPECT_EQ(shop->m_coin % 100, 0);
    EXPECT_TRUE(shop->m_coin >= 500 && shop->m_coin <= 1900);
    EXPECT_TRUE(shop->m_heartPrice >= 1000 && shop->m_heartPrice <= 1900);
    EXPECT_EQ(shop->m_textItem2->GetText(), "+" + std::to_string(shop->m_coin));
    EXPECT_EQ(shop->m_priceItem3->GetText(), std::to_string(shop->m_heartPrice));
    // UpdateCoin takes a change and not a total, so the difference brings the wallet to exactly
    // the price: with 300 coins and a price of 1200 it adds 900.
    MainController::UpdateCoin(shop->m_heartPrice - MainModel::totalCoin);
    const int hearts = MainModel::totalHeart;
    ASSERT_TRUE(Tap(shop->m_buttonItem3.Get()));
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_EQ(MainModel::totalHeart, hearts + 1);
    EXPECT_FALSE(shop->m_buttonItem3->IsInteractable());
    // The button is already off, so the handler is called directly to show that it checks the
    // price itself.
    shop->Item3Onclick();  // below the price: nothing
    EXPECT_EQ(MainModel::totalHeart, hearts + 1);
}

TEST_F(ShopTest, VideoOffersTurnOffOnlyOncePaid) {
    StartAds("closed-without-reward");
    Frames(2);
    root->SetActive(true);
    Frames(2);
    ASSERT_TRUE(Tap(shop->m_buttonItem2.Get()));
    Frames(VIDEO_FRAMES);
    // The offer may be used up only by a paid video, so after an unpaid one the button must still
    // take a tap.
    EXPECT_TRUE(shop->m_buttonItem2->IsInteractable());
}

TEST_F(ShopTest, PaidVideosGrantSkinAndCoins) {
    StartAds("rewarded");
    Frames(2);
    MainModel::totalCoin = 0;
    root->SetActive(true);
    Frames(2);
    // Both offers are copied before the videos, so the checks do not depend on what a purchase
    // does to these fields.
    const int coins = shop->m_coin, skin = shop->m_skin;
    ASSERT_TRUE(Tap(shop->m_buttonItem2.Get()));
    Frames(VIDEO_FRAMES);
    // The wallet started at 0, so the total is the offered amount itself.
    EXPECT_EQ(MainModel::totalCoin, coins);
    EXPECT_FALSE(shop->m_buttonItem2->IsInteractable());
    ASSERT_TRUE(Tap(shop->m_buttonItem1.Get()));
    Frames(VIDEO_FRAMES);
    EXPECT_NE(std::find(MainModel::unlockSkins.begin(), MainModel::unlockSkins.end(), skin), MainModel::unlockSkins.end());
    EXPECT_FALSE(shop->m_buttonItem1->IsInteractable());
    for (int id = 1; id <= 40; ++id) MainModel::unlockSkins.push_back(id);
    EXPECT_EQ(shop->GetRandomSkin(), 14);
}

}  // namespace
}  // namespace velspan::testing
