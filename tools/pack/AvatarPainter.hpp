#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class RenderDevice;
class SkeletonDataLibrary;
class SkeletonDrawerRegistry;
}  // namespace engine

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

// A plain picture of a skin: two overlapping shaded balls in its colours on a transparent square
// of size x size pixels, as PNG bytes; the fallback when the ball art cannot be rendered. None
// (logged) when the picture cannot be made.
std::optional<std::vector<std::uint8_t>> PaintAvatar(const AvatarLook& look, int size = 128);

struct PlainFile;

// Renders the avatar of each skin from the game's own ball art: the skin's red and blue ball
// (names from catalogues/skins.json) drawn by the ball drawer (looks from
// catalogues/skin-looks.json, data from skeletons/ball.json) idle at time 0, side by side on a
// transparent AVATAR_WIDTH x AVATAR_HEIGHT picture, through a headless render device.
class AvatarPainter {
public:
    static constexpr int AVATAR_WIDTH = 160;
    static constexpr int AVATAR_HEIGHT = 128;

    // Takes what it needs from the checked catalogue and skeleton files; anything missing is
    // logged and leaves those skins to the fallback.
    explicit AvatarPainter(const std::vector<PlainFile>& files);
    ~AvatarPainter();
    AvatarPainter(const AvatarPainter&) = delete;
    AvatarPainter& operator=(const AvatarPainter&) = delete;

    // PNG bytes of the skin's rendered avatar; when it cannot be rendered (logged), the plain
    // picture in fallback's colours. None only when neither can be made.
    std::optional<std::vector<std::uint8_t>> Paint(int skinId, const AvatarLook& fallback);
    // The rendered picture alone; none (logged) when it cannot be rendered.
    std::optional<std::vector<std::uint8_t>> Render(int skinId);

private:
    bool EnsureDevice();

    std::map<int, std::pair<std::string, std::string>> m_skinNames;  // id -> red, blue skeleton skin
    std::unique_ptr<engine::SkeletonDataLibrary> m_skeletons;
    std::unique_ptr<engine::SkeletonDrawerRegistry> m_drawers;
    std::unique_ptr<engine::RenderDevice> m_device;
    bool m_deviceFailed = false;
};

}  // namespace pack
