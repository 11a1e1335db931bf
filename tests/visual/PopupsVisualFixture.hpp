/*
 * Prepares what a popup picture needs and gives helpers to build, run, draw and sample it. SetUp
 * fills the shared MainModel and GameAssetManager state before the canvas and popups are created,
 * and TearDown resets that state for later tests. A test then calls BuildPopup, Frames and Save,
 * and reads colours with At from the frame Save drew.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VisualSceneFixture.hpp"
#include "app/ComponentRegistration.hpp"
#include "core/GameAssetManager.hpp"
#include "core/MainModel.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/time/Clock.hpp"

namespace velspan::test {

// Shipped popup templates over the stand-in menu's sky, drawn headless with the shipped catalogues and a
// fresh save in its own folder; pictures are kept in the test folder and /tmp.
class PopupsVisualFixture : public VisualSceneFixture {
protected:
    explicit PopupsVisualFixture(std::string dirTag) : m_dirTag(std::move(dirTag)) {}

    void SetUp() override {
        VisualSceneFixture::SetUp();
        m_dir = std::filesystem::temp_directory_path() / ("velspan-" + m_dirTag + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        m_prefs = std::make_unique<engine::PreferenceStore>(m_dir / "prefs.json");
        // MainModel's values are static and may hold what an earlier test left; they are cleared
        // before the new store is attached and the catalogues loaded.
        MainModel::Reset();
        m_model = std::make_unique<MainModelPrefsScope>(*m_prefs);
        MainModel::LoadConfig(ReadSourceFile("assets/catalogues/store.json"), ReadSourceFile("assets/catalogues/skins.json"));
        // The daily gift test counts on this figure: its claim brings the shown total from 2,500
        // to 3,500.
        MainModel::totalCoin = 2500;
        MainModel::totalHeart = 3;
        // Runs after the defaults, so an override can replace them.
        SetUpSave();
        RegisterAllComponents(m_runtime.Registry());
        GameAssetManager::SetDecryptOnWorker(false);
        // The maker captures this and is held statically, so TearDown has to clear it before the
        // fixture goes.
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
        std::filesystem::remove_all(m_dir, ec);
    }
    // Progress a fixture's popups start from, set before anything is built.
    virtual void SetUpSave() {}

    // Returns the first object built from the template, parented to the canvas, or null when
    // nothing was built, which callers test for.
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
    // Draws first, so samples taken after it show the saved picture. A failed ASSERT leaves only
    // this function and the calling test carries on.
    void Save(const std::string& name, uintmax_t minBytes = 20000) {
        namespace fs = std::filesystem;
        Render();
        const fs::path shot = fs::path(::testing::TempDir()) / name;
        ASSERT_TRUE(m_device->SaveScreenshot(shot.string()));
        EXPECT_GT(fs::file_size(shot), minBytes);
        std::error_code ec;
        fs::copy_file(shot, fs::path("/tmp") / ("velspan-" + name), fs::copy_options::overwrite_existing, ec);
    }
    // The screen colour at a point of an element's rectangle: fx, fy from its left and bottom edge.
    Color At(engine::Object* o, float fx = 0.5f, float fy = 0.5f) {
        auto* rt = o->GetComponent<engine::RectTransform>();
        const engine::RectF r = rt->GetRect();
        // r.x and r.y are added because the rectangle's local origin need not be its corner: with
        // x -100 and width 200, fx 0.9 gives 80.
        const Vector2 s = rt->LocalToScreen({r.x + r.w * fx, r.y + r.h * fy});
        return m_device->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    static Color Hex(const char* hex) { return Color::FromHex(hex); }
    static bool Shown(const engine::Object* o) { return o && o->IsActiveInHierarchy(); }
    // Green has to lead both other channels by 0.2, which rules out yellow, where red is just as
    // strong.
    static bool Green(const Color& c) { return c.g > 0.55f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
    static bool Dark(const Color& c) { return c.r + c.g + c.b < 1.0f; }

    engine::ManualClock m_clock{1767268800, 0};
    engine::ClockScope m_clockScope{m_clock};
    std::string m_dirTag;
    std::filesystem::path m_dir;
    std::unique_ptr<engine::PreferenceStore> m_prefs;
    std::unique_ptr<MainModelPrefsScope> m_model;
    Object* m_canvas = nullptr;
};

}  // namespace velspan::test
