/*
 * Runs a pool that is either scrolling water or ice, depending on the beams resting on it. Beams
 * are reported through the add and remove methods, which keep a hot and a cold list: a new cold
 * beam freezes the pool at once, while a new hot beam or a departing cold one calls Resume, which
 * decides from both lists whether to melt. m_isFreeze holds the state and also turns off the harm
 * to a ball that enters. One tween scrolls the surface without end and another spreads the water
 * after a melt.
 */
#include "objects/ObjectWater.hpp"

#include <algorithm>

#include "ball/CharacterController2D.hpp"
#include "ball/Player.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/tween/Tweens.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

namespace {

using Lasers = std::vector<engine::Handle<engine::Object>>;

bool Contains(const Lasers& list, engine::Object* laser) {
    return std::any_of(list.begin(), list.end(), [laser](auto& h) { return h.Get() == laser; });
}
void Erase(Lasers& list, engine::Object* laser) {
    std::erase_if(list, [laser](auto& h) { return h.Get() == laser; });
}
// A destroyed projector leaves no handle behind that would keep a pool frozen for good.
void DropDead(Lasers& list) {
    std::erase_if(list, [](auto& h) { return !h; });
}

}  // namespace

void ObjectWater::Start() {
    ShowWater(true);
    ShowIce(false);
    StartScroll();
}

void ObjectWater::OnDestroy() {
    // The scroll loops forever with auto-kill off, so it does not finish by itself.
    m_tweenAnim.Kill();
    m_tweenResume.Kill();
}

void ObjectWater::StartScroll() {
    // After a freeze the scroll is only paused, so it carries on from where it stopped and no
    // second tween is built.
    if (m_tweenAnim.IsActive()) {
        m_tweenAnim.Play();
        return;
    }
    engine::SpriteRenderer* sprite = m_sprite.Get();
    if (!sprite) return;
    engine::Handle<engine::SpriteRenderer> handle(sprite);
    // The offset runs to x 1, a whole texture width, and starts again; on a repeating texture both
    // ends look the same, so the loop shows no jump.
    m_tweenAnim = engine::Tweens::To<engine::Vector2>(
                      sprite->Life(), [handle] { return handle ? handle->GetTextureOffset() : engine::Vector2{}; },
                      [handle](engine::Vector2 v) {
                          if (handle) handle->SetTextureOffset(v);
                      },
                      engine::Vector2{1, 0}, m_animSpeed)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Restart)
                      .SetAutoKill(false);
}

void ObjectWater::ShowIce(bool show) {
    if (auto* ice = m_iceSprite.Get()) ice->GetObject().SetActive(show);
}

void ObjectWater::ShowWater(bool show) {
    if (auto* sprite = m_sprite.Get()) sprite->SetEnabled(show);
}

void ObjectWater::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_isFreeze) return;
    Player* player = ObjectRules::BallOf(other);
    // The two colour enums are separate types compared by number, so their values must stay in
    // step.
    if (!player || static_cast<int>(player->playerType) == static_cast<int>(m_type)) return;
    ObjectRules::Hurt(m_healthReduce);
    CharacterController2D* controller = player->m_controller.Get();
    if (engine::Rigidbody2D* body = controller ? controller->m_rigidbody2D.Get() : nullptr) {
        // The push follows the pool's own up axis, so a rotated pool pushes at its own angle. A
        // ball without a controller or body has been hurt by now but is not pushed.
        engine::Vector2 up = GetTransform().Up();
        body->AddForce(up * m_force);
    }
}

void ObjectWater::AddLaserHot(engine::Object* laser) {
    if (Contains(m_lasersHot, laser)) return;
    m_lasersHot.emplace_back(laser);
    Resume();
}

// Losing heat needs no further step: ice stays ice, and a melt already under way runs to its end.
void ObjectWater::RemoveLaserHot(engine::Object* laser) { Erase(m_lasersHot, laser); }

void ObjectWater::AddLaserCold(engine::Object* laser) {
    // A beam that is already listed returns here, so reporting it repeatedly neither grows the
    // list nor freezes the pool again.
    if (Contains(m_lasersCold, laser)) return;
    m_lasersCold.emplace_back(laser);
    Freeze();
}

void ObjectWater::RemoveLaserCold(engine::Object* laser) {
    Erase(m_lasersCold, laser);
    // Heat may have been waiting: with one hot and one cold beam listed the pool stays frozen, and
    // taking the cold one away starts the melt here.
    Resume();
}

void ObjectWater::Resume() {
    DropDead(m_lasersCold);
    DropDead(m_lasersHot);
    if (!m_isFreeze || !m_lasersCold.empty() || m_lasersHot.empty()) return;
    // Cleared as the melt begins, not when it ends, so a ball that enters the trigger while the
    // water is still spreading is already hurt.
    m_isFreeze = false;
    engine::SpriteRenderer* sprite = m_sprite.Get();
    ShowWater(true);
    m_tweenResume.Kill();
    if (!sprite) {
        ShowIce(false);
        return;
    }
    sprite->SetWidth(0);
    engine::Handle<engine::SpriteRenderer> handle(sprite);
    engine::Handle<ObjectWater> self(this);
    m_tweenResume = engine::Tweens::To<float>(
                        sprite->Life(), [handle] { return handle ? handle->GetWidth() : 0.0f; },
                        [handle](float w) {
                            if (handle) handle->SetWidth(w);
                        },
                        m_width, MELT_TIME)
                        .OnComplete([self] {
                            if (!self) return;
                            self->StartScroll();
                            self->ShowIce(false);
                        });
}

void ObjectWater::Freeze() {
    if (m_isFreeze) return;
    m_isFreeze = true;
    m_tweenAnim.Pause();
    // A melt left running would hide the ice on completion, just after it is shown below.
    m_tweenResume.Kill();
    ShowWater(false);
    ShowIce(true);
}

void ObjectWater::UpdateNotice() {
    if (auto* notice = m_notice.Get()) notice->GetTransform().SetLocalPosition({0, m_noticeHeight, 0});
}

void ObjectWater::UpdateWidth() {
    if (auto* sprite = m_sprite.Get()) sprite->SetWidth(m_width);
    // Only the width changes; each box keeps the height it has.
    if (auto* collider = m_collider.Get()) collider->SetSize({m_width, collider->GetSize().y});
    if (auto* ice = m_iceSprite.Get()) {
        ice->SetWidth(m_width);
        if (auto* box = ice->GetObject().GetComponent<engine::BoxCollider2D>())
            box->SetSize({m_width, box->GetSize().y});
    }
}

}  // namespace velspan
