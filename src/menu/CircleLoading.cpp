/*
 * Ties the overlay's visibility to activeLoadingEvent and keeps at most one timeout running beside
 * it.
 */
#include "menu/CircleLoading.hpp"

#include "core/MainController.hpp"
#include "engine/scene/Object.hpp"
#include "services/AdsManager.hpp"

namespace velspan {

void CircleLoading::Awake() { Subscribe(MainController::activeLoadingEvent, this, &CircleLoading::OnActive); }

void CircleLoading::OnActive(bool active) {
    if (engine::Object* fader = m_fader.Get()) fader->SetActive(active);
    // Stopped on show as well as on hide, so a repeated show restarts the full wait.
    StopSequence(m_timer);
    if (active) m_timer = StartSequence(Timeout());
}

engine::Sequence CircleLoading::Timeout() {
    co_await engine::WaitRealSeconds{TIMEOUT};
    if (engine::Object* fader = m_fader.Get()) fader->SetActive(false);
    if (AdsManager::Instance) AdsManager::Instance->Reset();
}

}  // namespace velspan
