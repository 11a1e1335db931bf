/*
 * A ball that touches the door while its key is held gets locked in place, and after a short delay
 * the door asks GameController to use the key. The leaves move only when a trigger event with that
 * key arrives. m_trigger marks that the request was made and m_stop that the door has opened; each
 * is set once and blocks a repeat.
 */
#include "objects/ObjectDoorKey.hpp"

#include "ball/CharacterController2D.hpp"
#include "ball/Player.hpp"
#include "core/GameConstant.hpp"
#include "core/MainModel.hpp"
#include "engine/scene/Object.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "play/GameController.hpp"
#include "play/GamePlayScene.hpp"

namespace velspan {

void ObjectDoorKey::Start() {
    m_stop = m_trigger = false;
    m_collider = GetObject().GetComponent<engine::BoxCollider2D>();
    Subscribe(GameController::triggerEvent, this, &ObjectDoorKey::OnOpen);
}

void ObjectDoorKey::OnDestroy() {
    engine::Tweens::Kill(GetObject());
    if (engine::Object* top = m_top.Get()) engine::Tweens::Kill(*top);
    if (engine::Object* bot = m_bot.Get()) engine::Tweens::Kill(*bot);
    m_sound.Stop();
}

void ObjectDoorKey::OnTriggerStay2D(engine::Collider2D& other) {
    // Stay is reported again and again during contact, so a ball already waiting here is served as
    // soon as the key is obtained, and m_trigger keeps the request to one.
    if (m_stop || m_trigger || !MainModel::HasKey(m_key)) return;
    Player* ball = ObjectRules::BallOf(other);
    if (!ball) return;
    m_trigger = true;
    if (GamePlayScene* scene = ObjectRules::FindGamePlayScene()) scene->MoveDoorKey(GetTransform().GetPosition());
    if (CharacterController2D* controller = ball->m_controller.Get()) controller->Lock();
    ball->OpenDoor();
    StartSequence(AskForKey());
}

engine::Sequence ObjectDoorKey::AskForKey() {
    co_await engine::WaitSeconds{ASK_DELAY};
    engine::Vector3 here = GetTransform().GetPosition();
    GameController::ActiveKey(m_key, {here.x, here.y});
}

void ObjectDoorKey::OnOpen(const std::string& key, bool) {
    // m_trigger is not consulted, so a matching event opens the door even if no ball has asked.
    if (key != m_key || m_stop) return;
    m_sound.Start(GameConstant::AUDIO_OBJECT_DOOR_SWITCH, ObjectRules::SOUND_DISTANCE_FAR, GetTransform().GetPosition());
    m_stop = true;
    // The callbacks look the door up through this handle and do nothing if it has gone.
    engine::Handle<ObjectDoorKey> self(this);
    if (engine::Object* top = m_top.Get()) {
        engine::Tweens::LocalMoveY(*top, LEAF_TRAVEL, LEAF_TIME).OnComplete([self] {
            ObjectDoorKey* door = self.Get();
            if (!door) return;
            if (engine::BoxCollider2D* leaf = door->m_topCollider.Get()) leaf->SetEnabled(false);
            door->m_sound.Stop();
        });
    }
    if (engine::Object* bot = m_bot.Get()) {
        engine::Tweens::LocalMoveY(*bot, -LEAF_TRAVEL, LEAF_TIME).OnComplete([self] {
            ObjectDoorKey* door = self.Get();
            if (!door) return;
            if (engine::BoxCollider2D* leaf = door->m_botCollider.Get()) leaf->SetEnabled(false);
            // The door's own collider goes with the lower leaf's, at the end of the slide.
            if (engine::BoxCollider2D* own = door->m_collider.Get()) own->SetEnabled(false);
        });
    }
}

}  // namespace velspan
