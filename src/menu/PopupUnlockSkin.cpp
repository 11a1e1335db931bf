/*
 * Shows the unlocked rescue skin and passes the player on to the store. Start reads the skin id
 * and keeps it in m_skinId, where a negative value means there is none. With a skin set, both
 * buttons end in HandOver, the free one after asking for a video. HandOver leaves the skin id and
 * the open-on-rescue flag for the store side to pick up.
 */
#include "menu/PopupUnlockSkin.hpp"

#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "menu/PopupStore.hpp"
#include "menu/TabStoreSkins.hpp"
#include "rewards/AvatarOnImage.hpp"
#include "services/AdsManager.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

void PopupUnlockSkin::Awake() {
    if (engine::Button* b = m_buttonGet.Get()) Subscribe(b->onClick, this, &PopupUnlockSkin::GetFreeOnclick);
    if (engine::Button* b = m_buttonBack.Get()) Subscribe(b->onClick, this, &PopupUnlockSkin::BackOnclick);
}

void PopupUnlockSkin::Start() {
    m_skinId = MainModel::GetUnlockRescueSkin();
    if (m_skinId < 0) return;
    PutAvatarOnImage(m_skinId, m_skin.Get(), true);
    if (engine::Button* get = m_buttonGet.Get()) {
        engine::Object& o = get->GetObject();
        // One beat lasts 1 s: 0.5 s up to 1.2 and 0.5 s back to 1. Ending on 1 lets the next
        // repeat start without a jump.
        m_pulse = engine::Tweens::Sequence(o.Life());
        m_pulse.Append(engine::Tweens::Scale(o, engine::Vector3{1.2f, 1.2f, 1}, 0.5f))
            .Append(engine::Tweens::Scale(o, engine::Vector3{1, 1, 1}, 0.5f))
            .SetLoops(-1)
            .SetUpdate(engine::UpdateMode::Real);
    }
}

void PopupUnlockSkin::GetFreeOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    // With no skin a press only clicks, while BackOnclick still hands over.
    if (m_skinId < 0) return;
    if (AdsManager::Instance) AdsManager::Instance->ShowVideoReward(GameConstant::ADS_GET_SKIN, m_skinId);
    TrackingManager::WatchAdsUnlockSkin(m_skinId);
    HandOver();
}

void PopupUnlockSkin::BackOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    HandOver();
}

void PopupUnlockSkin::HandOver() {
    MainController::ClosePopup(PopupType::UnlockSkin);
    // The store's rescue page lives in the store's own scene data.
    if (!m_tabStoreRescueSkins)
        if (engine::Runtime* runtime = engine::Runtime::Current())
            m_tabStoreRescueSkins = runtime->FindObjectOfType<TabStoreRescueSkins>(true);
    if (TabStoreRescueSkins* tab = m_tabStoreRescueSkins.Get(); tab && m_skinId >= 0) tab->newUnlockSkinRescue = m_skinId;
    // Set before the store is requested, because its DelayStart reads the flag shortly after the
    // store is shown.
    PopupStore::m_openRescueSkin = true;
    MainController::OpenPopup(PopupType::Store);
}

}  // namespace velspan
