/*
 * Measures the interface system on one busy page, without a window. Both benchmarks build the same
 * StorePage before their loop, so only the per-frame work is timed: one sends pointers through the
 * page, the other paints it into a headless device.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Pointer.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace {

using namespace engine;

// A screen of 200 buttons, each a rounded box with a label: a store page's worth.
struct StorePage {
    Runtime runtime;
    // Declared after the runtime and before the interface, so destruction runs in reverse and the
    // runtime goes last.
    RuntimeScope scope{runtime};
    UiSystem ui{runtime};

    StorePage() {
        Object* canvas = runtime.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        for (int i = 0; i < 200; ++i) {
            Object* cell = runtime.CreateObject("cell " + std::to_string(i), canvas);
            auto* rt = cell->AddComponent<RectTransform>();
            rt->SetSizeDelta({110, 60});
            // Ten cells to a row, 120 apart, and twenty rows 35 apart: cell 0 sits at (-600, -330)
            // and cell 199 at (480, 335). Cells are 60 high, so neighbouring rows overlap.
            rt->SetAnchoredPosition({-600.0f + 120.0f * static_cast<float>(i % 10), -330.0f + 35.0f * static_cast<float>(i / 10)});
            UiSprite look;
            look.shape = SpriteShape::RoundedBox;
            look.gradient = UiGradient::Vertical;
            look.gradientColor = {0.9f, 0.5f, 0.1f, 1};
            cell->AddComponent<Image>()->SetSprite(look);
            cell->AddComponent<Button>();
            Object* text = runtime.CreateObject("text", cell);
            auto* trt = text->AddComponent<RectTransform>();
            // Anchored to the cell's corners with no extra size, the text box takes the cell's
            // full area.
            trt->SetAnchors({0, 0}, {1, 1});
            trt->SetSizeDelta({0, 0});
            auto* label = text->AddComponent<Label>();
            label->SetText("<#FFFF00>" + std::to_string(i * 100));
            label->SetFontSize(24);
        }
    }
};

// Layout and two fingers' hit tests, as at the start of every frame.
void UiLayoutAndPointers(benchmark::State& state) {
    StorePage page;
    std::vector<Pointer> pointers(2);
    pointers[0].id = 1;
    pointers[1].id = 2;
    pointers[0].phase = pointers[1].phase = PointerPhase::Stationary;
    float x = 0;
    for (auto _ : state) {
        // The first finger steps right by 7 up to 1204, then starts again at 0, while the second
        // mirrors it, from 1273 down to 76.
        x = x > 1200 ? 0 : x + 7;
        pointers[0].position = {x, 200};
        pointers[1].position = {1280 - x, 500};
        page.ui.DispatchPointers(pointers);
    }
}
BENCHMARK(UiLayoutAndPointers);

// Layout and drawing of the whole page, headless.
void UiDrawPage(benchmark::State& state) {
    auto device = RenderDevice::CreateHeadless(1280, 720);
    if (!device) {
        state.SkipWithError("no headless device");
        return;
    }
    StorePage page;
    for (auto _ : state) {
        device->BeginFrame({0, 0, 0, 1});
        page.ui.Draw(device->GetPainter());
        device->EndFrame();
    }
}
BENCHMARK(UiDrawPage)->Unit(benchmark::kMillisecond);

}  // namespace
