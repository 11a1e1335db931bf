/*
 * Runs the game from start-up to exit code, in a window or headless. Run calls Init, which sorts
 * out the replay and the data folder before the engine and then the game are set up, and then
 * repeats RunFrame until a frame limit, a quit or a finished level run ends the loop. A level run
 * adds a LevelRunner system and seeded preferences, and FinishLevelRun decides its exit code. Many
 * of these objects keep bare pointers or references to one another, so the orders in InitEngine
 * and Shutdown belong together and must be changed together.
 */
#include "app/App.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/ComponentRegistration.hpp"
#include "app/LevelRunner.hpp"
#include "ball/PadKeyboard.hpp"
#include "core/GameConstant.hpp"
#include "core/GameAssetManager.hpp"
#include "core/MainModel.hpp"
#include "ball/art/BallLook.hpp"
#include "app/GameAreas.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/draw/DrawSystem.hpp"
#include "engine/input/Input.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/random/Random.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/UiSystem.hpp"
#include "play/LevelManager.hpp"

namespace velspan {

namespace {
// Headless runs start at a fixed instant unless --clock says otherwise: 2026-01-01 12:00:00 UTC.
constexpr int64_t DEFAULT_HEADLESS_CLOCK = 1767268800;
constexpr double HEADLESS_FRAME = 1.0 / 60.0;
constexpr int SCREEN_WIDTH = 1280;  // the logical screen everything is drawn on
constexpr int SCREEN_HEIGHT = 720;
constexpr const char* START_SCENE = "Loading";
constexpr int UI_OVERLAY_ORDER = 0;
constexpr int DEVICE_OVERLAY_ORDER = 100;  // videos and the banner lie over the interface

}  // namespace

// Ties App's own objects to the places the game code finds them through. The last three sit behind
// pointers so that one can be dropped before the rest, as Shutdown does with the audio.
struct App::Bindings {
    engine::DeviceServicesScope services;
    MainModelPrefsScope prefs;
    std::unique_ptr<engine::AudioSource::Binder> audio;
    std::unique_ptr<engine::SkeletonDataLibrary::Binder> skeletons;
    std::unique_ptr<engine::SkeletonDrawerRegistry::Binder> drawers;
};

App::App(AppOptions options) : m_options(std::move(options)) {}

// After a level run Shutdown has been called already; this second call then finds the runtime and
// the preferences gone and raises no quit and saves nothing.
App::~App() { Shutdown(); }

std::filesystem::path App::ResolveDataDir() const {
    if (!m_options.dataDir.empty()) return m_options.dataDir;
    char* pref = SDL_GetPrefPath("drelvik", "velspan");
    std::filesystem::path dir = pref ? pref : ".";
    // SDL hands over ownership of the string; the path has copied it by now. When SDL gives none,
    // the current folder is used.
    SDL_free(pref);
    return dir;
}

std::filesystem::path App::ResourceDir() const { return GameAssetManager::ResourceDir(); }

// Settles which kind of run this is. A replay with a level header makes a level run, as does
// --level, which also lets a replay do without the header. Any other file must parse as plain
// scripted input and leaves m_levelRun false. False is returned only for a replay that fits none
// of these.
bool App::PrepareLevelRun() {
    m_levelRun = !m_options.level.empty();
    if (m_options.replay.empty()) return true;
    std::vector<std::string> errors;
    auto replay = LevelReplay::Load(m_options.replay, errors);
    if (!m_levelRun && (!replay || !replay->HasLevelHeader())) {
        // Not a level replay: plain scripted input from the start, if it reads as such.
        std::ifstream in(m_options.replay, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Only a test of the text: InitGame loads the file again and plays it.
        if (in && engine::InputScript::Parse(text.str(), nullptr)) return true;
        if (replay) errors.push_back("a level replay needs a \"level\" line, or --level");
        // Drops a replay that loaded but names no level, so that it is rejected below like an
        // unreadable one.
        replay.reset();
    }
    if (!replay) {
        for (const std::string& e : errors) std::fprintf(stderr, "%s: %s\n", m_options.replay.c_str(), e.c_str());
        std::fprintf(stderr, "%s: the replay is rejected; nothing was played\n", m_options.replay.c_str());
        // Lets Run answer with exit code 2 instead of the 1 of other start-up failures.
        m_replayRejected = true;
        return false;
    }
    m_levelRun = true;
    m_levelReplay = std::move(replay);
    return true;
}

// The --level option wins over the replay, and the replay's name over its index. A replay with
// index 12 and no name gives "12"; one with neither gives "0".
std::string App::RequestedLevel() const {
    if (!m_options.level.empty() || !m_levelReplay) return m_options.level;
    return !m_levelReplay->levelName.empty() ? m_levelReplay->levelName
                                             : std::to_string(m_levelReplay->levelIndex.value_or(0));
}

void App::SeedLevelRun() {
    // Level N is played as the next one after a completed N - 1; a name is placed by the level list.
    const std::string level = RequestedLevel();
    char* end = nullptr;
    const long index = std::strtol(level.c_str(), &end, 10);
    // The whole text must be a number: "12" stores 11 and "0" stores -1, while "12b" stops the
    // parse at the b and is taken as a name, as is "-3".
    if (!level.empty() && end && *end == '\0' && index >= 0) {
        m_prefs->SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, static_cast<int32_t>(index) - 1);
        m_prefs->Save();
    } else {
        LevelManager::s_requestedName = level;
        // The gameplay scene reads the level number before the level list places the name (the
        // tutorial, the pad): until then the replay's own index stands in.
        if (m_levelReplay && m_levelReplay->levelIndex && *m_levelReplay->levelIndex >= 0) {
            m_prefs->SetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, static_cast<int32_t>(*m_levelReplay->levelIndex) - 1);
            m_prefs->Save();
        }
    }
}

// Reports, checks and then shuts down, in that order, since Shutdown destroys the runner and the
// preferences that the checks read. The temporary folder is removed only after that, because
// Shutdown still saves the preferences into it.
int App::FinishLevelRun() {
    std::printf("%s\n", m_runner->ReportJson().c_str());
    std::fflush(stdout);
    std::vector<std::string> problems;
    if (m_runner->ReplayFailed()) problems.push_back(m_runner->Error());
    if (m_levelReplay && m_runner->HasExpectations()) {
        problems = m_runner->Verify(m_dataDir / "analytics.jsonl",
                                    m_prefs ? m_prefs->GetInt(GameConstant::PLAYER_PREF_MAP_LEVEL, -1) : -1);
    }
    for (const std::string& p : problems) std::fprintf(stderr, "level run: %s\n", p.c_str());
    const int code = problems.empty() ? 0 : 1;
    Shutdown();
    if (m_tempDataDir) {
        std::error_code ec;
        if (code == 0) std::filesystem::remove_all(m_dataDir, ec);
        else std::fprintf(stderr, "level run: the data folder is kept at %s\n", m_dataDir.string().c_str());
    }
    return code;
}

bool App::Init() {
    if (!PrepareLevelRun()) return false;
    if (m_levelRun && m_options.dataDir.empty()) {
        // A level run starts on a fresh data folder of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "velspan-level-XXXXXX").string();
        // mkdtemp fills in the X's in place, so the pattern has to be a writable string, and its
        // result points into that string; dataDir takes a copy.
        if (char* made = mkdtemp(pattern.data())) {
            m_options.dataDir = made;
            // Marks the folder as the run's own, so FinishLevelRun may delete it. A folder given
            // in the options does not set this.
            m_tempDataDir = true;
        }
    }
    m_dataDir = ResolveDataDir();
    std::error_code ec;
    std::filesystem::create_directories(m_dataDir, ec);
    // A folder that exists already is no error here. It has to be there before the log file is
    // opened inside it.
    if (ec) {
        engine::Log::Error("cannot create the data folder %s: %s", m_dataDir.string().c_str(), ec.message().c_str());
        return false;
    }
    engine::Log::SetFile((m_dataDir / "velspan.log").string());
    engine::Log::Info("velspan starting (%s, data in %s)", m_options.headless ? "headless" : "window",
                      m_dataDir.string().c_str());
    return InitEngine() && InitGame();
}

// Builds the services so that each finds what it needs already made. A failure partway, such as
// having no device, leaves the later pointers empty, and Shutdown copes with that.
bool App::InitEngine() {
    if (m_options.headless) {
        // This clock moves only when RunFrame advances it, so headless time depends on the frame
        // count and not on the machine's speed.
        m_clock = std::make_unique<engine::ManualClock>(m_options.clock.value_or(DEFAULT_HEADLESS_CLOCK), 0);
    } else {
        m_clock = std::make_unique<engine::SystemClock>();
    }
    m_random = std::make_unique<engine::Random>(m_options.seed);
    m_clockScope = std::make_unique<engine::ClockScope>(*m_clock);
    m_randomScope = std::make_unique<engine::RandomScope>(*m_random);
    m_prefs = std::make_unique<engine::PreferenceStore>(m_dataDir / "prefs.json");
    // Done before the services, the runtime and the scenes exist, so whatever reads the level
    // number later finds the seeded one.
    if (m_levelRun) SeedLevelRun();

    engine::DeviceSettings settings;
    settings.dataDir = m_dataDir;
    settings.remoteConfigFile = m_options.remoteConfig;
    settings.platform = m_options.platform;
    settings.language = m_options.language;
    settings.headless = m_options.headless;
    settings.development = m_options.dev;
    // A level replay says what the video stand-in does; --set still has the last word.
    if (m_levelReplay) settings.Set("ads.available", m_levelReplay->ads == "rewarded" ? "true" : "false");
    settings.AddSettings(m_options.settings);
    m_services = std::make_unique<engine::DeviceServices>(settings);

    m_runtime = std::make_unique<engine::Runtime>();
    m_scope = std::make_unique<engine::RuntimeScope>(*m_runtime);
    m_services->Attach(*m_runtime);
    if (!CreateDevice()) return false;

    m_audio = std::make_unique<engine::AudioSystem>(m_options.headless);
    m_audio->LoadClips((ResourceDir() / "audio").string());
    m_input = std::make_unique<engine::Input>();
    // With --level alone there is no replay, so the runner gets an empty one along with the
    // requested level.
    if (m_levelRun) {
        // Before the input, so that a tick's presses reach it in the frame that runs the tick.
        m_runner = std::make_unique<LevelRunner>(*m_input, m_levelReplay.value_or(LevelReplay{}), RequestedLevel(),
                                                 m_options.trace, m_options.maxSteps);
        m_runtime->AddSystem(m_runner.get());
    }
    // SDL reports mouse positions in window coordinates, while the game works in the 1280 by 720
    // logical screen. The callback keeps a bare device pointer, which is why Shutdown drops the
    // input before the device.
    m_input->SetWindowToLogical([device = m_device.get()](int x, int y) {
        engine::PointF p = device->WindowToLogical({static_cast<float>(x), static_cast<float>(y)});
        return engine::Vector2{p.x, p.y};
    });
    m_runtime->AddSystem(m_input.get());
    m_padKeys = std::make_unique<PadKeyboard>(*m_input);
    m_runtime->AddSystem(m_padKeys.get());
    m_ui = std::make_unique<engine::UiSystem>(*m_runtime, m_input.get());
    // Both overlays capture bare pointers. Shutdown drops the interface and only later the draw
    // system, which works because no frame is drawn in between.
    m_draw->AddOverlay([ui = m_ui.get()](engine::Painter& p) { ui->Draw(p); }, UI_OVERLAY_ORDER);
    m_draw->AddOverlay([services = m_services.get()](engine::Painter& p) { services->DrawOverlay(p); },
                       DEVICE_OVERLAY_ORDER);

    m_skeletons = std::make_unique<engine::SkeletonDataLibrary>();
    m_skeletons->LoadFolder(ResourceDir() / "skeletons");
    m_drawers = std::make_unique<engine::SkeletonDrawerRegistry>();
    // A missing looks file does not stop the start: the drawers are then registered with a default
    // BallLookBook.
    auto looks = GameAssetManager::ReadResource("catalogues/skin-looks.json");
    RegisterSkeletonDrawers(*m_drawers, looks ? BallLookBook::Parse(*looks) : BallLookBook{});

    // Comes last because it refers to the services, preferences, audio, runtime, skeletons and
    // drawers made above. The braces construct both scope members in place, without a copy or
    // move.
    m_bindings.reset(new Bindings{engine::DeviceServicesScope(*m_services), MainModelPrefsScope(*m_prefs),
                                  std::make_unique<engine::AudioSource::Binder>(*m_audio, *m_runtime),
                                  std::make_unique<engine::SkeletonDataLibrary::Binder>(*m_skeletons),
                                  std::make_unique<engine::SkeletonDrawerRegistry::Binder>(*m_drawers)});
    return true;
}

bool App::InitGame() {
    // Has to precede the loading of the start scene, whose components are built from this
    // registry.
    RegisterAllComponents(m_runtime->Registry());
    // Headless runs finish their decryptions in start order, so every run is the same.
    GameAssetManager::SetDecryptOnWorker(!m_options.headless);

    // The start-up scene is plain data; the others come out of the encrypted containers.
    const std::string startFile = "scenes/" + std::string(START_SCENE) + ".json";
    auto text = GameAssetManager::ReadResource(startFile);
    std::vector<std::string> errors;
    auto file = text ? engine::SceneFile::Parse(*text, startFile, errors) : std::nullopt;
    if (!file) {
        for (auto& e : errors) engine::Log::Error("%s", e.c_str());
        engine::Log::Error("cannot read the start-up scene %s; the game data is missing", startFile.c_str());
        return false;
    }
    // The callback shares ownership of the parsed file, so the scene can still be built after this
    // function has returned.
    auto shared = std::make_shared<engine::SceneFile>(std::move(*file));
    engine::Runtime* runtime = m_runtime.get();
    m_runtime->RegisterScene(START_SCENE, [shared, runtime](engine::Scene& scene) {
        return shared->BuildInto(scene, nullptr, runtime->SceneContext());
    });
    // Plain scripted input only; in a level run the runner holds the replay instead.
    if (!m_options.replay.empty() && !m_levelRun) {
        auto script = engine::InputScript::Load(m_options.replay);
        if (!script) return false;
        m_input->PlayScript(std::move(*script));
    }
    return m_runtime->LoadSceneImmediate(START_SCENE);
}

// With the dummy driver this is false when SDL_VIDEODRIVER is unset or empty and true when it is
// set. The variable's value is not compared with the driver in use, and having no driver name at
// all counts as a display.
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
        // Checked after the window is made, since SDL names no current driver until video is
        // initialised. Dropping the device sends this case into the same error as a window that
        // failed to open.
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
    // Made here so that InitEngine can add its overlays as soon as this returns.
    m_draw = std::make_unique<engine::DrawSystem>();
    // Avatar pictures become textures of this device, once each.
    GameAssetManager::SetTextureMaker([device = m_device.get()](const std::vector<std::uint8_t>& png) {
        return std::shared_ptr<const engine::Texture>(engine::Texture::FromPng(*device, png));
    });
    return true;
}

// Draws and ends one frame. Only a call with last set writes the screenshot, and a failure to
// write it is remembered for FinishScreenshot and does not stop the run.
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

void App::Quit() {
    // Quit callbacks run before anything is destroyed, and only once.
    if (m_quitRaised) return;
    // Set before the callbacks run, so one that leads back here returns at once.
    m_quitRaised = true;
    if (m_services && m_runtime) m_services->Device().RaiseQuit();
}

void App::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // Only a flag: the current loop pass still runs its frame, and RunFrame then reports
            // the end. The return keeps quit events from the input and the interface, while pause
            // events go on to both.
            m_quit = true;
            return;
        // Phones report going to the background and desktops report minimising; both reach the
        // game as the same pause.
        case SDL_APP_WILLENTERBACKGROUND: m_services->Device().RaisePause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: m_services->Device().RaisePause(false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) m_services->Device().RaisePause(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) m_services->Device().RaisePause(false);
            break;
        default: break;
    }
    m_input->HandleEvent(e);
    m_ui->HandleEvent(e);
}

// Takes everything down in dependency order and accepts a start-up that stopped halfway. The quit
// callbacks and the detaching come first, as both need a living runtime.
void App::Shutdown() {
    if (m_runtime) {
        Quit();
        if (m_services) m_services->Detach();
    }
    // Was built on both the runtime and the input, so it goes before either.
    m_ui.reset();
    // The audio stepper is one of the runtime's systems, so it leaves before the runtime does;
    // sources destroyed after it stop nothing, and the audio system silences every voice itself.
    if (m_bindings) m_bindings->audio.reset();
    m_scope.reset();
    m_runtime.reset();  // scene objects go first, while the other services still answer
    // The runtime held these two as bare system pointers, so they outlive it; both refer to the
    // input, so they go before it.
    m_padKeys.reset();
    m_runner.reset();
    // Kept until now so that scene objects could still reach the services, preferences, skeletons
    // and drawers while being destroyed. The objects it refers to are released only below.
    m_bindings.reset();
    m_input.reset();
    m_draw.reset();
    // The texture maker captured the bare device pointer, so it is cleared before the device goes.
    GameAssetManager::SetTextureMaker({});
    m_device.reset();
    m_audio.reset();
    m_drawers.reset();
    m_skeletons.reset();
    m_services.reset();
    // The store is saved once more after everything has had its say.
    if (m_prefs) {
        m_prefs->Save();
        m_prefs.reset();
    }
    engine::Log::SetFile("");
}

// Advances one frame and returns false once a quit was asked for. The headless clock moves first,
// so the frame already sees its new time; the cast relies on InitEngine making a ManualClock for
// headless runs.
bool App::RunFrame(double dt, bool last) {
    if (m_options.headless) static_cast<engine::ManualClock&>(*m_clock).Advance(dt);
    m_runtime->Frame(dt);
    // Headless, only a frame that is saved is drawn: the simulation never waits on drawing.
    if (!m_options.headless || ((last || m_quit) && !m_options.screenshot.empty())) DrawFrame(last || m_quit);
    return !m_quit;
}

// Returns the process exit code: 0 for success, 2 for a rejected replay and 1 for other failures.
// A negative frame count in the options means no limit, except in a plain headless run, which then
// gets a default.
int App::Run() {
    if (!Init()) return m_replayRejected ? 2 : 1;
    if (m_runner) {
        // A level run goes until the run ends (or --frames, when given).
        const bool window = !m_options.headless;
        auto last = std::chrono::steady_clock::now();
        for (int64_t i = 0; !m_runner->Done() && (m_options.frames < 0 || i < m_options.frames); ++i) {
            // Headless level runs step by a fixed sixtieth of a second; with a window the measured
            // time replaces it.
            double dt = HEADLESS_FRAME;
            if (window) {
                SDL_Event e;
                while (SDL_PollEvent(&e)) HandleEvent(e);
                auto now = std::chrono::steady_clock::now();
                dt = std::chrono::duration<double>(now - last).count();
                last = now;
            }
            if (!RunFrame(dt, false)) break;
        }
        // The loop passes false for last, so the end of the run is drawn here, while the runtime
        // and device still exist.
        if (!m_options.screenshot.empty()) DrawFrame(true);
        return FinishLevelRun();
    }
    if (m_options.headless) {
        // Without --frames this is 600 steps of 1/60 s, or 10 seconds of game time.
        int64_t frames = m_options.frames < 0 ? 600 : m_options.frames;
        for (int64_t i = 0; i < frames && RunFrame(HEADLESS_FRAME, i + 1 == frames); ++i) {
        }
        engine::Log::Info("ran %lld headless frames", static_cast<long long>(frames));
        return FinishScreenshot();
    }
    using Clock = std::chrono::steady_clock;
    // Started after Init, so loading time does not end up in the first frame's step.
    auto last = Clock::now();
    for (int64_t i = 0; m_options.frames < 0 || i < m_options.frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e);
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // Without a frame limit the comparison does not match, and the last picture is then taken
        // when a quit ends the run.
        if (!RunFrame(dt, i + 1 == m_options.frames)) break;
        // Hold the frame rate the game asked for; vsync may already hold it lower.
        if (int fps = engine::Time::TargetFrameRate(); fps > 0) {
            // Counted from the start of this frame: at 60 fps the target lies 16.7 ms after now,
            // so a frame that took 5 ms leaves 11.7 ms, cut to a delay of 11 whole milliseconds.
            auto target = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            auto left = target - Clock::now();
            if (left > std::chrono::milliseconds(1))
                SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
        }
    }
    return FinishScreenshot();
}

int App::FinishScreenshot() const {
    if (m_options.screenshot.empty()) return 0;
    // Happens with --frames 0, for example, where the loop body does not run at all.
    if (!m_drewFrame) {
        engine::Log::Error("no frame was drawn, so no screenshot was saved to %s", m_options.screenshot.c_str());
        return 1;
    }
    return m_screenshotFailed ? 1 : 0;
}

}  // namespace velspan
