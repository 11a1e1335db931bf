/*
 * Reads three encrypted containers, decrypts each to Base64 text, decodes that to bytes and, once
 * the third has arrived, builds them in one pass that ends in completeEvent or in the failed flag.
 * Start begins this, and the waiting steps run as sequences on the component. Opening a scene and
 * looking up a level depend on the built containers and find nothing before that pass. Avatar
 * pictures take the same decrypting route on demand, one decoding per skin at a time, and stay
 * cached for the component's life.
 */
#include "core/GameAssetManager.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

#include "core/DecodeString.hpp"
#include "core/GameConstant.hpp"
#include "core/GameUtils.hpp"
#include "engine/crypto/Base64.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/task/Task.hpp"
#include "engine/tween/Tweens.hpp"

#ifndef VELSPAN_RESOURCE_DIR
// Used when the build names no folder; being relative, it resolves against the working directory
// of the process.
#define VELSPAN_RESOURCE_DIR "resources"
#endif

namespace velspan {
namespace {

// Keys for PathOfKind and BytesOfKind. Both treat any value other than the first two as the levels
// container, so a new kind needs its own case in each.
constexpr int KIND_SCENE_MAIN = 1;
constexpr int KIND_SCENE_LEVEL = 2;
constexpr int KIND_LEVELS = 3;
constexpr float START_DELAY = 0.1f;      // s of game time before loading begins
constexpr float PROGRESS_FROM = 0.8f;    // where the progress reports start while a scene opens
constexpr float PROGRESS_TWEEN = 0.5f;   // s
constexpr float ASYNC_READY = 0.9f;      // background-load progress once the scene is ready

const char* PathOfKind(int kind) {
    switch (kind) {
        case KIND_SCENE_MAIN: return "bundles/scene-main";
        case KIND_SCENE_LEVEL: return "bundles/scene-level";
        default: return "bundles/levels";
    }
}

// A function-local static is built on first use, so the folder can be set or read from other
// static initialisers whatever their order.
std::filesystem::path& ResourceDirSetting() {
    static std::filesystem::path dir = VELSPAN_RESOURCE_DIR;
    return dir;
}

bool& DecryptOnWorkerSetting() {
    static bool onWorker = true;
    return onWorker;
}

// A trial build of the container's scene as detached objects (never woken); logs why it fails.
bool CanBuildScene(const AssetContainer& container, engine::Runtime& runtime) {
    // A container without a scene skips the build and leaves errors empty, so the test below needs
    // both conditions to count as success.
    const engine::SceneFile* scene = container.FindScene();
    std::vector<std::string> errors;
    if (scene) scene->BuildDetached(runtime.SceneContext(), errors);
    if (scene && errors.empty()) return true;
    for (const std::string& e : errors) engine::Log::Error("%s", e.c_str());
    engine::Log::Error("Asset container %s: its scene %s cannot be built", container.ContainerName().c_str(),
                       container.SceneName().c_str());
    return false;
}

std::string PassPhrase() { return GameConstant::DECODE_STRING; }

// The pixel size of PNG bytes; none when they are not a readable PNG.
std::optional<std::pair<int, int>> PngSize(const std::vector<std::uint8_t>& png) {
    // SDL takes the length as an int, so a larger buffer is refused before the cast could change
    // its size.
    if (png.empty() || png.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    if (!stream) return std::nullopt;
    // The 1 hands the stream over to SDL_image, which closes it on failure too; only the surface
    // is left to free.
    SDL_Surface* surface = IMG_LoadTyped_RW(stream, 1, "PNG");
    if (!surface) return std::nullopt;
    std::pair<int, int> size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

}  // namespace

std::optional<std::string> GameAssetManager::ReadResource(const std::string& path) {
    const std::filesystem::path file = GameAssetManager::ResourceDir() / path;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Resource %s is missing (%s)", path.c_str(), file.string().c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file does not count as bad: it is returned as an empty string, not as none, and is
    // left for the caller's later steps to refuse.
    if (in.bad()) {
        engine::Log::Error("Resource %s could not be read", path.c_str());
        return std::nullopt;
    }
    // Calling str() on the moved stream lets the buffer be taken over instead of copied, which
    // matters for large containers.
    return std::move(text).str();
}

void GameAssetManager::SetResourceDir(std::filesystem::path dir) { ResourceDirSetting() = std::move(dir); }
const std::filesystem::path& GameAssetManager::ResourceDir() { return ResourceDirSetting(); }
void GameAssetManager::SetDecryptOnWorker(bool onWorker) { DecryptOnWorkerSetting() = onWorker; }
bool GameAssetManager::DecryptOnWorker() { return DecryptOnWorkerSetting(); }

// The resource folder, the decrypt setting and the texture maker are settings of the app and keep
// their values.
void GameAssetManager::ResetStatics() {
    api.Reset();
    updateEvent.Clear();
    completeEvent.Clear();
}

void GameAssetManager::Awake() {
    api.Bind(this);
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->DontDestroyOnLoad(&GetObject());
}

void GameAssetManager::Start() {
    StartSequence(LoadContainers());
}

void GameAssetManager::OnDestroy() {
    api.Unbind(this);  // no caller may reach a destroyed loader
}

// Reads run one after another in this order. When the second file is missing, the first is already
// being decoded, but the count then cannot reach three, so nothing is built.
engine::Sequence GameAssetManager::LoadContainers() {
    co_await engine::WaitSeconds{START_DELAY};
    m_loadCount = 0;
    for (int kind : {KIND_SCENE_MAIN, KIND_SCENE_LEVEL, KIND_LEVELS}) {
        std::optional<std::string> text = ReadResource(PathOfKind(kind));
        if (!text) {
            engine::Log::Error("Asset container %s could not be read; loading stops", PathOfKind(kind));
            Fail();
            co_return;
        }
        // The decoding takes the text over, so it is released here as soon as it has started.
        StartSequence(DecodeContainer(kind, std::move(*text)));
    }
}

// The text is taken by value because a reference could dangle once the coroutine is suspended;
// path may stay a pointer, as it refers to a string literal.
engine::Sequence GameAssetManager::DecodeContainer(int kind, std::string text) {
    const char* path = PathOfKind(kind);
    engine::Task<std::string> task =
        GameUtils::DecryptString(std::move(text), PassPhrase(), GameUtils::KEY_SIZE, DecryptOnWorker());
    co_await engine::Await(task);
    if (!task->Succeeded()) {
        engine::Log::Error("Asset container %s could not be decrypted (damaged, truncated or made with another "
                           "pass phrase)", path);
        Fail();
        co_return;
    }
    std::optional<std::vector<std::uint8_t>> bytes = engine::Base64Decode(*task->value);
    // Frees the decrypted text now, since the task would otherwise hold it beside the decoded
    // bytes through the build below.
    task->value.reset();
    if (!bytes) {
        engine::Log::Error("Asset container %s decrypted to text that is not Base64", path);
        Fail();
        co_return;
    }
    BytesOfKind(kind) = std::move(*bytes);
    // Counts successes only: the failing branches return before this line. The results may arrive
    // in any order, as each goes to its own buffer; counts 1 and 2 just return, and 3 starts the
    // build.
    if (++m_loadCount > 2) BuildContainers();
}

// Stops at the first container that fails. Those built before it stay set, so a non-null bundle
// does not mean the load succeeded; m_loaded does.
void GameAssetManager::BuildContainers() {
    engine::Runtime* runtime = engine::Runtime::Current();
    bool ok = runtime != nullptr;
    for (int kind : {KIND_SCENE_MAIN, KIND_SCENE_LEVEL, KIND_LEVELS}) {
        if (!ok) break;
        std::vector<std::string> errors;
        std::optional<AssetContainer> loaded = AssetContainer::Load(BytesOfKind(kind), PathOfKind(kind), errors);
        for (const std::string& e : errors) engine::Log::Error("%s", e.c_str());
        if (!loaded) {
            ok = false;
            break;
        }
        auto container = std::make_shared<const AssetContainer>(std::move(*loaded));
        // A scene container without its scene would leave the game with nothing to open.
        if (kind != KIND_LEVELS && !AssetContainer::RegisterScene(container, *runtime)) {
            engine::Log::Error("Asset container %s holds no scene", PathOfKind(kind));
            ok = false;
            break;
        }
        // Nor would one whose scene cannot be built: found now, by a trial build of detached
        // objects (never woken), not when the player taps Play.
        if (kind != KIND_LEVELS && !CanBuildScene(*container, *runtime)) {
            ok = false;
            break;
        }
        engine::Log::Info("Asset container %s loaded: %zu files%s%s", PathOfKind(kind), container->FileCount(),
                          container->SceneName().empty() ? "" : ", scene ", container->SceneName().c_str());
        if (kind == KIND_SCENE_MAIN) m_bundleSceneMain = std::move(container);
        else if (kind == KIND_SCENE_LEVEL) m_bundleSceneLevel = std::move(container);
        else m_bundleLevel = std::move(container);
    }
    // Swapping with an empty temporary gives the memory back, which clear() need not do. It runs
    // after a failure as well, before the early return.
    for (int kind : {KIND_SCENE_MAIN, KIND_SCENE_LEVEL, KIND_LEVELS}) std::vector<std::uint8_t>().swap(BytesOfKind(kind));
    // m_failed is tested beside ok because ReportUnusableData may have set it while the containers
    // were decoding; good containers must not complete a failed load.
    if (!ok || m_failed) {
        Fail();
        return;
    }
    // Set before the event, so a listener that asks IsLoaded() already gets true.
    m_loaded = true;
    completeEvent.Raise();
}

std::vector<std::uint8_t>& GameAssetManager::BytesOfKind(int kind) {
    return kind == KIND_SCENE_MAIN ? m_seceneMain : kind == KIND_SCENE_LEVEL ? m_sceneLevel : m_levels;
}

void GameAssetManager::ReportUnusableData(const std::string& what) {
    engine::Log::Error("%s; the game cannot start without it", what.c_str());
    Fail();
}

// May be called several times, for instance by two containers that both fail; only the first call
// logs, and nothing here clears the flag again.
void GameAssetManager::Fail() {
    if (!m_failed) engine::Log::Error("Game data failed to load; the start-up screen reports it");
    m_failed = true;
}

// The progress tween and the scene change run independently: the tween is not a measure of
// loading. Moving linearly from 0.8 to 1 in 0.5 s, it reports about 0.9 after 0.25 s.
void GameAssetManager::OpenSceneLevel(bool loading) {
    if (loading) {
        // Owned by this persistent component, so it runs on after the scene change.
        m_progress = PROGRESS_FROM;
        engine::Tweens::To<float>(
            Life(), [this] { return m_progress; },
            [this](float value) {
                m_progress = value;
                updateEvent.Raise(value);
            },
            1.0f, PROGRESS_TWEEN)
            .SetEase(engine::Ease::Linear);
    }
    StartSequence(OpenSceneLevelNextFrame());
}

engine::Sequence GameAssetManager::OpenSceneLevelNextFrame() {
    // The bundle is looked up after the wait, so the check reflects the state at the moment of
    // opening.
    co_await engine::WaitFrame{};
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!m_bundleSceneLevel || !runtime) {
        engine::Log::Error("The gameplay scene is not loaded; nothing opens");
        co_return;
    }
    runtime->LoadScene(m_bundleSceneLevel->SceneName());
}

void GameAssetManager::OpenSceneMain(bool isAsync) { StartSequence(LoadSceneMain(isAsync)); }

engine::Sequence GameAssetManager::LoadSceneMain(bool isAsync) {
    co_await engine::WaitFrame{};
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!m_bundleSceneMain || !runtime) {
        engine::Log::Error("The main-menu scene is not loaded; nothing opens");
        co_return;
    }
    const std::string& name = m_bundleSceneMain->SceneName();
    if (!isAsync) {
        runtime->LoadScene(name);
        co_return;
    }
    std::shared_ptr<engine::AsyncSceneLoad> load = runtime->LoadSceneAsync(name);
    // Holds the finished scene back, so that listeners get a progress of 1 before the current
    // scene is replaced.
    load->allowSceneActivation = false;
    while (!load->isDone) {
        const float progress = load->progress;
        // Maps background progress 0 to 0.9 onto 0.8 to 1: 0 gives 0.8, 0.45 gives 0.45 * 0.2 /
        // 0.9 + 0.8 = 0.9, and 0.9 gives 1. The min caps progress beyond 0.9.
        updateEvent.Raise(std::min(progress * (1.0f - PROGRESS_FROM) / ASYNC_READY + PROGRESS_FROM, 1.0f));
        if (progress >= ASYNC_READY) {
            updateEvent.Raise(1.0f);
            // Permits the switch but does not end the loop; it goes on until isDone, so listeners
            // can receive 1 more than once.
            load->allowSceneActivation = true;
        }
        co_await engine::WaitFrame{};
    }
}

// For "3" the template asked for is "level-3". The pointer refers into the levels container, which
// this component shares in owning.
const engine::SceneFile* GameAssetManager::GetLevel(const std::string& levelName) const {
    return m_bundleLevel ? m_bundleLevel->GetTemplate("level-" + levelName) : nullptr;
}

void GameAssetManager::GetAvatar(int skin, AvatarImage image, bool nativeSize, engine::LifeToken imageLife) {
    if (!image) return;
    AvatarRequest request{std::move(image), nativeSize, std::move(imageLife)};
    // Only successful decodings are cached, so a skin that failed is read from disk again at its
    // next request.
    if (auto cached = m_avatars.find(skin); cached != m_avatars.end()) {
        Deliver(request, *cached->second);
        return;
    }
    // Creates the entry for a skin not yet being decoded. The request must be queued before the
    // sequence starts, because an inline decoding can finish inside StartSequence and would find
    // no one to serve.
    AvatarDecoding& decoding = m_avatarDecodings[skin];
    decoding.requests.push_back(std::move(request));
    if (decoding.sequence.IsRunning()) return;  // that decoding serves this request too

    const std::string path = "avatars/avatar-" + std::to_string(skin) + ".png";
    std::optional<std::string> text = ReadResource(path);
    if (!text) {
        engine::Log::Error("Avatar picture of skin %d is missing", skin);
        // Drops the queued request with the entry; a later request starts afresh.
        m_avatarDecodings.erase(skin);
        return;
    }
    engine::SequenceHandle sequence = StartSequence(DecodeAvatar(skin, std::move(*text)));
    // The sequence may already have finished (and dropped the entry) inside StartSequence.
    if (auto it = m_avatarDecodings.find(skin); it != m_avatarDecodings.end()) it->second.sequence = sequence;
}

engine::Sequence GameAssetManager::DecodeAvatar(int skin, std::string text) {
    engine::Task<std::string> task =
        GameUtils::DecryptString(std::move(text), PassPhrase(), GameUtils::KEY_SIZE, DecryptOnWorker());
    co_await engine::Await(task);
    // The requests are moved out and the entry erased before any early return, so a failed
    // decoding leaves nothing behind that would look like one in progress.
    std::vector<AvatarRequest> requests;
    if (auto it = m_avatarDecodings.find(skin); it != m_avatarDecodings.end()) {
        requests = std::move(it->second.requests);
        m_avatarDecodings.erase(it);
    }
    if (!task->Succeeded()) {
        engine::Log::Error("Avatar picture of skin %d could not be decrypted", skin);
        co_return;
    }
    std::optional<std::vector<std::uint8_t>> png = engine::Base64Decode(*task->value);
    task->value.reset();
    // Serves as the validity check too: bad Base64 and bytes that are no PNG both end up without a
    // size.
    const std::optional<std::pair<int, int>> size = png ? PngSize(*png) : std::nullopt;
    if (!size) {
        engine::Log::Error("Avatar picture of skin %d is not a readable PNG", skin);
        co_return;
    }
    auto picture = std::make_shared<AvatarPicture>();
    // Decoded once into a texture; the PNG bytes go with this frame.
    if (s_textureMaker) picture->texture = s_textureMaker(*png);
    picture->width = size->first;
    picture->height = size->second;
    // Cached before the deliveries, so an image callback that asks for the same skin again is
    // answered at once instead of starting a second decoding.
    m_avatars[skin] = picture;
    for (const AvatarRequest& request : requests) Deliver(request, *picture);
}

// Affects later decodings only; pictures already cached keep the texture they were given.
void GameAssetManager::SetTextureMaker(TextureMaker maker) { s_textureMaker = std::move(maker); }

void GameAssetManager::Deliver(const AvatarRequest& request, const AvatarPicture& picture) {
    // A request without a life token is always delivered; one with a token only while its owner is
    // alive.
    if (request.life && !request.life->alive) return;  // the image went away meanwhile
    request.image(picture, request.nativeSize);
}

}  // namespace velspan
