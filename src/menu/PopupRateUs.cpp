/*
 * Turns a tap on a star into a rating outcome after a short delay. Each showing resets the popup
 * through Init; a star tap then runs through StarOnclick and ActiveStar, which recolours the row
 * and starts DelayNextAction. That sequence either closes the popup or swaps the star page for the
 * thanks page. The handle m_next is the shared state: it lets a later tap cancel an outcome still
 * pending.
 */
#include "menu/PopupRateUs.hpp"

#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"

namespace velspan {

void PopupRateUs::Awake() {
    void (PopupRateUs::*stars[])() = {&PopupRateUs::Star1Onclick, &PopupRateUs::Star2Onclick,
                                      &PopupRateUs::Star3Onclick, &PopupRateUs::Star4Onclick,
                                      &PopupRateUs::Star5Onclick};
    // Handlers pair with stars by position, so m_stars must be in rating order. The bound of 5 is
    // the size of the handler table; a sixth star would get no handler.
    for (size_t i = 0; i < m_stars.size() && i < 5; ++i) {
        engine::Image* star = m_stars[i].Get();
        auto* button = star ? star->GetObject().GetComponent<engine::Button>() : nullptr;
        if (button) Subscribe(button->onClick, this, stars[i], button->Life());
    }
    if (engine::Button* ok = m_buttonOk.Get()) Subscribe(ok->onClick, this, &PopupRateUs::OkOnclick, ok->Life());
    if (engine::Button* close = m_buttonClose.Get())
        Subscribe(close->onClick, this, &PopupRateUs::CloseOnclick, close->Life());
}

void PopupRateUs::Init() {
    if (engine::Object* page = m_content1.Get()) page->SetActive(true);
    if (engine::Object* page = m_content2.Get()) page->SetActive(false);
    for (auto& star : m_stars)
        if (engine::Image* image = star.Get()) image->SetColor(engine::Color{0, 0, 0, 1});
}

void PopupRateUs::StarOnclick(int star) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    StopSequence(m_next);  // a second star replaces the first one's outcome
    // Ratings count from 1, positions from 0: star 4 becomes index 3, which whitens positions 0 to
    // 3 and reaches THANKS_FROM, while star 3 becomes index 2 and closes the popup.
    ActiveStar(star - 1);
}

void PopupRateUs::ActiveStar(int index) {
    for (size_t i = 0; i < m_stars.size(); ++i)
        if (engine::Image* image = m_stars[i].Get())
            image->SetColor(static_cast<int>(i) <= index ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
    m_next = StartSequence(DelayNextAction(index));
}

engine::Sequence PopupRateUs::DelayNextAction(int index) {
    co_await engine::WaitSeconds{NEXT_DELAY};
    if (index < THANKS_FROM) {
        MainController::ClosePopup(PopupType::RateUs);
        co_return;
    }
    if (engine::Object* page = m_content1.Get()) page->SetActive(false);
    if (engine::Object* page = m_content2.Get()) page->SetActive(true);
}

void PopupRateUs::OkOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    if (engine::DeviceServices* services = engine::DeviceServices::Current()) {
        engine::DeviceInfo& device = services->Device();
        // Elsewhere than on Android, or with no device services, OK only closes the popup.
        if (device.IsAndroid()) device.OpenUrl(STORE_PAGE + device.ApplicationId());
    }
    MainController::ClosePopup(PopupType::RateUs);
}

void PopupRateUs::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    MainController::ClosePopup(PopupType::RateUs);
}

}  // namespace velspan
