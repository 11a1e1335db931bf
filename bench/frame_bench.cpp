/*
 * Times the drawing of a full game picture: sprites, skeletons and a HUD. DrawFullFrame loads the
 * skeleton data and looks, binds them, fills a Runtime, has BuildHud add the interface and then
 * draws the unchanged scene over and over without stepping it. Data and binders have to be in
 * place before the first skeleton activates, and the UI system and input have to be detached
 * before the runtime they are tied to goes away.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "app/GameAreas.hpp"
#include "engine/draw/Camera2D.hpp"
#include "engine/draw/DrawSystem.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace {

// The skeleton data and looks of the source tree this file sits in (CMake compiles it by its
// full path).
std::string AssetDir() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string(); }

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both anchors are the same point, so the element does not stretch with its parent: size is its
// full size and at is its offset from that point. Anchor {0, 1} with offset {150, -52}, for
// example, sits in from the top left corner.
engine::Object* Element(engine::Runtime& runtime, engine::Object* parent, engine::Vector2 anchor, engine::Vector2 at,
                        engine::Vector2 size) {
    engine::Object* o = runtime.CreateObject("Element", parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return o;
}

// A play HUD of 15 elements: coin pill with icon and count, level label, pause button with its
// bars, three pads with arrows, a key row.
void BuildHud(engine::Runtime& runtime) {
    engine::Object* canvas = runtime.CreateObject("HUD");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    auto image = [](engine::Object* o, engine::SpriteShape shape, engine::Color color) {
        engine::UiSprite sprite;
        sprite.shape = shape;
        sprite.color = color;
        sprite.gradient = engine::UiGradient::Vertical;
        // The gradient ends at 70% of the base colour with alpha unchanged: the pause button's {1,
        // 0.8, 0.3, 1} runs to {0.7, 0.56, 0.21, 1}.
        sprite.gradientColor = {color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, color.a};
        sprite.outlineWidth = 3;
        o->AddComponent<engine::Image>()->SetSprite(sprite);
    };
    auto label = [](engine::Object* o, const char* text) {
        auto* l = o->AddComponent<engine::Label>();
        l->SetText(text);
        l->SetBold(true);
        l->SetEffect(engine::TextEffect::Outline, {0.1f, 0.2f, 0.4f, 1}, 3);
    };
    engine::Object* coins = Element(runtime, canvas, {0, 1}, {150, -52}, {240, 64});
    image(coins, engine::SpriteShape::RoundedBox, {0.1f, 0.3f, 0.55f, 0.6f});
    image(Element(runtime, coins, {0, 0.5f}, {34, 0}, {52, 52}), engine::SpriteShape::Circle, {1, 0.9f, 0.35f, 1});
    label(Element(runtime, coins, {0, 0.5f}, {140, 0}, {160, 60}), "1,250");
    label(Element(runtime, canvas, {0.5f, 1}, {0, -50}, {300, 64}), "LEVEL 12");
    engine::Object* pause = Element(runtime, canvas, {1, 1}, {-60, -56}, {84, 84});
    image(pause, engine::SpriteShape::RoundedBox, {1, 0.8f, 0.3f, 1});
    pause->AddComponent<engine::Button>();
    // Centres 24 apart and bars 14 wide leave a gap of 10 between them.
    for (float x : {-12.0f, 12.0f})
        image(Element(runtime, pause, {0.5f, 0.5f}, {x, 0}, {14, 40}), engine::SpriteShape::RoundedBox, {1, 1, 1, 1});
    // Two pads at the bottom left and one at the bottom right. Spelling out std::pair in the first
    // entry gives the list its element type, which the plain braces after it convert to.
    for (auto [anchor, at] : {std::pair{engine::Vector2{0, 0}, engine::Vector2{110, 100}},
                              {engine::Vector2{0, 0}, engine::Vector2{270, 100}},
                              {engine::Vector2{1, 0}, engine::Vector2{-120, 110}}}) {
        engine::Object* pad = Element(runtime, canvas, anchor, at, {132, 132});
        image(pad, engine::SpriteShape::Circle, {1, 1, 1, 0.45f});
        pad->AddComponent<engine::Button>();
        image(Element(runtime, pad, {0.5f, 0.5f}, {0, 2}, {54, 46}), engine::SpriteShape::Triangle,
              {0.1f, 0.3f, 0.55f, 0.75f});
    }
    // Stars 32 wide at a spacing of 40, so 8 units lie between neighbours.
    for (float x : {-40.0f, 0.0f, 40.0f})
        image(Element(runtime, canvas, {0.5f, 1}, {x, -110}, {32, 32}), engine::SpriteShape::Star, {1, 0.85f, 0.2f, 1});
}

// One headless frame of a busy level: 500 sprites, 20 skeletons (balls in catalogue skins and
// monsters, idle) and the full HUD, drawn through the draw pass with the interface as overlay.
void DrawFullFrame(benchmark::State& state) {
    auto device = engine::RenderDevice::CreateHeadless(1280, 720);
    if (!device) {
        state.SkipWithError("no headless device");
        return;
    }
    // The library and the drawer registry are declared ahead of the runtime, so they are destroyed
    // after it and outlive the skeleton components that draw from them.
    engine::SkeletonDataLibrary skeletons;
    skeletons.LoadFolder(AssetDir() + "/skeletons");
    engine::SkeletonDrawerRegistry drawers;
    velspan::RegisterSkeletonDrawers(drawers, velspan::BallLookBook::Parse(ReadText(AssetDir() + "/catalogues/skin-looks.json")));
    if (!skeletons.Find("ball")) {
        state.SkipWithError("no skeleton data under assets/skeletons");
        return;
    }
    // Both binders last to the end of the function and come before any SkeletonAnimation is made.
    engine::SkeletonDataLibrary::Binder skeletonBinder(skeletons);
    engine::SkeletonDrawerRegistry::Binder drawerBinder(drawers);

    engine::Runtime runtime;
    engine::RuntimeScope scope(runtime);
    engine::Input input;
    runtime.AddSystem(&input);
    // Held by pointer so that it can be destroyed by hand before the input and the runtime it was
    // given.
    auto ui = std::make_unique<engine::UiSystem>(runtime, &input);
    engine::Object* cameraObject = runtime.CreateObject("Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera2D>();

    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    constexpr engine::SpriteShape SHAPES[] = {engine::SpriteShape::Box, engine::SpriteShape::RoundedBox,
                                              engine::SpriteShape::Circle, engine::SpriteShape::Star,
                                              engine::SpriteShape::Capsule};
    for (int i = 0; i < 500; ++i) {
        engine::Object* o = runtime.CreateObject("Sprite");
        o->GetTransform().SetPosition({-8.5f + 17 * unit(random), -4.8f + 9.6f * unit(random), 0});
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        sprite->m_shape = SHAPES[i % 5];
        sprite->SetSize({0.3f + unit(random), 0.3f + unit(random)});
        sprite->SetColor({unit(random), unit(random), unit(random), 1});
        sprite->m_gradient = i % 2 == 0 ? engine::SpriteGradient::Vertical : engine::SpriteGradient::None;
        sprite->m_outlineWidth = i % 3 == 0 ? 0.04f : 0.0f;
        sprite->SetSortingOrder(i % 7);
    }
    // One skin for each of the 12 balls below, which index this list directly; raising the ball
    // count means adding skins here.
    constexpr const char* BALL_SKINS[] = {"red-classic", "blue-classic", "red-frog", "blue-tiger", "red-king",
                                          "blue-king",   "red-robot",    "blue-ninja", "red-pirate", "blue-panda",
                                          "red-bunny",   "blue-frog"};
    constexpr const char* MONSTERS[] = {"monster-walk", "monster-fly1", "monster-static", "monster-follow"};
    for (int i = 0; i < 20; ++i) {
        // The first 12 are balls and the other 8 monsters. As 12 is a multiple of 4, i = 12 takes
        // "monster-walk" and i = 19 "monster-follow", so each monster appears twice.
        const bool ball = i < 12;
        engine::Object* o = runtime.CreateObject("Skeleton");
        // Spread evenly in x, from -8 for the first to 7.2 for the last; only the height is
        // random.
        o->GetTransform().SetPosition({-8 + 0.8f * i, -3 + 6 * unit(random), 0});
        o->SetActive(false);  // built from the fields when it activates
        auto* s = o->AddComponent<engine::SkeletonAnimation>();
        s->m_skeletonName = ball ? "ball" : MONSTERS[i % 4];
        s->m_initialSkin = ball ? BALL_SKINS[i] : "";
        s->m_initialAnimation = "idle";
        s->m_loop = true;
        // The sprites use orders 0 to 6, so this keeps the skeletons out of their range.
        s->m_sortingOrder = 10;
        o->SetActive(true);
    }
    BuildHud(runtime);

    engine::DrawSystem draw;
    // The overlay refers to the ui pointer itself, so no frame may be drawn after it is reset.
    draw.AddOverlay([&ui](engine::Painter& p) { ui->Draw(p); });
    for (auto _ : state) {
        draw.DrawFrame(*device, runtime);
        device->EndFrame();
    }
    state.counters["drawn"] = draw.LastStats().drawn;
    // The UI system was given both the runtime and the input, so it goes first. The input is
    // declared after the runtime and so destroyed before it; removing it here keeps the runtime
    // from holding a dangling pointer.
    ui.reset();
    runtime.RemoveSystem(&input);
}
BENCHMARK(DrawFullFrame)->Unit(benchmark::kMillisecond);

}  // namespace
