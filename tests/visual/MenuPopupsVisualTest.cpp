#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "VisualSceneFixture.hpp"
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
class MenuPopupsVisual : public VisualSceneFixture {
protected:
    void SetUp() override {
        VisualSceneFixture::SetUp();
        m_dir = fs::temp_directory_path() / ("velspan-popups-visual-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_prefs = std::make_unique<engine::PreferenceStore>(m_dir / "prefs.json");
        MainModel::Reset();
        m_model = std::make_unique<MainModelPrefsScope>(*m_prefs);
        MainModel::LoadConfig(ReadSourceFile("assets/catalogues/store.json"), ReadSourceFile("assets/catalogues/skins.json"));
        MainModel::totalCoin = 2500;
        MainModel::totalHeart = 3;
        MainModel::SaveMapLevel(4);
        RegisterAllComponents(m_runtime.Registry());
        GameAssetManager::SetDecryptOnWorker(false);
        GameAssetManager::SetTextureMaker([this](const std::vector<std::uint8_t>& png) {
            return std::shared_ptr<const engine::Texture>(engine::Texture::FromPng(*m_device, png));
        });
        m_runtime.CreateObject("GameAssetManager")->AddComponent<GameAssetManager>();
        m_canvas = MakeCanvas("Canvas", 0);
        Look(Stretched("sky", m_canvas), engine::SpriteShape::Box, Hex("#8FDCFF"), Hex("#3D8EEB"));
    }
    void TearDown() override {
        GameAssetManager::SetTextureMaker({});
        GameAssetManager::SetDecryptOnWorker(true);
        m_model.reset();
        MainModel::Reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    engine::Object* BuildPopup(const std::string& name) {
        std::vector<std::string> errors;
        auto file = engine::SceneFile::Parse(ReadSourceFile("assets/templates/" + name + ".json"), name, errors);
        EXPECT_TRUE(file);
        std::vector<engine::Object*> built;
        file->BuildInto(m_runtime.ActiveScene(), m_canvas, m_runtime.SceneContext(), &built);
        return built.empty() ? nullptr : built.front();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_runtime.Frame(1.0 / 60.0);
    }
    void Save(const std::string& name) {
        Render();
        const fs::path shot = fs::path(::testing::TempDir()) / name;
        ASSERT_TRUE(m_device->SaveScreenshot(shot.string()));
        EXPECT_GT(fs::file_size(shot), 20000u);
        std::error_code ec;
        fs::copy_file(shot, fs::path("/tmp") / ("velspan-" + name), fs::copy_options::overwrite_existing, ec);
    }
    // The screen colour at a point of an element's rectangle: fx, fy from its left and bottom edge.
    Color At(engine::Object* o, float fx = 0.5f, float fy = 0.5f) {
        auto* rt = o->GetComponent<engine::RectTransform>();
        const engine::RectF r = rt->GetRect();
        const Vector2 s = rt->LocalToScreen({r.x + r.w * fx, r.y + r.h * fy});
        return m_device->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    static Color Hex(const char* hex) { return Color::FromHex(hex); }
    static bool Shown(const engine::Object* o) { return o && o->IsActiveInHierarchy(); }
    static bool Orange(const Color& c) { return c.r > 0.8f && c.g > 0.3f && c.g < 0.8f && c.b < 0.35f; }
    static bool Green(const Color& c) { return c.g > 0.55f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
    static bool Dark(const Color& c) { return c.r + c.g + c.b < 1.0f; }

    engine::ManualClock m_clock{1767268800, 0};
    engine::ClockScope m_clockScope{m_clock};
    fs::path m_dir;
    std::unique_ptr<engine::PreferenceStore> m_prefs;
    std::unique_ptr<MainModelPrefsScope> m_model;
    Object* m_canvas = nullptr;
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
