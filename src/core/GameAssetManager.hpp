#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AssetContainer.hpp"
#include "core/ServiceBinding.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"

namespace engine {
class Texture;
}

namespace velspan {

// A decoded avatar picture: the texture of the whole picture and its size in pixels; an image shows
// it at 1 canvas unit a pixel, from its lower-left corner. The texture is none while no texture
// maker is bound (runs that draw nothing).
struct AvatarPicture {
    std::shared_ptr<const engine::Texture> texture;
    int width = 0;   // px
    int height = 0;  // px
};

// Decrypts and loads the three asset containers once at start-up, then switches between the
// main-menu and gameplay scenes, hands out level templates and decodes avatar pictures. A scene
// component of the start-up scene that survives scene loads; everyone calls it through api.
class GameAssetManager : public engine::Component {
public:
    // Puts a picture on an interface image; nativeSize asks the image to take the picture's size.
    using AvatarImage = std::function<void(const AvatarPicture& picture, bool nativeSize)>;
    // Turns PNG bytes into a texture of the drawing device; null when they are not a picture.
    using TextureMaker = std::function<std::shared_ptr<const engine::Texture>(const std::vector<std::uint8_t>& png)>;

    // Shown by the start-up screen when the containers cannot be loaded.
    static constexpr const char* LOAD_FAILED_MESSAGE = "The game data could not be loaded. Please reinstall the game.";

    static inline ServiceBinding<GameAssetManager> api{};  // the first instance that woke
    static inline engine::Event<float> updateEvent;       // loading progress, 0.8 to 1
    static inline engine::Event<> completeEvent;          // once, when all three containers are loaded

    // Where the resources are read from; defaults to the build's resource folder.
    // A text resource under the resource folder; none (logged with its name) when it cannot be read.
    static std::optional<std::string> ReadResource(const std::string& path);
    static void SetResourceDir(std::filesystem::path dir);
    static const std::filesystem::path& ResourceDir();
    // Whether decryption runs on worker threads (default) or inline; inline completions are
    // delivered in start order, which headless runs and tests rely on.
    static void SetDecryptOnWorker(bool onWorker);
    // The app binds its device's maker; pictures decoded while none is bound carry no texture.
    static void SetTextureMaker(TextureMaker maker);
    static bool DecryptOnWorker();

    /// Forgets the bound loader and empties both events (ResetGameStatics).
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Opens the gameplay scene at the next frame; with loading, also tweens updateEvent from 0.8
    // to 1 over 0.5 s.
    void OpenSceneLevel(bool loading);
    // Starts LoadSceneMain(isAsync).
    void OpenSceneMain(bool isAsync);
    // The timed sequence that opens the main-menu scene (callers may start it on api themselves):
    // at once after one frame, or in the background, reporting progress, when isAsync.
    engine::Sequence LoadSceneMain(bool isAsync);
    // The level template "level-" + levelName; nullptr when there is none (or nothing is loaded).
    const engine::SceneFile* GetLevel(const std::string& levelName) const;
    // Hands the avatar picture of a skin to image: at once when it was decoded before, else once it
    // is decoded. Requests for a skin whose picture is being decoded wait for that decoding. A
    // missing or damaged picture is logged and image is not called. With imageLife, image is not
    // called once that owner has died.
    void GetAvatar(int skin, AvatarImage image, bool nativeSize, engine::LifeToken imageLife = {});

    bool IsLoaded() const { return m_loaded; }
    // True once a container could not be read, decrypted, loaded or its scene built, or a
    // catalogue could not be read (ReportUnusableData); loading then never completes.
    bool HasFailed() const { return m_failed; }
    // Game data other than the containers that the game cannot run without (the catalogues) is
    // missing or unreadable: logged with what, and the load fails as a damaged container does.
    void ReportUnusableData(const std::string& what);
    // The player-facing text for a failure; empty while nothing has failed.
    std::string FailureMessage() const { return m_failed ? LOAD_FAILED_MESSAGE : ""; }

    // The loaded containers; null until built.
    const AssetContainer* SceneMainBundle() const { return m_bundleSceneMain.get(); }
    const AssetContainer* SceneLevelBundle() const { return m_bundleSceneLevel.get(); }
    const AssetContainer* LevelBundle() const { return m_bundleLevel.get(); }

private:
    struct AvatarRequest {
        AvatarImage image;
        bool nativeSize = false;
        engine::LifeToken life;
    };
    struct AvatarDecoding {
        std::vector<AvatarRequest> requests;
        engine::SequenceHandle sequence;
    };

    engine::Sequence LoadContainers();
    engine::Sequence DecodeContainer(int kind, std::string text);
    void BuildContainers();
    engine::Sequence OpenSceneLevelNextFrame();
    engine::Sequence DecodeAvatar(int skin, std::string text);
    static void Deliver(const AvatarRequest& request, const AvatarPicture& picture);
    static inline TextureMaker s_textureMaker;
    std::vector<std::uint8_t>& BytesOfKind(int kind);
    void Fail();

    std::vector<std::uint8_t> m_seceneMain;  // decoded containers, held until built
    std::vector<std::uint8_t> m_sceneLevel;
    std::vector<std::uint8_t> m_levels;
    std::shared_ptr<const AssetContainer> m_bundleSceneMain;
    std::shared_ptr<const AssetContainer> m_bundleSceneLevel;
    std::shared_ptr<const AssetContainer> m_bundleLevel;
    std::map<int, std::shared_ptr<const AvatarPicture>> m_avatars;
    int m_loadCount = 0;

    std::map<int, AvatarDecoding> m_avatarDecodings;  // skins whose picture is being decoded
    float m_progress = 0.8f;  // the value the start-up progress tween moves
    bool m_loaded = false;
    bool m_failed = false;
};

}  // namespace velspan
