#include "rewards/AvatarOnImage.hpp"

#include "engine/scene/Handle.hpp"
#include "engine/ui/Image.hpp"

namespace velspan {

void PutAvatarOnImage(int skin, engine::Image* image, bool nativeSize) {
    if (!image || !GameAssetManager::api) return;
    engine::Handle<engine::Image> target = image;
    GameAssetManager::api->GetAvatar(
        skin,
        [target](const AvatarPicture& picture, bool native) {
            engine::Image* img = target.Get();
            if (!img || !picture.texture) return;
            img->SetTexture(picture.texture);
            if (native) img->SetNativeSize();
        },
        nativeSize, image->Life());
}

}  // namespace velspan
