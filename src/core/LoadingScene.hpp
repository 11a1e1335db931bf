#pragma once
#include <optional>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"

namespace velspan {

// The start-up scene "Loading": keeps the screen awake, asks for 60 frames a second, reads the
// catalogues and the saved player state into the model, runs the 3 s bar, and once the asset
// loader has built the containers requests the banner and opens the gameplay scene (or the menu).
// A missing or unreadable catalogue fails the load as a damaged container does.
class LoadingScene : public engine::Component {
public:
    engine::Handle<engine::Slider> m_process;
    // Text assets, by resource path (resources are read from GameAssetManager::ResourceDir()).
    std::string m_storeConfig = "catalogues/store.json";
    std::string m_skinConfig = "catalogues/skins.json";
    // Where a failed start-up tells the player why (the bar alone would stand full forever).
    engine::Handle<engine::Label> m_message;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_process", &LoadingScene::m_process},
                          engine::Field{"m_storeConfig", &LoadingScene::m_storeConfig},
                          engine::Field{"m_skinConfig", &LoadingScene::m_skinConfig},
                          engine::Field{"m_message", &LoadingScene::m_message}};
    }

    void Start() override;
    void Update() override;

    void OnProcessUpdate(float value);
    void OnLoadResourceComplete();

private:
    void CheckCatalogues(const std::optional<std::string>& store, const std::optional<std::string>& skins);

    bool m_failureShown = false;
};

}  // namespace velspan
