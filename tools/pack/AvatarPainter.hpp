#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace pack {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

// How one ball of a skin is coloured: its body and the darker shade of its rim.
struct BallLook {
    Rgb body;
    Rgb dark;
};

// The looks a skin dresses the red and the blue ball in.
struct AvatarLook {
    BallLook red;
    BallLook blue;
};

// A look made from the skin id alone (a hue per id), for skins without a listed look.
AvatarLook LookFromId(int skinId);

// The avatar picture of a skin: two overlapping shaded balls on a transparent square of size x size
// pixels, as PNG bytes. A stand-in until the pictures are rendered from the skins themselves.
// None (logged) when the picture cannot be made.
std::optional<std::vector<std::uint8_t>> PaintAvatar(const AvatarLook& look, int size = 128);

}  // namespace pack
