#pragma once
#include <filesystem>
#include <memory>

#include "app/AppOptions.hpp"

namespace engine {
class Runtime;
class PreferenceStore;
class Clock;
class Random;
}  // namespace engine

namespace velspan {

// One run of the game: settings, data folder, engine services, the start-up scene and the
// main loop (headless frames of exactly 1/60 s, or a window on the wall clock).
class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    int Run();

private:
    bool Init();
    void Shutdown();
    bool RunFrame(double dt);
    std::filesystem::path ResolveDataDir() const;

    AppOptions m_options;
    std::filesystem::path m_dataDir;
    std::unique_ptr<engine::Clock> m_clock;
    std::unique_ptr<engine::Random> m_random;
    std::unique_ptr<engine::PreferenceStore> m_prefs;
    std::unique_ptr<engine::Runtime> m_runtime;
    bool m_quit = false;
};

}  // namespace velspan
