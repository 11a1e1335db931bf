/*
 * Checks the skin carousel on two levels. The table test hands small catalogues to
 * SkinCarousel::Build and compares slot order, start index and wrap-around. The UI tests activate
 * the built object, tap its arrows and buttons, and read back the visible panel, the worn skin and
 * the previews sent through trySkinUIEvent. They work on the static members of MainModel, which
 * SetUp fills before the object is activated.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneFile.hpp"
#include "menu/ChangeSkinUI.hpp"
#include "menu/PopupFixture.hpp"
#include "menu/SkinCarousel.hpp"

namespace velspan::testing {
namespace {

StoreConfig Catalogue(std::vector<int> premium, std::vector<int> coin, std::vector<int> rescue) {
    StoreConfig c;
    for (int s : premium) c.premium_skins.push_back({s, s, 0, false});
    for (int s : coin) c.coin_skins.push_back({s, 100 * s, s, 0});
    for (int s : rescue) c.rescue_skins.push_back({s, s, 3, 0});
    return c;
}
std::vector<int> Skins(const SkinCarousel& c) {
    std::vector<int> out;
    for (const auto& e : c.entries) out.push_back(e ? e->skin : -1);  // -1: the empty slot
    return out;
}

TEST(SkinCarouselOrderTest, Table) {
    struct Row {
        const char* what;
        StoreConfig config;
        std::vector<int> unlocked;
        int worn;
        // Locked skins come first, then the slot of the worn one, then the other owned ones, with
        // premium before coin before rescue inside a group. In the first row 2 and 4 are locked, 3
        // is worn, 1 and 5 are owned: {2, 4, 3, 1, 5}.
        std::vector<int> order;
        // The worn skin's slot, or 0 when no list holds that skin: for {2, -1, 1} the start is 0,
        // not the empty slot at 1.
        int index;
    };
    // Premium A=1 unlocked, coin B=2 locked, coin C=3 worn, rescue D=4 locked, rescue E=5 unlocked.
    const Row rows[] = {
        {"the example", Catalogue({1}, {2, 3}, {4, 5}), {1, 3, 5}, 3, {2, 4, 3, 1, 5}, 2},
        {"worn skin in two lists: the later kept", Catalogue({3}, {2}, {3}), {3}, 3, {2, 3}, 1},
        {"worn skin in no list: an empty slot", Catalogue({1}, {2}, {}), {1}, 9, {2, -1, 1}, 0},
        {"empty catalogue", Catalogue({}, {}, {}), {}, 1, {-1}, 0},
        {"premium not owned sits with the locked", Catalogue({6}, {7}, {}), {7}, 0, {6, -1, 7}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const SkinCarousel c = SkinCarousel::Build(row.config, row.unlocked, row.worn);
        EXPECT_EQ(Skins(c), row.order);
        EXPECT_EQ(c.index, row.index);
    }
    const SkinCarousel twice = SkinCarousel::Build(Catalogue({3}, {2}, {3}), {3}, 3);
    // The id is 3 in both lists, so the kind is what tells which of the two entries was kept.
    EXPECT_EQ(twice.entries[1]->kind, CarouselEntry::Kind::Rescue);
    const SkinCarousel c = SkinCarousel::Build(Catalogue({1}, {2, 3}, {4, 5}), {1, 3, 5}, 3);
    // Five slots, 0 to 4, joined at the ends.
    EXPECT_EQ(c.Left(0), 4);
    EXPECT_EQ(c.Right(4), 0);
    EXPECT_EQ(c.Right(1), 2);
}

class ChangeSkinUITest : public PopupFixture {
public:
    void SetUp() override {
        PopupFixture::SetUp();
        root = Build("skin-carousel");
        ASSERT_NE(root, nullptr);
        MainModel::unlockSkins = {1, 2};
        MainModel::currentSkin = 1;
        MainModel::trySkinTime = 2;
        // Registered before the object is activated, so that the preview sent on opening is
        // recorded too.
        m_listen.Add(MainController::trySkinUIEvent, this, 0, [this](int s) { previews.push_back(s); });
        root->SetActive(true);
        Frames(2);
        ui = root->GetComponent<ChangeSkinUI>();
    }
    // Steps right until the carousel shows @p skin.
    void GoTo(int skin) {
        // One lap at most: a skin that is missing ends in the failure below instead of an endless
        // walk.
        for (size_t i = 0; i < ui->m_skins.size(); ++i) {
            const auto& e = ui->m_skins[static_cast<size_t>(ui->m_index)];
            if (e && e->skin == skin) return;
            ASSERT_TRUE(Tap(ui->m_buttonRight.Get()));
        }
        FAIL() << "skin " << skin << " not in the carousel";
    }
    TrySkinPanel* Panel() {
        // Null means that no panel is showing, which is the expected state on an empty slot.
        for (TrySkinPanel* p : std::initializer_list<TrySkinPanel*>{ui->m_premium.Get(), ui->m_coin.Get(), ui->m_rescue.Get()})
            if (Shown(&p->GetObject())) return p;
        return nullptr;
    }
    engine::Object* root = nullptr;
    ChangeSkinUI* ui = nullptr;
    std::vector<int> previews;
    engine::Subscriptions m_listen;
};

TEST_F(ChangeSkinUITest, StartsOnTheWornSkinWithNoActionButton) {
    TrySkinPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Skin(), 1);
    EXPECT_FALSE(Shown(panel->m_buttonSelect) || Shown(panel->m_buttonTry));
    EXPECT_EQ(previews, std::vector<int>{1});
}

TEST_F(ChangeSkinUITest, PanelsOfferSelectTryAndPremiumSelect) {
    GoTo(2);  // a coin skin owned, not worn
    EXPECT_TRUE(Shown(Panel()->m_buttonSelect));
    EXPECT_FALSE(Shown(Panel()->m_buttonTry));
    EXPECT_EQ(ui->m_coin->m_textPrice->GetText(), "500");
    GoTo(3);  // a coin skin not owned
    EXPECT_TRUE(Shown(Panel()->m_buttonTry));
    EXPECT_FALSE(Shown(Panel()->m_buttonSelect));
    GoTo(14);  // premium, not in the owned list: select all the same
    EXPECT_EQ(Panel(), ui->m_premium.Get());
    EXPECT_TRUE(Shown(Panel()->m_buttonSelect));
    EXPECT_FALSE(Shown(Panel()->m_buttonTry));
    // No trial length yet (remote values not in): no try offered.
    MainModel::trySkinTime = 0;
    GoTo(7);
    EXPECT_FALSE(Shown(Panel()->m_buttonTry));
}

TEST_F(ChangeSkinUITest, SelectAndTryEndOnTheNewSkin) {
    GoTo(2);
    // Drops what the steps to skin 2 sent, so the list compared below holds the preview caused by
    // the tap alone.
    previews.clear();
    ASSERT_TRUE(Tap(Panel()->m_buttonSelect.Get()));
    EXPECT_EQ(MainModel::currentSkin, 2);
    // Wearing another skin reorders the slots, because the worn one sits between locked and owned,
    // so the index has to follow the skin to its new place.
    EXPECT_EQ(ui->m_skins[static_cast<size_t>(ui->m_index)]->skin, 2);
    EXPECT_FALSE(Shown(Panel()->m_buttonSelect) || Shown(Panel()->m_buttonTry));
    EXPECT_EQ(previews, std::vector<int>{2});
    StartAds("rewarded");
    Frames(2);
    GoTo(3);
    previews.clear();
    ASSERT_TRUE(Tap(Panel()->m_buttonTry.Get()));
    Frames(VIDEO_FRAMES);
    EXPECT_EQ(MainModel::currentSkin, 3);
    EXPECT_EQ(Panel()->Skin(), 3);
    EXPECT_FALSE(Shown(Panel()->m_buttonTry));
    EXPECT_EQ(previews, std::vector<int>{3});
    // A skin bought in the store: back to the worn skin.
    GoTo(4);
    MainController::BuyCoinSkin(0, 5);
    // The carousel stood on 4 before the purchase, so finding 3 here shows that it moved back.
    EXPECT_EQ(ui->m_skins[static_cast<size_t>(ui->m_index)]->skin, 3);
}

TEST_F(ChangeSkinUITest, EmptySlotShowsNothing) {
    MainModel::storeConfig = "{}";
    ui->UpdateSkins();
    ui->ChangeSkin();
    previews.clear();
    ASSERT_TRUE(Tap(ui->m_buttonRight.Get()));
    // With an empty catalogue the one slot is the empty one, so both arrows lead back to it.
    ASSERT_TRUE(Tap(ui->m_buttonLeft.Get()));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(previews.empty());
}

}  // namespace
}  // namespace velspan::testing
