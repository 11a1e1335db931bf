/*
 * Makes PNG avatars showing a skin's two balls. Paint first tries Render, which poses the real
 * ball skeleton in the skins named for the id and draws it on a headless device. If that gives
 * nothing, it falls back to PaintAvatar, which shades two plain circles pixel by pixel and needs
 * no device or data. The constructor reads names, skeleton and looks from the packed files and
 * only warns about what is absent, so a painter with poor input still yields plain pictures. Both
 * routes end in EncodePng, which takes over the surface.
 */
#include "pack/AvatarPainter.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "ball/art/BallLook.hpp"
#include "app/GameAreas.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"
#include "engine/skeleton/SkeletonState.hpp"
#include "pack/BuildCatalogues.hpp"

namespace pack {
namespace {

// The default value is fully transparent, which is what a pixel outside both balls keeps.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // straight alpha, 0..1
};

struct Ball {
    float cx, cy, radius;  // px
    BallLook look;
};

// Takes a hue of any size or sign. The chroma c goes to the strongest channel, x to the second,
// and m lifts all three so that the strongest equals value. Hue 0 with 0.72 and 0.95 gives c =
// 0.684, x = 0, m = 0.266, hence 242, 68, 68.
Rgb FromHsv(float hueDegrees, float saturation, float value) {
    // The inner fmod keeps the sign of a negative hue, so 360 is added and the result folded
    // again: -30 becomes 330, and 400 becomes 40.
    const float h = std::fmod(std::fmod(hueDegrees, 360.0f) + 360.0f, 360.0f) / 60.0f;
    const float c = value * saturation;
    const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (h < 1) r = c, g = x;
    else if (h < 2) r = x, g = c;
    else if (h < 3) g = c, b = x;
    else if (h < 4) g = x, b = c;
    else if (h < 5) r = x, b = c;
    else r = c, b = x;
    const float m = value - c;
    auto byte = [m](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v + m, 0.0f, 1.0f) * 255)); };
    return {byte(r), byte(g), byte(b)};
}

// Source over destination, both straight alpha.
void Over(Rgba& dst, const Rgba& src) {
    // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75; the source then weighs 0.5 /
    // 0.75, two thirds of the colour, and the destination one third.
    const float a = src.a + dst.a * (1 - src.a);
    // Both sides are transparent, and the divisions below would be by zero.
    if (a <= 0) {
        dst = {};
        return;
    }
    dst.r = (src.r * src.a + dst.r * dst.a * (1 - src.a)) / a;
    dst.g = (src.g * src.a + dst.g * dst.a * (1 - src.a)) / a;
    dst.b = (src.b * src.a + dst.b * dst.a * (1 - src.a)) / a;
    dst.a = a;
}

// Coverage of a pixel centre at distance d from an edge of radius r: one pixel of anti-aliasing.
float Coverage(float d, float r) { return std::clamp(r - d + 0.5f, 0.0f, 1.0f); }

// The ball's colour at a pixel: a dark rim, a soft shading lit from the upper left and a highlight.
Rgba ShadeBall(const Ball& ball, float px, float py) {
    const float dx = px - ball.cx, dy = py - ball.cy;
    const float d = std::sqrt(dx * dx + dy * dy);
    // The rim is 7% of the radius but at least 1.5 px, so it stays visible on small pictures:
    // radius 10 gets 1.5 px, radius 100 gets 7.
    const float outline = std::max(1.5f, ball.radius * 0.07f);
    const float body = Coverage(d, ball.radius - outline);
    const float rim = Coverage(d, ball.radius);
    if (rim <= 0) return {};

    const float base[3] = {ball.look.body.r / 255.0f, ball.look.body.g / 255.0f, ball.look.body.b / 255.0f};
    const float rimColour[3] = {ball.look.dark.r / 255.0f, ball.look.dark.g / 255.0f, ball.look.dark.b / 255.0f};
    // Light falls from the upper left: lighter there, darker towards the lower right.
    const float lx = (dx + ball.radius * 0.35f) / ball.radius, ly = (dy + ball.radius * 0.35f) / ball.radius;
    // Brightest, 1.15, at a point 0.35 of a radius left of and above the centre, falling by 0.45
    // per radius. The centre gets about 0.93; the lower right edge would get 0.48 and is held at
    // 0.55.
    const float light = std::clamp(1.15f - 0.45f * std::sqrt(lx * lx + ly * ly), 0.55f, 1.15f);
    Rgba out;
    float* channels[3] = {&out.r, &out.g, &out.b};
    for (int i = 0; i < 3; ++i) {
        const float lit = std::clamp(base[i] * light, 0.0f, 1.0f);
        *channels[i] = lit * body + rimColour[i] * (1 - body);
    }
    out.a = rim;
    // A small soft highlight.
    const float hx = dx + ball.radius * 0.38f, hy = dy + ball.radius * 0.40f;
    // Multiplying by body keeps the highlight off the dark rim; its peak opacity is 0.85.
    const float glint = Coverage(std::sqrt(hx * hx + hy * hy), ball.radius * 0.16f) * 0.85f * body;
    Over(out, {1, 1, 1, glint});
    // Over can only raise alpha, so the outline's own coverage is put back to keep the ball's edge
    // soft.
    out.a = rim;
    return out;
}

// PNG bytes of surface, which it frees; none (logged) when it cannot be encoded.
std::optional<std::vector<std::uint8_t>> EncodePng(SDL_Surface* surface) {
    const int size = std::max(surface->w, surface->h);
    // Compressed PNG never needs more than the raw pixels plus generous headroom.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(size) * size * 4 * 2 + 65536);
    // The stream writes straight into the buffer and cannot grow it, so the vector must keep its
    // size until the stream is closed.
    SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The last argument 0 leaves the stream open after saving; its position is then the PNG's
    // length in bytes.
    const bool saved = stream && IMG_SavePNG_RW(surface, stream, 0) == 0;
    const Sint64 length = stream ? SDL_RWtell(stream) : -1;
    if (stream) SDL_RWclose(stream);
    // Freed before the result is checked, so success and failure alike leave the caller nothing to
    // release.
    SDL_FreeSurface(surface);
    if (!saved || length <= 0) {
        engine::Log::Error("Cannot encode an avatar picture as PNG: %s", SDL_GetError());
        return std::nullopt;
    }
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

}  // namespace

// Depends on the id alone, so a skin keeps the same colours from run to run.
AvatarLook LookFromId(int skinId) {
    // Golden-angle steps keep neighbouring ids far apart on the colour wheel.
    const float hue = static_cast<float>(skinId) * 137.508f;
    // The second ball's hue is 150 degrees further on, and each ball pairs a bright colour with a
    // deeper one of the same hue. Id 3 gives 412.524 and 562.524, which FromHsv wraps to about
    // 52.5 and 202.5.
    return {{FromHsv(hue, 0.72f, 0.95f), FromHsv(hue, 0.80f, 0.62f)},
            {FromHsv(hue + 150.0f, 0.65f, 0.90f), FromHsv(hue + 150.0f, 0.75f, 0.58f)}};
}

std::optional<std::vector<std::uint8_t>> PaintAvatar(const AvatarLook& look, int size) {
    // Sizes 8 and 4096 are themselves accepted. The upper limit also keeps EncodePng's buffer,
    // about 134 million bytes at 4096, within the int length that SDL takes.
    if (size < 8 || size > 4096) {
        engine::Log::Error("Avatar size %d px is out of range", size);
        return std::nullopt;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::Log::Error("Cannot make an avatar surface: %s", SDL_GetError());
        return std::nullopt;
    }
    const float s = static_cast<float>(size);
    // The blue ball sits behind, up and to the right; the red one in front, down and to the left.
    const Ball balls[2] = {{s * 0.62f, s * 0.42f, s * 0.30f, look.blue}, {s * 0.38f, s * 0.60f, s * 0.32f, look.red}};

    SDL_LockSurface(surface);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < size; ++y) {
        // Rows are stepped by pitch, since a surface's rows may be padded beyond size * 4 bytes.
        std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < size; ++x) {
            Rgba colour;
            // Starts transparent and lays the balls on in array order, so the red one covers the
            // blue. The added 0.5 samples the pixel's centre, as Coverage expects.
            for (const Ball& ball : balls) Over(colour, ShadeBall(ball, x + 0.5f, y + 0.5f));
            std::uint8_t* p = row + x * 4;
            p[0] = static_cast<std::uint8_t>(std::lround(colour.r * 255));
            p[1] = static_cast<std::uint8_t>(std::lround(colour.g * 255));
            p[2] = static_cast<std::uint8_t>(std::lround(colour.b * 255));
            p[3] = static_cast<std::uint8_t>(std::lround(colour.a * 255));
        }
    }
    SDL_UnlockSurface(surface);

    return EncodePng(surface);
}

namespace {

// Returns a pointer into the caller's list, good only while that list is unchanged; the first
// matching path wins, and null means there is none.
const std::string* FindFile(const std::vector<PlainFile>& files, const std::string& path) {
    for (const PlainFile& file : files)
        if (file.path == path) return &file.text;
    return nullptr;
}

constexpr const char* BALL_DATA = "ball";
constexpr const char* BALL_POSE = "idle";

}  // namespace

AvatarPainter::AvatarPainter(const std::vector<PlainFile>& files)
    : m_skeletons(std::make_unique<engine::SkeletonDataLibrary>()),
      m_drawers(std::make_unique<engine::SkeletonDrawerRegistry>()) {
    if (const std::string* skins = FindFile(files, "catalogues/skins.json")) {
        // With exceptions off, broken JSON gives a discarded value that is not an object, so it
        // ends as an empty name table. Entries lacking an integer id or either name are skipped,
        // and a repeated id takes the last entry. Names are stored red first, blue second.
        const nlohmann::json doc = nlohmann::json::parse(*skins, nullptr, false);
        if (doc.is_object() && doc.contains("skins") && doc["skins"].is_array())
            for (const nlohmann::json& skin : doc["skins"])
                if (skin.is_object() && skin.value("id", nlohmann::json()).is_number_integer() &&
                    skin.value("red", nlohmann::json()).is_string() && skin.value("blue", nlohmann::json()).is_string())
                    m_skinNames[skin["id"].get<int>()] = {skin["red"].get<std::string>(), skin["blue"].get<std::string>()};
    }
    if (m_skinNames.empty()) engine::Log::Warning("avatars: no skin names in catalogues/skins.json; plain pictures only");
    const std::string path = std::string("skeletons/") + BALL_DATA + ".json";
    if (const std::string* ball = FindFile(files, path)) m_skeletons->LoadText(BALL_DATA, *ball);
    // Asking the library afterwards covers both a file that is not there and text that did not
    // load.
    if (!m_skeletons->Find(BALL_DATA)) engine::Log::Warning("avatars: no ball data in %s; plain pictures only", path.c_str());
    const std::string* looks = FindFile(files, "catalogues/skin-looks.json");
    if (!looks) engine::Log::Warning("avatars: no catalogues/skin-looks.json; the balls are drawn plain red and blue");
    velspan::RegisterSkeletonDrawers(*m_drawers, looks ? velspan::BallLookBook::Parse(*looks) : velspan::BallLookBook{});
}

// Defaulted here, where the engine types held by unique_ptr are complete, as deleting them
// requires.
AvatarPainter::~AvatarPainter() = default;

// The device is made on first need and kept for later avatars. A failure is remembered too, so it
// is tried and warned about once, and later calls return false at once.
bool AvatarPainter::EnsureDevice() {
    if (!m_device && !m_deviceFailed) {
        m_device = engine::RenderDevice::CreateHeadless(AVATAR_WIDTH, AVATAR_HEIGHT);
        m_deviceFailed = m_device == nullptr;
        if (m_deviceFailed) engine::Log::Warning("avatars: no headless render device; plain pictures only");
    }
    return m_device != nullptr;
}

std::optional<std::vector<std::uint8_t>> AvatarPainter::Paint(int skinId, const AvatarLook& fallback) {
    if (auto png = Render(skinId)) return png;
    engine::Log::Warning("avatar %d: drawn as the plain picture", skinId);
    return PaintAvatar(fallback);
}

std::optional<std::vector<std::uint8_t>> AvatarPainter::Render(int skinId) {
    const auto names = m_skinNames.find(skinId);
    const std::shared_ptr<const engine::SkeletonData> data = m_skeletons->Find(BALL_DATA);
    if (names == m_skinNames.end() || !data) {
        engine::Log::Warning("avatar %d: no skin names or ball data to render it from", skinId);
        return std::nullopt;
    }
    if (!EnsureDevice()) return std::nullopt;

    // The blue ball stands behind, up and to the right; the red one in front, to the left.
    const float w = AVATAR_WIDTH, h = AVATAR_HEIGHT;
    // The skin members are references into m_skinNames, so no names are copied. Cells are
    // fractions of the picture: blue spans 0.40 to 0.98 of the width, red 0.02 to 0.60, and red is
    // drawn second to lie on top where they overlap.
    const struct {
        const std::string& skin;
        engine::RectF cell;
    } balls[2] = {{names->second.second, {w * 0.40f, h * 0.02f, w * 0.58f, h * 0.84f}},
                  {names->second.first, {w * 0.02f, h * 0.14f, w * 0.58f, h * 0.84f}}};
    // Cleared to transparent, so each pixel's alpha ends up as the balls' coverage. From here on
    // every way out must end the frame, because the device is reused for the next avatar.
    m_device->BeginFrame(engine::Color::Clear());
    engine::Painter& painter = m_device->GetPainter();
    for (const auto& ball : balls) {
        engine::SkeletonState state(data);
        if (!state.FindSkin(ball.skin) || !state.SetSkin(ball.skin)) {
            engine::Log::Warning("avatar %d: the ball data has no skin \"%s\"", skinId, ball.skin.c_str());
            m_device->EndFrame();
            return std::nullopt;
        }
        state.SetAnimation(0, BALL_POSE, true);
        // A zero step applies the pose at the start of the animation, so the picture does not
        // depend on time.
        state.Update(0);
        // Fitted into its cell as an interface skeleton is: y up, the data's bounds centred.
        const engine::RectF& b = data->GetBounds();
        // The smaller ratio keeps the proportions and fits both sides: bounds of 2 by 4 in a cell
        // of 58 by 84 give min(29, 21) = 21, so the drawing is 42 by 84.
        const float scale = std::min(ball.cell.w / b.w, ball.cell.h / b.h);
        painter.PushTransform();
        // The calls act on a point in reverse order: the bounds' centre moves to the origin, the
        // drawing is scaled and turned from y up to y down, then it moves to the cell's centre.
        painter.Translate(ball.cell.x + ball.cell.w * 0.5f, ball.cell.y + ball.cell.h * 0.5f);
        painter.Scale(scale, -scale);
        painter.Translate(-(b.x + b.w * 0.5f), -(b.y + b.h * 0.5f));
        const bool drawn = m_drawers->Draw(painter, state.GetPose());
        // Popped before the result is looked at, so the transform stack is balanced on the failing
        // path too.
        painter.PopTransform();
        if (!drawn) {
            m_device->EndFrame();
            return std::nullopt;
        }
    }

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, AVATAR_WIDTH, AVATAR_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::Log::Error("Cannot make an avatar surface: %s", SDL_GetError());
        m_device->EndFrame();
        return std::nullopt;
    }
    SDL_LockSurface(surface);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    bool any = false;
    for (int y = 0; y < AVATAR_HEIGHT; ++y)
        for (int x = 0; x < AVATAR_WIDTH; ++x) {
            // Drawn over transparent black, edges hold colour times coverage: take the coverage out.
            const engine::Color c = m_device->ReadPixel(x, y);
            // A red edge pixel half covered reads 0.5, 0, 0, 0.5 and is stored as 1, 0, 0 with
            // alpha 0.5. Without this, edges would look dark on a light background. Zero alpha is
            // kept from dividing.
            const float unmix = c.a > 0 ? 1 / c.a : 0;
            std::uint8_t* p = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch + x * 4;
            auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            p[0] = byte(c.r * unmix);
            p[1] = byte(c.g * unmix);
            p[2] = byte(c.b * unmix);
            p[3] = byte(c.a);
            any = any || c.a > 0;
        }
    SDL_UnlockSurface(surface);
    m_device->EndFrame();
    // A picture with no visible pixel counts as a failure, so Paint falls back to the plain one.
    // EncodePng is not reached here, so the surface is freed on the spot.
    if (!any) {
        engine::Log::Warning("avatar %d: the rendered picture is empty", skinId);
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    return EncodePng(surface);
}

}  // namespace pack
