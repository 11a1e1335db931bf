/*
 * Gathers the contact tests, carrier handling, path mover, pickup effect and damage call that the
 * level objects use. The contact tests go from a collider's tag or PlayerChild to a Player, and
 * the carrier functions change that ball's parent and interpolation. What must outlast a call,
 * such as a burst or a looping sound, is kept by handle and looked up again before it is
 * destroyed.
 */
#include "objects/ObjectRules.hpp"

#include "ball/CharacterController2D.hpp"
#include "ball/Player.hpp"
#include "ball/PlayerChild.hpp"
#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "play/GameController.hpp"
#include "play/GamePlayScene.hpp"

namespace velspan::ObjectRules {
namespace {

void SetInterpolation(Player& ball, engine::RigidbodyInterpolation2D mode) {
    CharacterController2D* controller = ball.m_controller.Get();
    if (engine::Rigidbody2D* body = controller ? controller->m_rigidbody2D.Get() : nullptr) body->SetInterpolation(mode);
}

}  // namespace

bool IsBall(const engine::Collider2D& other) {
    return other.GetObject().CompareTag(GameConstant::TAG_PLAYER);
}

Player* BallOf(const engine::Collider2D& other) {
    // A tagged object without a Player component gives nullptr too, so IsBall may be true where
    // this is null.
    return IsBall(other) ? other.GetObject().GetComponent<Player>() : nullptr;
}

Player* BallOfColour(const engine::Collider2D& other, PlayerType colour) {
    Player* ball = BallOf(other);
    return ball && ball->playerType == colour ? ball : nullptr;
}

Player* CarriedBall(const engine::Collider2D& other) {
    PlayerChild* child = other.GetObject().GetComponent<PlayerChild>();
    Player* ball = child ? child->player.Get() : nullptr;
    CharacterController2D* controller = ball ? ball->m_controller.Get() : nullptr;
    // The address test lets only one collider stand for the ball; a contact of another collider on
    // the same object is refused, so it cannot make a carrier take or release the ball.
    if (!controller || controller->m_collider.Get() != &other) return nullptr;
    return ball;
}

void TakeOnCarrier(Player& ball, engine::Object& carrier, bool keepInterpolation) {
    engine::Object& object = ball.GetObject();
    // Callers may repeat this on every step of a contact; a ball already under the carrier is left
    // alone.
    if (object.GetParent() == &carrier) return;
    object.SetParent(&carrier, true);
    if (!keepInterpolation) SetInterpolation(ball, engine::RigidbodyInterpolation2D::None);
}

void LetGoOfCarrier(Player& ball, bool keepInterpolation) {
    ball.Reset();
    if (!keepInterpolation) SetInterpolation(ball, engine::RigidbodyInterpolation2D::Interpolate);
}

engine::TweenHandle StartPathMover(engine::Object& moved, const std::vector<engine::Vector3>& path, float moveTime) {
    if (path.empty()) return {};
    moved.GetTransform().SetPosition(path.front());
    return engine::Tweens::MovePath(moved, path, moveTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void RunPickupEffect(engine::Object& pickup, engine::Object* effect) {
    if (!effect) return;
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Vector3 where = pickup.GetTransform().GetPosition();
    effect->SetParent(pickup.GetParent(), false);
    // Set after the new parent, because SetParent with false keeps the local values and so can
    // shift the world position.
    effect->GetTransform().SetPosition(where);
    effect->SetActive(true);
    engine::SkeletonAnimation* skeleton = effect->GetComponent<engine::SkeletonAnimation>();
    // With no animation running, no completion would come to remove the effect, so it goes now.
    if (!skeleton || !skeleton->GetState().GetCurrent()) {
        if (runtime) runtime->Destroy(effect);
        return;
    }
    engine::Handle<engine::Object> handle(effect);
    skeleton->GetState().completeEvent.Add(effect, 0, [handle](engine::TrackEntry&) {
        engine::Runtime* current = engine::Runtime::Current();
        if (engine::Object* burst = handle.Get(); burst && current) current->Destroy(burst);
    });
}

void Hurt(int healthReduce) {
    GameController::UpdateHealth(-healthReduce);
}

GamePlayScene* FindGamePlayScene() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<GamePlayScene>(true) : nullptr;
}

}  // namespace velspan::ObjectRules

namespace velspan {

void LoopingSound::Start(const std::string& clip, float distance, engine::Vector3 position) {
    if (m_sound) return;
    m_sound = SoundManager::PlaySound3D(clip, distance, true, engine::Vector2{position.x, position.y});
}

void LoopingSound::Stop() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (engine::Object* sound = m_sound.Get(); sound && runtime) runtime->Destroy(sound);
    // Cleared at once, so Start can begin a new loop even if the destroyed object is still there
    // until the frame ends.
    m_sound.Reset();
}

}  // namespace velspan
