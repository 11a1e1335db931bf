#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "PopupsVisualFixture.hpp"
#include "app/ComponentRegistration.hpp"
#include "core/GameAssetManager.hpp"
#include "core/MainModel.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"
#include "menu/PopupStore.hpp"
#include "menu/TabStoreSkins.hpp"
#include "rewards/PopupDailyReward.hpp"

namespace velspan::test {
namespace {

namespace fs = std::filesystem;

// The shipped store and daily-gift popups over the stand-in menu's sky, drawn headless, saved as
// pictures (in the test folder and /tmp) and checked at a few points that name what is there.
class MenuPopupsVisual : public PopupsVisualFixture {
protected:
    MenuPopupsVisual() : PopupsVisualFixture("popups-visual") {}
    void SetUpSave() override { MainModel::SaveMapLevel(4); }

    static bool Orange(const Color& c) { return c.r > 0.8f && c.g > 0.3f && c.g < 0.8f && c.b < 0.35f; }
};

// Every text of the rate-us popup, the thank-you line included, stays inside its own box.
TEST_F(MenuPopupsVisual, RateUsTextsFitTheirBoxes) {
    engine::Object* popup = BuildPopup("popup-rate-us");
    ASSERT_TRUE(popup);
    int labels = 0;
    auto visit = [&](auto& self, engine::Object& o) -> void {
        if (auto* label = o.GetComponent<engine::Label>(); label && !label->GetText().empty()) {
            ++labels;
            const engine::RectF rect = o.GetComponent<engine::RectTransform>()->GetRect();
            const float size = label->FittedSize(m_device->GetPainter(), rect);
            const float width = m_device->GetPainter().MeasureRichText(label->GetText(), label->StyleAt(size)).width;
            EXPECT_LE(width, rect.w + 1) << o.GetName() << ": \"" << label->GetText() << '"';
        }
        for (auto& child : o.Children()) self(self, *child);
    };
    visit(visit, *popup);
    EXPECT_GT(labels, 2);
}

TEST_F(MenuPopupsVisual, StoreOnEachTab) {
    Object* root = BuildPopup("popup-store");
    ASSERT_NE(root, nullptr);
    auto* store = root->GetComponent<PopupStore>();
    store->Init(MainModel::storeConfig);
    root->SetActive(true);
    Frames(30);
    Save("store-packages.png");
    EXPECT_TRUE(Dark(AtCanvas({-630, -350}))) << "the sky is dimmed behind the popup";
    EXPECT_TRUE(Orange(At(root->Find("panel/header"), 0.5f, 0.15f)));
    EXPECT_TRUE(Orange(At(&store->m_togglePackage->GetObject(), 0.5f, 0.15f))) << "the shown tab is lit";
    EXPECT_FALSE(Orange(At(&store->m_toggleCoin->GetObject(), 0.5f, 0.15f)));
    EXPECT_TRUE(Orange(At(root->Find("panel/page-packages/package-1/watch"), 0.8f, 0.2f)));

    struct Tab {
        engine::Toggle* toggle;
        engine::Object* page;
        const char* shot;
    };
    const Tab tabs[] = {{store->m_togglePremium.Get(), store->m_tabPremiumSkins.Get(), "store-premium.png"},
                        {store->m_toggleCoin.Get(), store->m_tabCoinSkins.Get(), "store-coins.png"},
                        {store->m_toggleRescue.Get(), store->m_tabRescueSkin.Get(), "store-rescue.png"}};
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.shot);
        tab.toggle->SetIsOn(true);
        Frames(20);
        Save(tab.shot);
        EXPECT_TRUE(Orange(At(&tab.toggle->GetObject(), 0.5f, 0.15f)));
        EXPECT_FALSE(Orange(At(&store->m_togglePackage->GetObject(), 0.5f, 0.15f)));
        auto* page = tab.page->GetComponent<TabStoreSkinPage>();
        // The large preview balls wear the focused skin: a red and a blue ball.
        const Color red = At(&page->m_skeletonRed->GetObject(), 0.5f, 0.3f);
        const Color blue = At(&page->m_skeletonBlue->GetObject(), 0.5f, 0.3f);
        EXPECT_GT(red.r, red.b + 0.2f) << red.r << " " << red.g << " " << red.b;
        EXPECT_GT(blue.b, blue.r + 0.2f) << blue.r << " " << blue.g << " " << blue.b;
    }
    // Rescue page at stored level 4: skin 7 is free (no lock), skin 12 (level 9) locked.
    auto* rescue = store->m_tabRescueSkin->GetComponent<TabStoreRescueSkins>();
    auto cells = rescue->Cells();
    ASSERT_GE(cells.size(), 2u);
    EXPECT_TRUE(Green(At(&rescue->m_buttonGetFree->GetObject(), 0.9f, 0.5f)));
    auto* locked = static_cast<StoreRescueSkinItem*>(cells[1]);
    const Color padlock = At(locked->m_lock->Find("padlock/body"), 0.2f, 0.5f);
    EXPECT_GT(padlock.r, 0.8f);
    EXPECT_LT(padlock.b, 0.4f);
    // The focused cell's green frame.
    EXPECT_TRUE(Green(At(cells[0]->m_check.Get(), 0.015f, 0.5f)));
}

TEST_F(MenuPopupsVisual, DailyGiftWithDayOneOnOffer) {
    Object* root = BuildPopup("popup-daily-reward");
    ASSERT_NE(root, nullptr);
    auto* popup = root->GetComponent<PopupDailyReward>();
    root->SetActive(true);
    Frames(30);
    Save("daily-gift.png");
    EXPECT_TRUE(Dark(AtCanvas({-630, -350})));
    EXPECT_TRUE(Green(At(&popup->m_buttonClaim->GetObject(), 0.1f, 0.5f)));
    EXPECT_TRUE(Orange(At(&popup->m_buttonClaimX2->GetObject(), 0.9f, 0.5f)));
    // Day 2 shows the avatar of skin 2 (a frog: green), day 7 the pair in skin 14.
    engine::Object* day2 = popup->m_days[1]->FindChild("icon");
    ASSERT_NE(day2->GetComponent<engine::Image>()->GetTexture(), nullptr);
    EXPECT_TRUE(Shown(popup->m_days[6]->Find("icon/daily_team14")));

    // Taken: the countdown and the skip button replace the claim buttons; the coins count up.
    popup->ClaimOnclick();
    Frames(100);
    Save("daily-gift-taken.png");
    EXPECT_TRUE(Dark(At(popup->m_timer.Get(), 0.1f, 0.5f)));
    EXPECT_EQ(popup->m_timer->GetChild(0)->GetComponent<engine::Label>()->GetText(), "11:59:59");
    EXPECT_EQ(root->GetComponent<RewardFlyIn>()->m_textCoin->GetText(), "3,500");
}

}  // namespace
}  // namespace velspan::test
