#include "engine/render/RenderSystem.hpp"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "engine/log/Log.hpp"

namespace engine {
namespace {
int g_users = 0;
bool g_text = false;
}  // namespace

RenderSystem::RenderSystem() {
    if (g_users++ > 0) return;
    g_text = TTF_Init() == 0;
    if (!g_text) Log::Error("text disabled: TTF_Init failed: %s", TTF_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log::Error("PNG support disabled: IMG_Init failed: %s", IMG_GetError());
    }
}

RenderSystem::~RenderSystem() {
    if (--g_users > 0) return;
    if (g_text) TTF_Quit();
    // The PNG codec stays loaded: other code may decode images without a RenderSystem of its
    // own, and SDL_image's shutdown is not counted.
    g_text = false;
}

}  // namespace engine
