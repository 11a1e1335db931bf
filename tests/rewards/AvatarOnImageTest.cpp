/*
 * Checks that an avatar picture stored as a PNG resource ends up as a texture on an interface
 * image. The fixture gives the asset manager a maker that decodes PNG bytes on a headless device
 * and counts its runs, so the tests can tell a cached texture from a second decode. The picture
 * needs frames to arrive, which is why the tests run two before looking.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "core/AssetTestFixture.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "rewards/AvatarOnImage.hpp"

namespace {

using asset_test::AssetFixture;
using velspan::GameAssetManager;

// A green w x h PNG.
std::string MakePng(int w, int h) { return asset_test::SolidPng(w, h, 40, 200, 40); }

// Avatar pictures on interface images, with a drawing device bound as the game binds it.
class AvatarOnImageTest : public AssetFixture {
public:
    AvatarOnImageTest() {
        device = engine::RenderDevice::CreateHeadless(64, 64);
        // The maker is held statically and captures this fixture, so the destructor has to clear
        // it; otherwise a later test could call into a destroyed device and counter.
        GameAssetManager::SetTextureMaker([this](const std::vector<std::uint8_t>& png) {
            ++made;
            return std::shared_ptr<const engine::Texture>(engine::Texture::FromPng(*device, png));
        });
        manager = LoadedManager();
        WriteResource("avatars/avatar-12.png", MakePng(40, 24));
    }
    ~AvatarOnImageTest() override { GameAssetManager::SetTextureMaker({}); }

    engine::Image* MakeImage() {
        engine::Object* o = runtime.CreateObject("icon");
        o->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        return o->AddComponent<engine::Image>();
    }

    std::unique_ptr<engine::RenderDevice> device;
    GameAssetManager* manager = nullptr;
    int made = 0;
};

TEST_F(AvatarOnImageTest, PictureBecomesATextureOnceAndTheImageTakesItsSize) {
    engine::Image* first = MakeImage();
    engine::Image* second = MakeImage();
    velspan::PutAvatarOnImage(12, first, true);
    Frames(2);
    ASSERT_NE(first->GetTexture(), nullptr);
    EXPECT_EQ(first->GetTexture()->Width(), 40);
    EXPECT_EQ(first->GetRectTransform()->GetSizeDelta(), (engine::Vector2{40, 24}));
    // No frames run here: a picture already loaded must be on the image when the call returns.
    // Passing false keeps the 100 x 100 size.
    velspan::PutAvatarOnImage(12, second, false);
    EXPECT_EQ(second->GetTexture(), first->GetTexture()) << "the cached texture, not a new decode";
    EXPECT_EQ(second->GetRectTransform()->GetSizeDelta(), (engine::Vector2{100, 100}));
    EXPECT_EQ(made, 1);
}

TEST_F(AvatarOnImageTest, MissingPictureLeavesTheImageAsItWas) {
    engine::Image* image = MakeImage();
    velspan::PutAvatarOnImage(99, image, true);
    Frames(2);
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_EQ(image->GetRectTransform()->GetSizeDelta(), (engine::Vector2{100, 100}));
}

}  // namespace
