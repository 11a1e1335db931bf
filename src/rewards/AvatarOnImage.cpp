/*
 * Copies an avatar picture into an existing image once the asset loader delivers it, keeping the
 * sprite settings it doesn't override.
 */
#include "rewards/AvatarOnImage.hpp"

#include "engine/scene/Handle.hpp"
#include "engine/ui/Image.hpp"

namespace velspan {

void PutAvatarOnImage(int skin, engine::Image* image, bool nativeSize) {
    if (!image || !GameAssetManager::api) return;
    // The callback may run after the image is gone, so it holds a handle and looks the image up
    // again.
    engine::Handle<engine::Image> target = image;
    GameAssetManager::api->GetAvatar(
        skin,
        [target](const AvatarPicture& picture, bool native) {
            engine::Image* img = target.Get();
            // Without a texture the placeholder stays as it was.
            if (!img || !picture.texture) return;
            // The picture alone: no tint, gradient or outline of the placeholder look.
            engine::UiSprite look = img->GetSprite();
            look.texture = picture.texture;
            look.color = engine::Color::White();
            look.gradient = engine::UiGradient::None;
            look.outlineWidth = 0;
            img->SetSprite(look);
            if (native) img->SetNativeSize();
        },
        nativeSize, image->Life());
}

}  // namespace velspan
