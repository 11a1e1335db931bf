/*
 * Sizes a spike strip's two halves and sprite from one width, sets the force of their effectors,
 * and lets child triggers deal the strip's damage to a ball.
 */
#include "objects/ObjectFlax.hpp"

#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/AreaEffector2D.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/scene/Object.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

void ObjectFlax::ResizeWidth() {
    engine::BoxCollider2D* left = m_left.Get();
    engine::BoxCollider2D* right = m_right.Get();
    // For m_width 5 each half is 2.5 wide and sits at x -1.25 or 1.25, so the two meet at the
    // middle.
    const float h = m_width / 2;
    if (left) {
        const float height = left->GetSize().y;
        const float y = left->GetTransform().GetLocalPosition().y;
        left->SetSize({h, height});
        left->GetTransform().SetLocalPosition({-h / 2, y, 0});
        // The right half takes its height and y from the left one, so without a left half it is
        // not resized.
        if (right) {
            right->SetSize({h, height});
            right->GetTransform().SetLocalPosition({h / 2, y, 0});
        }
    }
    if (auto* item = m_item.Get()) item->SetSize({m_width, item->GetHeight()});
}

void ObjectFlax::UpdateForce() {
    for (auto* half : {m_left.Get(), m_right.Get()}) {
        if (!half) continue;
        if (auto* effector = half->GetObject().GetComponent<engine::AreaEffector2D>())
            effector->SetForceMagnitude(static_cast<float>(m_forceMagnitude));
    }
}

void ObjectFlaxChild::Awake() {
    if (engine::Object* parent = GetObject().GetParent()) m_flax = parent->GetComponent<ObjectFlax>();
}

// Damage is dealt on entry only; a ball that stays inside is not hurt again until it re-enters.
void ObjectFlaxChild::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectFlax* flax = m_flax.Get();
    if (flax && ObjectRules::IsBall(other)) ObjectRules::Hurt(flax->GetDamage());
}

}  // namespace velspan
