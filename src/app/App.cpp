#include "app/App.hpp"

#include <SDL.h>

#include <chrono>
#include <cstring>

#include "engine/draw/DrawSystem.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/random/Random.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/time/Clock.hpp"

namespace velspan {

namespace {
// Headless runs start at a fixed instant unless --clock says otherwise: 2026-01-01 12:00:00 UTC.
constexpr int64_t DEFAULT_HEADLESS_CLOCK = 1767268800;
constexpr double HEADLESS_FRAME = 1.0 / 60.0;
constexpr int SCREEN_WIDTH = 1280;  // the logical screen everything is drawn on
constexpr int SCREEN_HEIGHT = 720;
}  // namespace

App::App(AppOptions options) : m_options(std::move(options)) {}

App::~App() { Shutdown(); }

std::filesystem::path App::ResolveDataDir() const {
    if (!m_options.dataDir.empty()) return m_options.dataDir;
    char* pref = SDL_GetPrefPath("drelvik", "velspan");
    std::filesystem::path dir = pref ? pref : ".";
    SDL_free(pref);
    return dir;
}

bool App::Init() {
    m_dataDir = ResolveDataDir();
    std::error_code ec;
    std::filesystem::create_directories(m_dataDir, ec);
    if (ec) {
        engine::Log::Error("cannot create the data folder %s: %s", m_dataDir.string().c_str(), ec.message().c_str());
        return false;
    }
    engine::Log::SetFile((m_dataDir / "velspan.log").string());
    engine::Log::Info("velspan starting (%s, data in %s)", m_options.headless ? "headless" : "window",
                      m_dataDir.string().c_str());

    if (m_options.headless) {
        m_clock = std::make_unique<engine::ManualClock>(m_options.clock.value_or(DEFAULT_HEADLESS_CLOCK), 0);
    } else {
        m_clock = std::make_unique<engine::SystemClock>();
    }
    m_random = std::make_unique<engine::Random>(m_options.seed);
    m_prefs = std::make_unique<engine::PreferenceStore>(m_dataDir / "prefs.json");
    m_runtime = std::make_unique<engine::Runtime>();
    return CreateDevice();
}

bool App::HasDisplay() {
    // Without a display SDL falls back on its invisible drivers; they count only when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !invisible || (asked && *asked);
}

bool App::CreateDevice() {
    if (m_options.headless) {
        m_device = engine::RenderDevice::CreateHeadless(SCREEN_WIDTH, SCREEN_HEIGHT);
    } else {
        m_device = engine::RenderDevice::CreateWindowed("Velspan", SCREEN_WIDTH, SCREEN_HEIGHT);
        if (m_device && !HasDisplay()) m_device.reset();
        if (!m_device) {
            engine::Log::Error("cannot open the game window: no display available; use --headless to run without one");
            return false;
        }
    }
    if (!m_device) {
        engine::Log::Error("cannot make the headless drawing target");
        return false;
    }
    m_draw = std::make_unique<engine::DrawSystem>();
    return true;
}

void App::DrawFrame(bool last) {
    m_draw->DrawFrame(*m_device, *m_runtime);
    m_drewFrame = true;
    // A window's picture must be read before it is presented.
    if (last && !m_options.screenshot.empty()) {
        if (m_device->SaveScreenshot(m_options.screenshot)) {
            engine::Log::Info("screenshot saved to %s", m_options.screenshot.c_str());
        } else {
            m_screenshotFailed = true;
        }
    }
    m_device->EndFrame();
}

void App::Shutdown() {
    if (m_runtime) m_runtime.reset();
    m_draw.reset();
    m_device.reset();
    // The store is saved once more after everything has had its say.
    if (m_prefs) {
        m_prefs->Save();
        m_prefs.reset();
    }
    engine::Log::SetFile("");
}

bool App::RunFrame(double dt, bool last) {
    engine::ClockScope clockScope(*m_clock);
    engine::RandomScope randomScope(*m_random);
    if (m_options.headless) static_cast<engine::ManualClock&>(*m_clock).Advance(dt);
    m_runtime->Frame(dt);
    DrawFrame(last || m_quit);
    return !m_quit;
}

int App::Run() {
    if (!Init()) return 1;
    if (m_options.headless) {
        int64_t frames = m_options.frames < 0 ? 600 : m_options.frames;
        for (int64_t i = 0; i < frames && RunFrame(HEADLESS_FRAME, i + 1 == frames); ++i) {
        }
        engine::Log::Info("ran %lld headless frames", static_cast<long long>(frames));
        return FinishScreenshot();
    }
    auto last = std::chrono::steady_clock::now();
    for (int64_t i = 0; m_options.frames < 0 || i < m_options.frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) m_quit = true;
        auto now = std::chrono::steady_clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!RunFrame(dt, i + 1 == m_options.frames)) break;
        SDL_Delay(1);
    }
    return FinishScreenshot();
}

int App::FinishScreenshot() const {
    if (m_options.screenshot.empty()) return 0;
    if (!m_drewFrame) {
        engine::Log::Error("no frame was drawn, so no screenshot was saved to %s", m_options.screenshot.c_str());
        return 1;
    }
    return m_screenshotFailed ? 1 : 0;
}

}  // namespace velspan
