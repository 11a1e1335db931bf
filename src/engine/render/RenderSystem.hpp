#pragma once

namespace engine {

// Scoped start of the libraries the drawing layer needs (SDL2_ttf, SDL2_image's PNG codec).
// Any number may be alive at once: the first one starts them, the last one shuts text down.
// The video subsystem is not started here: a headless device needs none, and a windowed device
// starts it itself.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;
};

}  // namespace engine
