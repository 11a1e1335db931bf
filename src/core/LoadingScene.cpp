#include "core/LoadingScene.hpp"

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
}  // namespace

void LoadingScene::Start() {
    if (auto* services = engine::DeviceServices::Current()) services->Device().SetNeverSleep();
    engine::Time::SetTargetFrameRate(60);
    MainModel::LoadConfig(GameAssetManager::ReadResource(m_storeConfig).value_or(""),
                          GameAssetManager::ReadResource(m_skinConfig).value_or(""));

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
