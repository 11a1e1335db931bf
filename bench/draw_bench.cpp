/*
 * Times DrawSystem on a fixed scene of 500 sprites and a camera. The scene is built once from a
 * seeded generator, and the loop only draws it and ends the device's frame; the runtime is not
 * stepped, so no update work is measured.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "engine/draw/Camera2D.hpp"
#include "engine/draw/DrawSystem.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"

namespace {

// One headless frame of 500 sprites through the draw pass: a mix of shapes, gradients and
// outlines, rotated and scattered over the view, a fifth of them parented to another sprite.
void DrawFrameOf500Sprites(benchmark::State& state) {
    auto device = engine::RenderDevice::CreateHeadless(1280, 720);
    if (!device) {
        state.SkipWithError("no headless device");
        return;
    }
    engine::Runtime runtime;
    engine::RuntimeScope scope(runtime);
    engine::Object* cameraObject = runtime.CreateObject("Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera2D>();

    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    constexpr engine::SpriteShape SHAPES[] = {engine::SpriteShape::Box, engine::SpriteShape::RoundedBox,
                                              engine::SpriteShape::Circle, engine::SpriteShape::Star,
                                              engine::SpriteShape::Capsule};
    engine::Object* previous = nullptr;
    for (int i = 0; i < 500; ++i) {
        // Sprite 0 has no predecessor, so the children are 5, 10, ... 495, 99 in all. Each hangs
        // from the sprite just before it, whose index is never a multiple of 5, so the hierarchy
        // stays one level deep.
        const bool child = previous && i % 5 == 0;
        engine::Object* o = runtime.CreateObject("Sprite", child ? previous : nullptr);
        o->GetTransform().SetPosition({-8.5f + 17 * unit(random), -4.8f + 9.6f * unit(random), 0});
        o->GetTransform().SetRotation(360 * unit(random));
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        sprite->m_shape = SHAPES[i % 5];
        sprite->SetSize({0.3f + unit(random), 0.3f + unit(random)});
        sprite->SetColor({unit(random), unit(random), unit(random), 1});
        sprite->m_gradient = i % 2 == 0 ? engine::SpriteGradient::Vertical : engine::SpriteGradient::None;
        sprite->m_gradientColor = {0.2f, 0.2f, 0.4f, 1};
        // Periods 2, 3, 5 and 7 for gradient, outline, shape and sorting order share no factor, so
        // the combinations repeat only after 210 sprites.
        sprite->m_outlineWidth = i % 3 == 0 ? 0.04f : 0.0f;
        sprite->SetSortingOrder(i % 7);
        previous = o;
    }

    engine::DrawSystem draw;
    for (auto _ : state) {
        draw.DrawFrame(*device, runtime);
        device->EndFrame();
    }
    // Taken from the last frame alone, which stands for all of them as the scene does not change.
    state.counters["drawn"] = draw.LastStats().drawn;
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(DrawFrameOf500Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
