/*
 * Previews a skin on two skeletons and starts a trial of it when a ball touches the pickup. The
 * direct route calls TrySkin itself, while on the video route the ad service has done so and the
 * callback only tracks and finishes. Both set m_taken before Finish, which plays the sound, shows
 * the sparkle and destroys the pickup.
 */
#include "objects/ObjectAdsSkin.hpp"

#include "ball/Player.hpp"
#include "ball/PlayerChild.hpp"
#include "core/GameConstant.hpp"
#include "core/GameExtension.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/Runtime.hpp"
#include "objects/DevelopmentRun.hpp"
#include "services/AdsManager.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

void ObjectAdsSkin::Start() {
    UpdateSkin();
    UpdateForm();
}

void ObjectAdsSkin::UpdateSkin() {
    const SkinInfo& entry = MainModel::skinConfig.GetSkin(SkinId());
    if (m_skeletonRed) {
        m_skeletonRed->m_initialSkin = entry.red;
        GameExtension::SetSkin(m_skeletonRed.Get(), entry.red);
    }
    if (m_skeletonBlue) {
        m_skeletonBlue->m_initialSkin = entry.blue;
        GameExtension::SetSkin(m_skeletonBlue.Get(), entry.blue);
    }
}

void ObjectAdsSkin::UpdateForm() {
    if (m_background) m_background->GetState().SetAnimation(0, m_ads ? TRY_FORM : FREE_FORM, true);
}

void ObjectAdsSkin::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_taken || !other.GetObject().CompareTag(GameConstant::TAG_PLAYER)) return;
    Player* ball = other.GetObject().GetComponent<Player>();
    // A tagged collider whose object has no Player is ignored without using up the pickup.
    if (!ball) return;
    if (!m_ads || IsDevelopmentRun()) {
        m_taken = true;
        MainController::TrySkin(SkinId());
        Finish(ball);
        return;
    }
    AdsManager* ads = AdsManager::Instance;
    if (!ads) return;
    engine::Handle<ObjectAdsSkin> self(this);
    // The ball can disappear while the video runs. Its handle then gives null, and Finish skips
    // only the sparkle; the sound and the removal still happen.
    engine::Handle<Player> who(ball);
    ads->ShowVideoReward(GameConstant::ADS_GAME_TRY_SKIN, AdsManager::AdsData{SkinId()}, [self, who] {
        // The ad service has started the trial itself; the rest is the pickup's, if it is still here.
        ObjectAdsSkin* pickup = self.Get();
        if (!pickup || pickup->m_taken) return;
        pickup->m_taken = true;
        TrackingManager::TrySkinAdsInGame(pickup->SkinId());
        pickup->Finish(who.Get());
    });
}

void ObjectAdsSkin::Finish(Player* ball) {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_ITEM, false, false);
    ShowTrySkinEffect(ball);
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&GetObject());
}

void ObjectAdsSkin::ShowTrySkinEffect(Player* ball) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!ball || !ball->m_effectTrySkin || !runtime) return;
    engine::Object& source = *ball->m_effectTrySkin;
    // Parented beside the pickup and not under it, so the sparkle survives the pickup's
    // destruction. It does not follow the ball either.
    engine::Object* effect = runtime->Instantiate(source, GetObject().GetParent());
    if (!effect) return;
    // World position is used because the source and the clone may have different parents, where
    // equal local positions would not match.
    effect->GetTransform().SetPosition(source.GetTransform().GetPosition());
    effect->SetActive(true);
    runtime->Destroy(effect, EFFECT_TIME);
}

}  // namespace velspan
