/*
 * Opens a home's door when its colour's points are all collected and its ball is near, then
 * settles the end of the level with the other home. Points and area reports arrive as events in
 * either order, and whichever completes the pair calls Open. Open plays the animation and starts a
 * delay that enables the door trigger. A ball entering that trigger raises readyFinishEvent, which
 * the other home answers if its own ball is in place. Events are shared by the homes, so each
 * handler filters by colour.
 */
#include "objects/ObjectHome.hpp"

#include <string>

#include "ball/Player.hpp"
#include "core/GameConstant.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "play/GameController.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

void ObjectHome::Awake() {
    Subscribe(GameController::updatePointEvent, this, &ObjectHome::OnPointUpdate);
    Subscribe(areaEvent, this, &ObjectHome::OnArea);
    Subscribe(readyFinishEvent, this, &ObjectHome::OnFinish);
    if (engine::BoxCollider2D* door = m_hitBox.Get()) door->SetEnabled(false);
    stoped = m_complete = m_area = m_readyFinish = m_openFirst = m_opened = false;
    // The marker is hidden here rather than at the first frame: the hub announces a colour without
    // points inside the level build, before any first frame, and that must leave it shown.
    if (engine::Object* marker = m_active.Get()) marker->SetActive(false);
    MainModel::mapLevel = MainModel::GetMapLevel();
    m_level = MainModel::mapLevel;
}

void ObjectHome::Start() {
    if (engine::SkeletonAnimation* skeleton = m_skeleton.Get())
        Subscribe(skeleton->GetState().completeEvent, this, &ObjectHome::OnOpenComplete, skeleton->Life());
    StartSequence(ShowClosed());
}

// The closed look waits two frames, and m_opened is tested only after them because Open may have
// run in between.
engine::Sequence ObjectHome::ShowClosed() {
    co_await engine::WaitFrame{};
    co_await engine::WaitFrame{};
    // A door that began opening in the meantime (its ball started inside the area) keeps its look.
    if (!m_opened) PlayOnSkeleton("close", false);
}

void ObjectHome::OnDestroy() {
    m_soundWheel.Stop();
}

void ObjectHome::OnPointUpdate(int, int remain, PlayerType playerType) {
    if (stoped || playerType != m_playerType || remain > 0) return;
    // Nothing resets this after Awake, so a ball that leaves the area and returns reopens the door
    // without a new point event.
    m_complete = true;
    if (engine::Object* marker = m_active.Get()) marker->SetActive(true);
    if (m_area) Open();
}

void ObjectHome::OnArea(bool status, PlayerType playerType) {
    if (stoped || playerType != m_playerType) return;
    if (m_area && !status && m_complete) {
        // A pending EnableDoor must be stopped, or it would turn the trigger on behind a closed
        // door when its delay ran out.
        m_doorSequence.Stop();
        m_soundWheel.Stop();
        m_opened = false;
        PlayOnSkeleton("close2", false);
        if (engine::BoxCollider2D* door = m_hitBox.Get()) door->SetEnabled(false);
    }
    // Stored even while points are missing, so that the last point can open the door for a ball
    // already waiting.
    m_area = status;
    if (status && m_complete) Open();
}

void ObjectHome::Open() {
    // Already opening or open: a late point (a freed trapped ball, then a star) changes nothing,
    // so the wheel never loops twice.
    if (m_opened) return;
    m_opened = true;
    engine::Vector3 here = GetTransform().GetPosition();
    SoundManager::PlaySound3D(GameConstant::AUDIO_HOME_OPEN, ObjectRules::SOUND_DISTANCE_FAR, false, {here.x, here.y});
    PlayOnSkeleton("open", false);
    m_doorSequence.Stop();
    m_doorSequence = StartSequence(EnableDoor());
}

engine::Sequence ObjectHome::EnableDoor() {
    co_await engine::WaitSeconds{DOOR_DELAY};
    if (engine::BoxCollider2D* door = m_hitBox.Get()) door->SetEnabled(true);
}

void ObjectHome::OnOpenComplete(engine::TrackEntry& entry) {
    // The event fires for other animations too; the name test skips those, and m_opened skips an
    // opening that was cancelled by the ball leaving.
    if (entry.GetAnimationName() != "open" || !m_opened) return;
    m_soundWheel.Start(GameConstant::AUDIO_HOME_WHEEL, ObjectRules::SOUND_DISTANCE_FAR, GetTransform().GetPosition());
    PlayOnSkeleton("open2", true);
}

void ObjectHome::OnTriggerEnter2D(engine::Collider2D& other) {
    if (stoped) return;
    Player* ball = ObjectRules::BallOfColour(other, m_playerType);
    if (!ball) return;
    if (engine::SkeletonAnimation* skin = ball->m_skeleton.Get())
        skin->GetState().SetAnimation(0, std::string(GameConstant::PLAYER_ANIMATION_DOOR) + ball->m_animExt, true);
    m_readyFinish = true;
    readyFinishEvent.Raise(true, m_playerType);
    // Tracking reports only the first entry, though a ball may step in and out of the door many
    // times.
    if (!m_openFirst) {
        m_openFirst = true;
        TrackingManager::GoHomeDoor(static_cast<int>(m_playerType), m_level);
    }
}

void ObjectHome::OnTriggerExit2D(engine::Collider2D& other) {
    if (stoped || !ObjectRules::BallOfColour(other, m_playerType)) return;
    // Leaving withdraws the readiness, so both balls have to be in their doors at the same time.
    m_readyFinish = false;
}

void ObjectHome::OnFinish(bool finished, PlayerType playerType) {
    // Say blue waits in its door and red enters. Red's event reaches blue, which is ready, so blue
    // stops and raises its own; red answers that one in the same way. Red's second event finds
    // blue already stopped, which ends the exchange. Setting stoped before raising is what keeps
    // the two from calling each other forever.
    if (playerType == m_playerType || !finished || stoped || !m_readyFinish) return;
    stoped = true;
    engine::Object* point = m_finishPoint.Get();
    GameController::Finish(point ? point->GetTransform().GetPosition() : GetTransform().GetPosition(), m_playerType);
    if (m_readyFinish) readyFinishEvent.Raise(true, m_playerType);
    if (m_readyFinish) GameController::FinishLevel();
}

void ObjectHome::PlayOnSkeleton(const char* animation, bool loop) {
    if (engine::SkeletonAnimation* skeleton = m_skeleton.Get()) skeleton->GetState().SetAnimation(0, animation, loop);
}

void ObjectHomeChild::Report(engine::Collider2D& other, bool status) {
    ObjectHome* home = m_home.Get();
    // Only a ball of the home's own colour is reported, so the other ball passing through neither
    // opens nor closes this door.
    if (!home || home->stoped || !ObjectRules::BallOfColour(other, home->GetPlayerType())) return;
    ObjectHome::areaEvent.Raise(status, home->GetPlayerType());
}

}  // namespace velspan
