/*
 * Drops a spike on a ball passing below and breaks it on what it hits. Start fits the detection
 * column to the ground, a ball in that column sets m_fall and starts the delay, and Drop then
 * makes the body dynamic. The tip's component reads m_fall through IsFall, ignores contacts before
 * it is set, and destroys the whole spike on the first one that counts.
 */
#include "objects/ObjectFlaxFall.hpp"

#include "core/GameConstant.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectFlaxFall::Start() {
    m_fall = false;
    engine::BoxCollider2D* box = m_bodyBox.Get();
    engine::PhysicsWorld2D* world = engine::PhysicsWorld2D::Of(GetObject());
    if (!box || !world) return;
    const engine::Vector3 p = GetTransform().GetPosition();
    const engine::Vector2 origin{p.x, p.y};
    auto hit = world->Raycast(origin, -GetTransform().Up(), engine::PhysicsWorld2D::UNLIMITED_DISTANCE, m_layerGround);
    if (!hit) return;  // no ground: the column keeps its level-data size
    // Ground 5 units away gives a column 5 long with offset -2.5, so it reaches from the spike's
    // origin to the hit point.
    const float d = engine::Vector2::Distance(origin, hit->point);
    box->SetSize({box->GetSize().x, d});
    box->SetOffset({0, -d / 2});
}

void ObjectFlaxFall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_fall || !ObjectRules::IsBall(other)) return;
    if (auto* box = m_bodyBox.Get()) box->SetEnabled(false);
    // Set at detection rather than at the drop, so another ball cannot start a second sequence
    // during the delay.
    m_fall = true;
    StartSequence(Drop());
}

engine::Sequence ObjectFlaxFall::Drop() {
    co_await engine::WaitSeconds{m_timeDelay};
    if (auto* body = m_bodyRigid.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void ObjectFlaxFallChild::Start() { m_stop = false; }

void ObjectFlaxFallChild::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectFlaxFall* flax = m_flax.Get();
    if (m_stop || !flax || !flax->IsFall()) return;
    const bool isPlayer = ObjectRules::IsBall(other);
    // Only solid things and the balls end a fall: a coin, a zone or a magnet field in the way
    // would otherwise burst the spike in mid-air.
    if (other.IsTrigger() && !isPlayer) return;
    // Set before anything else happens, so a further contact cannot hurt a ball or spawn the
    // effect twice.
    m_stop = true;
    if (isPlayer) ObjectRules::Hurt(flax->GetDamage());
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    if (engine::Object* effect = m_effectDead.Get()) {
        // The clone goes under the spike's parent, not the spike, so it outlives the spike
        // destroyed below.
        engine::Object* clone = runtime->Instantiate(*effect, GetTransform().GetPosition(), flax->GetObject().GetParent());
        if (clone) {
            clone->SetActive(true);
            runtime->Destroy(clone, EFFECT_LIFETIME);
        }
    }
    runtime->Destroy(&flax->GetObject());
}

}  // namespace velspan
