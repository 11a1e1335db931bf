/*
 * Two one-way flags drive the key: m_stop is set by the touch and m_active by the door's request.
 * Between them the object is switched off by Hold rather than destroyed, so that OnActive can
 * switch it on again for the flight. The object is destroyed when the flight completes, after its
 * name has gone out on the trigger channel.
 */
#include "objects/ObjectKey.hpp"

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "objects/ObjectRules.hpp"
#include "play/GameController.hpp"
#include "play/GamePlayScene.hpp"

namespace velspan {

void ObjectKey::Start() {
    m_stop = m_active = false;
    Subscribe(GameController::keyActiveEvent, this, &ObjectKey::OnActive);
}

void ObjectKey::OnDestroy() {
    engine::Tweens::Kill(GetObject());
}

void ObjectKey::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_stop || !ObjectRules::IsBall(other)) return;
    engine::Object& key = GetObject();
    engine::Vector3 here = GetTransform().GetPosition();
    SoundManager::PlaySound3D(GameConstant::AUDIO_EAT_ITEM, ObjectRules::SOUND_DISTANCE_NEAR, false, {here.x, here.y});
    m_stop = true;
    // The object itself stays active until Hold has registered the name; for now only its looks
    // go.
    if (engine::SpriteRenderer* sprite = key.GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
    if (engine::Object* light = key.FindChild(LIGHT_CHILD)) light->SetActive(false);
    if (GamePlayScene* scene = ObjectRules::FindGamePlayScene()) scene->MoveKey(here);
    StartSequence(Hold());
    ObjectRules::RunPickupEffect(key, m_effect.Get());
}

engine::Sequence ObjectKey::Hold() {
    co_await engine::WaitSeconds{PICKUP_DELAY};
    GameController::PickupKey(m_key);
    GetObject().SetActive(false);
}

void ObjectKey::OnActive(const std::string& key, engine::Vector2 position) {
    // The event is shared by the keys, so the name tells a key whether it is meant; m_active drops
    // a repeated request.
    if (key != m_key || m_active) return;
    m_active = true;
    GameController::RemoveKey(m_key);
    engine::Object& object = GetObject();
    // Without a HUD icon the flight starts from where the key was lying.
    if (engine::Object* icon = GamePlayScene::keyTarget.Get()) {
        object.GetTransform().SetPosition(icon->GetTransform().GetPosition());
        object.GetTransform().SetRotation(icon->GetTransform().GetRotation());
    }
    object.SetActive(true);
    // The callback holds a handle instead of a bare pointer, so a key that is gone by then reads
    // as null.
    engine::Handle<ObjectKey> self(this);
    engine::Tweens::Move(object, {position.x, position.y, 0}, FLIGHT_TIME)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            ObjectKey* flown = self.Get();
            if (!flown) return;
            GameController::DoTrigger(flown->m_key, true);
            if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(&flown->GetObject());
        });
}

}  // namespace velspan
