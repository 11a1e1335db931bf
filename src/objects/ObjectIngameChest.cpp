/*
 * A ball entering the drop zone gives the chest gravity; a ball touching the chest itself starts
 * the "open" animation, whose completion event leads to ShowPopup, which hides the banner and
 * stops game time. isOpened lets the touch through once and m_popupShown does the same for the
 * popup. Start has to run first, because it makes the subscription that carries control from the
 * animation to the popup.
 */
#include "objects/ObjectIngameChest.hpp"

#include "ball/Player.hpp"
#include "ball/PlayerChild.hpp"
#include "core/GameExtension.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/time/Time.hpp"
#include "objects/ObjectRules.hpp"
#include "play/GamePlayScene.hpp"
#include "services/AdsManager.hpp"

namespace velspan {

const char* ObjectIngameChest::TypeName(ChestType type) {
    switch (type) {
        case ChestType::bronzen: return "bronzen";
        case ChestType::sliver: return "sliver";
        case ChestType::gold: return "gold";
        case ChestType::special: return "special";
    }
    return nullptr;
}

bool ObjectIngameChest::IsKnownType(int value) { return value == 2 || value == 3 || value == 5 || value == -1; }

void ObjectIngameChest::Start() {
    isOpened = false;
    // Level data can hold another integer: a 4, for example, becomes bronzen (2). The popup then
    // gets a listed multiplier, and SetSkin is not handed the nullptr that TypeName returns for
    // other values.
    if (!IsKnownType(static_cast<int>(m_chestType))) {
        engine::Log::Warning("chest %s: type %d is none of 2, 3, 5, -1; a bronze chest it is",
                             GetObject().GetName().c_str(), static_cast<int>(m_chestType));
        m_chestType = ChestType::bronzen;
    }
    if (!m_skeleton) return;
    m_skeleton->GetState().SetAnimation(0, "idle", true);
    m_skeleton->GetState().completeEvent.Add(this, &ObjectIngameChest::OnSkeletonComplete);
    GameExtension::SetSkin(m_skeleton.Get(), TypeName(m_chestType));
}

void ObjectIngameChest::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.otherCollider || !collision.otherCollider->GetObject().GetComponent<Player>()) return;
    // This comes before the isOpened check, so later touches apply it too: the chest can still
    // move up and down, but not sideways, and it cannot turn.
    if (m_rigidbody) m_rigidbody->SetConstraints(engine::RigidbodyConstraints2D::FreezeXAndRotation);
    if (isOpened) return;
    if (m_skeleton) m_skeleton->GetState().SetAnimation(0, "open", true);
    isOpened = true;
    if (GetObject().ChildCount() > 1)
        if (auto* box = GetObject().GetChild(1)->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    // Without a skeleton there is no "open" to wait for.
    if (!m_skeleton) ShowPopup();
}

// Passes of "idle" and "open_loop" arrive here as well; the name check drops them.
void ObjectIngameChest::OnSkeletonComplete(engine::TrackEntry& entry) {
    // Only the first pass of "open" opens the popup.
    if (entry.GetAnimationName() != "open" || m_popupShown) return;
    m_skeleton->GetState().SetAnimation(0, "open_loop", true);
    ShowPopup();
}

void ObjectIngameChest::ShowPopup() {
    // Set before the early return below, so a chest whose popup failed to open does not try again
    // on a later pass.
    m_popupShown = true;
    GamePlayScene* scene = ObjectRules::FindGamePlayScene();
    if (scene) scene->OpenChestIngame(static_cast<int>(m_chestType), TypeName(m_chestType), isFree);
    // Only the popup sets the time scale back: without one shown the game is not stopped.
    engine::Object* popup = scene ? scene->m_chestIngamePopup.Get() : nullptr;
    if (!popup || !popup->IsActiveSelf()) {
        engine::Log::Warning("chest %s: no chest popup opened; the game goes on", GetObject().GetName().c_str());
        return;
    }
    if (AdsManager::Instance) AdsManager::Instance->HideBanner();
    engine::Time::SetTimeScale(0);
}

void ObjectIngameChild::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!m_chest || !other.GetObject().GetComponent<Player>()) return;
    if (engine::Rigidbody2D* body = m_chest->GetRG()) body->SetGravityScale(1);
    // With its own box off, the zone reports no second ball.
    if (auto* box = GetObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
}

}  // namespace velspan
