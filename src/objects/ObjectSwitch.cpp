/*
 * Reads a lever's arm angle, turns it into an on/off state and sends that state to the triggers
 * named in m_keys. A ball's entry makes one lever master through s_masterEvent; only the master
 * sends keys and shares its arm's pose, and levers with the same m_syncKey copy pose and state in
 * OnSyncTransform. ObjectSwitchChild carries a ball along while the two touch.
 */
#include "objects/ObjectSwitch.hpp"

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "objects/ObjectRules.hpp"
#include "play/GameController.hpp"

namespace velspan {

void ObjectSwitch::Start() {
    m_on = false;
    Subscribe(s_syncTransformEvent, this, &ObjectSwitch::OnSyncTransform);
    Subscribe(s_masterEvent, this, &ObjectSwitch::OnMaster);
}

void ObjectSwitch::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag(GameConstant::TAG_PLAYER) || m_master) return;
    s_masterEvent.Raise(&GetTransform());
}

// Every subscribed lever gets the event, so the new master takes the role and the previous one
// loses it.
void ObjectSwitch::OnMaster(engine::Transform* master) { m_master = master == &GetTransform(); }

void ObjectSwitch::Update() {
    // Without an arm there is no angle to read: the lever stays as it is.
    if (!m_switchJoin) return;
    engine::Transform& arm = m_switchJoin->GetTransform();
    const float z = arm.GetLocalRotation();
    // With m_invert false, OFF_ANGLE or more means off and ON_ANGLE or less means on; with it true
    // the two swap. The test of m_on lets the keys go out once for each change.
    if (m_on != m_invert && z >= OFF_ANGLE) {
        m_on = m_invert;
        SendKeys();
    } else if (m_on == m_invert && z <= ON_ANGLE) {
        m_on = !m_invert;
        SendKeys();
    }
    if (m_switchIcon) m_switchIcon->GetTransform().SetLocalRotation(z);
    // Raised after the state is settled, so followers get the new m_on in the same update.
    if (m_master) s_syncTransformEvent.Raise(arm.GetLocalPosition(), {0, 0, z}, m_syncKey, m_on);
}

void ObjectSwitch::SendKeys() {
    if (!m_master) return;
    const engine::Vector2 at = GetTransform().GetPosition();
    for (const std::string& key : m_keys) {
        SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SWITCH, SOUND_DISTANCE, false, at);
        GameController::DoTrigger(key, m_on);
    }
}

void ObjectSwitch::OnSyncTransform(engine::Vector3 position, engine::Vector3 rotation, const std::string& key,
                                   bool state) {
    // The master hears its own event too and must not write the pose back to its arm.
    if (!m_switchJoin || m_master || key != m_syncKey) return;
    engine::Transform& arm = m_switchJoin->GetTransform();
    arm.SetLocalPosition(position);
    arm.SetLocalRotation(rotation.z);
    m_on = state;
}

void ObjectSwitch::InitDirection() {
    if (!m_switchJoin) return;
    auto* hinge = m_switchJoin->GetComponent<engine::HingeJoint2D>();
    engine::Transform& arm = m_switchJoin->GetTransform();
    // The arm may swing 80 degrees from its off side towards the on side: counter-clockwise (up
    // to 40) from 320, clockwise (down to 322) from 42. The hinge measures counter-clockwise turns
    // from where the joint was made and keeps its minimum below its maximum.
    if (m_invert) {
        arm.SetLocalRotation(42);
        // 42 - 80 = -38, which is the 322 where the arm stops.
        if (hinge) hinge->SetLimits({-80, 0});
    } else {
        arm.SetLocalRotation(320);
        if (hinge) hinge->SetLimits({0, 80});
    }
    if (m_switchIcon) m_switchIcon->GetTransform().SetLocalRotation(arm.GetLocalRotation());
}

void ObjectSwitchChild::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (!collision.otherCollider) return;
    if (Player* ball = ObjectRules::CarriedBall(*collision.otherCollider)) ObjectRules::TakeOnCarrier(*ball, GetObject());
}

void ObjectSwitchChild::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (!collision.otherCollider) return;
    if (Player* ball = ObjectRules::CarriedBall(*collision.otherCollider)) ObjectRules::LetGoOfCarrier(*ball);
}

}  // namespace velspan
