/*
 * Tests how GameAssetManager turns a stored avatar file into a picture and hands it to the image
 * that asked. A request returns at once, its decoding finishes in a later frame, and the result
 * goes into a cache from which later requests are answered immediately. The tests make this
 * visible by holding the main thread's queue, by deleting the file after the first decoding and by
 * counting the calls each image receives. Failed decodings have to be logged and stay out of the
 * cache.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "AssetTestFixture.hpp"
#include "engine/log/Log.hpp"

namespace {

using asset_test::AssetFixture;
using velspan::AvatarPicture;
using velspan::GameAssetManager;

// A red w x h PNG.
std::string MakePng(int w, int h) { return asset_test::SolidPng(w, h, 200, 40, 40); }

// What one image was given.
struct Image {
    int calls = 0;
    AvatarPicture picture;
    bool nativeSize = false;
    // The returned function keeps a pointer to this object, so an Image must stay in place and
    // outlive any request that may still call it.
    GameAssetManager::AvatarImage Setter() {
        return [this](const AvatarPicture& p, bool native) {
            ++calls;
            picture = p;
            nativeSize = native;
        };
    }
};

class AssetAvatarTest : public AssetFixture {
public:
    AssetAvatarTest() : png(MakePng(3, 2)) {
        manager = LoadedManager();
        // Stores the picture where the manager looks for skin 12. Skin 30 has no file here, which
        // leaves it free for the failure cases.
        WriteResource("avatars/avatar-12.png", png);
    }
    std::string png;
    GameAssetManager* manager = nullptr;
};

TEST_F(AssetAvatarTest, DecodesThePictureOfTheSkinAndHandsItOver) {
    Image image;
    manager->GetAvatar(12, image.Setter(), true);
    EXPECT_EQ(image.calls, 0) << "returns at once and finishes later";
    Frames(1);
    ASSERT_EQ(image.calls, 1);
    EXPECT_EQ(image.picture.width, 3);
    EXPECT_EQ(image.picture.height, 2);
    EXPECT_TRUE(image.nativeSize);
    EXPECT_EQ(image.picture.texture, nullptr) << "no drawing device bound: size only";
}

TEST_F(AssetAvatarTest, SecondRequestUsesTheCacheWithoutDecrypting) {
    Image first, second;
    manager->GetAvatar(12, first.Setter(), true);
    Frames(1);
    ASSERT_EQ(first.calls, 1);
    // Two proofs that the cache is used: the file is gone, so it can't be read again, and the
    // queue is held, so work handed to it could not finish. The call has to arrive inside
    // GetAvatar, before any frame. The native-size flag belongs to the request and is not cached:
    // the second image gets false.
    std::filesystem::remove(dir / "avatars/avatar-12.png");
    runtime.MainThread().SetHold(true);
    manager->GetAvatar(12, second.Setter(), false);
    EXPECT_EQ(second.calls, 1) << "set at once from the cache";
    EXPECT_EQ(runtime.MainThread().HeldCount(), 0u) << "no decryption";
    EXPECT_EQ(second.picture.width, 3);
    EXPECT_FALSE(second.nativeSize);
}

TEST_F(AssetAvatarTest, TwoRequestsInFlightShareOneDecodingAndBothGetThePicture) {
    Image first, second;
    runtime.MainThread().SetHold(true);
    manager->GetAvatar(12, first.Setter(), true);
    manager->GetAvatar(12, second.Setter(), true);
    // One held task for two requests means the second joined the decoding already under way.
    // Releasing that one task has to serve both images.
    EXPECT_EQ(runtime.MainThread().HeldCount(), 1u);
    ASSERT_TRUE(runtime.MainThread().Release(0));
    Frames(1);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.picture.height, 2);
}

TEST_F(AssetAvatarTest, ImageGoneBeforeTheDecodingEndsIsNotCalledButThePictureIsCached) {
    Image gone, later;
    auto life = std::make_shared<engine::LifeState>();
    manager->GetAvatar(12, gone.Setter(), true, life);
    // The image's life ends after the request but before the decoding does, so its setter must not
    // run. The decoding still completes, and with the file deleted the later image can only be
    // served from the cache, without a frame in between.
    life->alive = false;
    Frames(1);
    EXPECT_EQ(gone.calls, 0);
    std::filesystem::remove(dir / "avatars/avatar-12.png");
    manager->GetAvatar(12, later.Setter(), true);
    EXPECT_EQ(later.calls, 1);
}

TEST_F(AssetAvatarTest, BadPicturesAreLoggedLeaveTheImageAloneAndAreNotCached) {
    struct Case {
        const char* what;
        std::function<void(AssetAvatarTest&)> write;
    };
    // The truncated case keeps 20 bytes: the 8-byte PNG signature, the 8 bytes that open the
    // header chunk and the 4 bytes of the width. The start looks like a PNG, so checking the
    // signature alone would not reject it.
    const Case cases[] = {
        {"missing", [](AssetAvatarTest&) {}},
        {"another pass phrase", [](AssetAvatarTest& t) { t.WriteResource("avatars/avatar-30.png", t.png, "other phrase"); }},
        {"not a PNG", [](AssetAvatarTest& t) { t.WriteResource("avatars/avatar-30.png", "GIF89a not a png"); }},
        {"truncated PNG", [](AssetAvatarTest& t) { t.WriteResource("avatars/avatar-30.png", t.png.substr(0, 20)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case wrote, so that "missing" and the others each start without
        // a file.
        std::filesystem::remove(dir / "avatars/avatar-30.png");
        c.write(*this);
        Image image;
        engine::Log::CaptureBegin();
        manager->GetAvatar(30, image.Setter(), true);
        Frames(2);
        const std::string log = engine::Log::CaptureEnd();
        EXPECT_EQ(image.calls, 0);
        EXPECT_NE(log.find("skin 30"), std::string::npos) << log;
    }
    // The same skin and the same manager as in the failures, now with a good file: a remembered
    // failure would keep this image from being called.
    WriteResource("avatars/avatar-30.png", png);
    Image mended;
    manager->GetAvatar(30, mended.Setter(), true);
    Frames(1);
    EXPECT_EQ(mended.calls, 1) << "a failure is not cached";
}

}  // namespace
