#include "app/App.hpp"

#include <SDL.h>

#include <chrono>

#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/random/Random.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/time/Clock.hpp"

namespace velspan {

namespace {
// Headless runs start at a fixed instant unless --clock says otherwise: 2026-01-01 12:00:00 UTC.
constexpr int64_t DEFAULT_HEADLESS_CLOCK = 1767268800;
constexpr double HEADLESS_FRAME = 1.0 / 60.0;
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
    return true;
}

void App::Shutdown() {
    if (m_runtime) m_runtime.reset();
    // The store is saved once more after everything has had its say.
    if (m_prefs) {
        m_prefs->Save();
        m_prefs.reset();
    }
    engine::Log::SetFile("");
}

bool App::RunFrame(double dt) {
    engine::ClockScope clockScope(*m_clock);
    engine::RandomScope randomScope(*m_random);
    if (m_options.headless) static_cast<engine::ManualClock&>(*m_clock).Advance(dt);
    m_runtime->Frame(dt);
    return !m_quit;
}

int App::Run() {
    if (!Init()) return 1;
    if (m_options.headless) {
        int64_t frames = m_options.frames < 0 ? 600 : m_options.frames;
        for (int64_t i = 0; i < frames && RunFrame(HEADLESS_FRAME); ++i) {
        }
        engine::Log::Info("ran %lld headless frames", static_cast<long long>(frames));
        return 0;
    }
    auto last = std::chrono::steady_clock::now();
    for (int64_t i = 0; m_options.frames < 0 || i < m_options.frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) m_quit = true;
        auto now = std::chrono::steady_clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!RunFrame(dt)) break;
        SDL_Delay(1);
    }
    return 0;
}

}  // namespace velspan
