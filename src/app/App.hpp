#pragma once
#include <filesystem>
#include <memory>

#include "app/AppOptions.hpp"

namespace engine {
class DrawSystem;
class RenderDevice;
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

    // The frame's draw pass, for overlays (the interface) to hook into; null before Run.
    engine::DrawSystem* GetDrawSystem() { return m_draw.get(); }

private:
    bool Init();
    void Shutdown();
    bool RunFrame(double dt, bool last);
    bool CreateDevice();
    static bool HasDisplay();
    void DrawFrame(bool last);
    int FinishScreenshot() const;  // the exit code once the frames are done
    std::filesystem::path ResolveDataDir() const;

    AppOptions m_options;
    std::filesystem::path m_dataDir;
    std::unique_ptr<engine::Clock> m_clock;
    std::unique_ptr<engine::Random> m_random;
    std::unique_ptr<engine::PreferenceStore> m_prefs;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<engine::RenderDevice> m_device;
    std::unique_ptr<engine::DrawSystem> m_draw;
    bool m_quit = false;
    bool m_drewFrame = false;
    bool m_screenshotFailed = false;
};

}  // namespace velspan
