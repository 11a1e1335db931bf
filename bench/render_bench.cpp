/*
 * Times Painter on 500 rotated gradient shapes, with antialiasing on and off. MakeSprites prepares
 * the list once from a fixed seed, so both variants draw the same picture, and each iteration
 * covers one frame from BeginFrame to EndFrame.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/render/Painter.hpp"
#include "engine/render/RenderDevice.hpp"

namespace {

// The box's x and y are the shape's centre, not a corner: drawing moves the origin there.
struct Sprite {
    engine::RectF box;
    float angle;
    bool round;
    engine::Color top, bottom;
};

std::vector<Sprite> MakeSprites(int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Sprite> sprites;
    for (int i = 0; i < count; ++i) {
        const float size = 20 + 60 * unit(random);
        const engine::Color top{unit(random), unit(random), unit(random), 1};
        // Widths run from 20 to 80 and heights from half to one and a half times the width. The
        // bottom colour is 40% of the way to black, so a channel of 0.5 becomes 0.3.
        sprites.push_back({{1240 * unit(random), 680 * unit(random), size, size * (0.5f + unit(random))},
                           360 * unit(random), i % 2 == 0, top, engine::Color::Lerp(top, engine::Color::Black(), 0.4f)});
    }
    return sprites;
}

// One frame of 500 gradient sprites, half rounded boxes and half circles, each rotated, headless.
void DrawSprites(benchmark::State& state, bool antialias) {
    auto device = engine::RenderDevice::CreateHeadless(1280, 720);
    if (!device) {
        state.SkipWithError("no headless device");
        return;
    }
    const std::vector<Sprite> sprites = MakeSprites(500);
    engine::Painter& painter = device->GetPainter();
    for (auto _ : state) {
        device->BeginFrame({0.55f, 0.8f, 0.95f, 1});
        painter.SetAntialiasing(antialias);
        for (const Sprite& s : sprites) {
            painter.PushTransform();
            painter.Translate(s.box.x, s.box.y);
            painter.Rotate(s.angle);
            const engine::Fill fill = engine::Fill::Vertical(s.top, s.bottom);
            if (s.round) {
                // Centred on the origin, so the rotation turns the shape about its own middle.
                painter.FillRoundedRect({-s.box.w / 2, -s.box.h / 2, s.box.w, s.box.h}, s.box.w / 5, fill);
            } else {
                // Circles take their radius from the width; the height plays no part.
                painter.FillCircle({0, 0}, s.box.w / 2, fill);
            }
            painter.PopTransform();
        }
        device->EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sprites.size()));
}

void BM_RenderSprites500(benchmark::State& state) { DrawSprites(state, true); }
void BM_RenderSprites500NoAntialias(benchmark::State& state) { DrawSprites(state, false); }

}  // namespace

BENCHMARK(BM_RenderSprites500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSprites500NoAntialias)->Unit(benchmark::kMillisecond);
