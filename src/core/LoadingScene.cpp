#include "core/LoadingScene.hpp"

#include <nlohmann/json.hpp>

#include "core/GameAssetManager.hpp"
#include "core/MainModel.hpp"
#include "engine/log/Log.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"
#include "engine/time/Time.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "services/AdsManager.hpp"

namespace velspan {

namespace {
constexpr float BAR_SECONDS = 3.0f;

bool IsJsonObject(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    return !doc.is_discarded() && doc.is_object();
}
}  // namespace

void LoadingScene::Start() {
    if (auto* services = engine::DeviceServices::Current()) services->Device().SetNeverSleep();
    engine::Time::SetTargetFrameRate(60);
    const std::optional<std::string> store = GameAssetManager::ReadResource(m_storeConfig);
    const std::optional<std::string> skins = GameAssetManager::ReadResource(m_skinConfig);
    MainModel::LoadConfig(store.value_or(""), skins.value_or(""));
    CheckCatalogues(store, skins);

    Subscribe(GameAssetManager::updateEvent, this, &LoadingScene::OnProcessUpdate);
    Subscribe(GameAssetManager::completeEvent, this, &LoadingScene::OnLoadResourceComplete);

    if (engine::Slider* bar = m_process.Get()) {
        bar->SetValue(0);
        engine::Handle<engine::Slider> h = m_process;
        engine::Tweens::To<float>(
            bar->GetObject().Life(), [h] { return h ? h->GetValue() : 1.0f; },
            [h](float v) { if (h) h->SetValue(v); }, 1.0f, BAR_SECONDS)
            .SetEase(engine::Ease::Linear);
    }
    MainModel::justOpenApp = true;
}

void LoadingScene::Update() {
    // A container that cannot be read never completes the load: say so instead of a full bar.
    GameAssetManager* loader = GameAssetManager::api;
    if (m_failureShown || !loader || !loader->HasFailed()) return;
    m_failureShown = true;
    if (engine::Slider* bar = m_process.Get()) bar->GetObject().SetActive(false);
    if (engine::Label* label = m_message.Get()) {
        label->SetText(loader->FailureMessage());
        label->GetObject().SetActive(true);
    }
}

// Without its catalogues the game would open with no skins and an empty store: the start-up
// screen reports the game data as damaged instead (each reader has logged what it found).
void LoadingScene::CheckCatalogues(const std::optional<std::string>& store, const std::optional<std::string>& skins) {
    std::string problem;
    if (!store) problem = "the store catalogue " + m_storeConfig + " is missing";
    else if (!IsJsonObject(*store)) problem = "the store catalogue " + m_storeConfig + " is unreadable";
    else if (!skins) problem = "the skin catalogue " + m_skinConfig + " is missing";
    else if (MainModel::skinConfig.skins.empty()) problem = "the skin catalogue " + m_skinConfig + " holds no skins";
    if (problem.empty()) return;
    if (GameAssetManager* loader = GameAssetManager::api) loader->ReportUnusableData(problem);
    else engine::Log::Error("%s", problem.c_str());
}

// The progress values reach no display: the bar shows only its own 3 s tween.
void LoadingScene::OnProcessUpdate(float) {}

void LoadingScene::OnLoadResourceComplete() {
    if (AdsManager::Instance) AdsManager::Instance->LoadBaner();
    GameAssetManager* loader = GameAssetManager::api;
    if (!loader) return;
    if (MainModel::forcePlayBegin) loader->OpenSceneLevel(true);
    else loader->OpenSceneMain(true);
}

}  // namespace velspan
