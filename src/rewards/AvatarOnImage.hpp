#pragma once
#include "core/GameAssetManager.hpp"

namespace engine {
class Image;
}

namespace velspan {

// Asks for a skin's avatar picture and puts it on an interface image (at the picture's own size
// when nativeSize); nothing happens when the image is gone by then or there is no loader.
void PutAvatarOnImage(int skin, engine::Image* image, bool nativeSize = true);

}  // namespace velspan
