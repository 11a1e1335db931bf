#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "app/AppOptions.hpp"
#include "app/LevelReplay.hpp"

union SDL_Event;

namespace engine {
class AudioSource;
class ClockScope;
class RandomScope;
class AudioSystem;
class Clock;
class DeviceServices;
class DrawSystem;
class Input;
class PreferenceStore;
class Random;
class RenderDevice;
class Runtime;
class RuntimeScope;
class SkeletonDataLibrary;
class SkeletonDrawerRegistry;
class UiSystem;
}  // namespace engine

namespace velspan {

class LevelRunner;
class PadKeyboard;

// One run of the game: settings, data folder, engine services, the start-up scene and the
// main loop (headless frames of exactly 1/60 s, or a window on the wall clock).
class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    int Run();

    // Frame by frame, for benchmarks: Begin sets everything up as Run does, StepFrame runs one
    // frame of dt seconds (headless: nothing is drawn). The level runner, when there is one.
    bool Begin() { return Init(); }
    bool StepFrame(double dt) { return RunFrame(dt, false); }
    const LevelRunner* Runner() const { return m_runner.get(); }

    // The frame's draw pass, for overlays to hook into; null before Run.
    engine::DrawSystem* GetDrawSystem() { return m_draw.get(); }

private:
    bool Init();
    // Reads a level replay and decides whether this is a level run; false on a damaged replay.
    bool PrepareLevelRun();
    void SeedLevelRun();
    std::string RequestedLevel() const;  // index or name, from --level or the replay
    int FinishLevelRun();
    bool InitEngine();
    bool InitGame();
    void Shutdown();
    bool RunFrame(double dt, bool last);
    bool CreateDevice();
    static bool HasDisplay();
    void DrawFrame(bool last);
    void HandleEvent(const SDL_Event& e);
    void Quit();
    int FinishScreenshot() const;  // the exit code once the frames are done
    std::filesystem::path ResolveDataDir() const;
    std::filesystem::path ResourceDir() const;

    AppOptions m_options;
    std::filesystem::path m_dataDir;
    std::unique_ptr<engine::Clock> m_clock;
    std::unique_ptr<engine::Random> m_random;
    // The controlled clock and random source hold from the first component on.
    std::unique_ptr<engine::ClockScope> m_clockScope;
    std::unique_ptr<engine::RandomScope> m_randomScope;
    std::unique_ptr<engine::PreferenceStore> m_prefs;
    std::unique_ptr<engine::DeviceServices> m_services;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<engine::RuntimeScope> m_scope;
    std::unique_ptr<engine::AudioSystem> m_audio;
    std::unique_ptr<engine::Input> m_input;
    std::unique_ptr<engine::UiSystem> m_ui;
    std::unique_ptr<engine::SkeletonDataLibrary> m_skeletons;
    std::unique_ptr<engine::SkeletonDrawerRegistry> m_drawers;
    std::unique_ptr<engine::RenderDevice> m_device;
    std::unique_ptr<engine::DrawSystem> m_draw;
    struct Bindings;  // scoped binders of the process-wide services, for the app's life
    std::unique_ptr<Bindings> m_bindings;
    std::optional<LevelReplay> m_levelReplay;  // a level run's replay (empty replay: none given)
    bool m_levelRun = false;
    bool m_replayRejected = false;
    bool m_tempDataDir = false;                 // made for this level run, removed when it passes
    std::unique_ptr<LevelRunner> m_runner;
    std::unique_ptr<PadKeyboard> m_padKeys;  // the desktop keys as fingers on the shown buttons
    bool m_quit = false;
    bool m_quitRaised = false;
    bool m_drewFrame = false;
    bool m_screenshotFailed = false;
};

}  // namespace velspan
