/*
 * Received only stamps the time of a touch; Update turns those stamps into single open and close
 * messages. m_active keeps "open" from repeating while the beam rests here, and clearing
 * m_received keeps "close" from repeating afterwards.
 */
#include "objects/ObjectLaserReceiver.hpp"

#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/time/Time.hpp"
#include "play/GameController.hpp"

namespace velspan {

void ObjectLaserReceiver::Start() {
    m_timeReceived = -1;
    m_received = false;
    m_active = false;
}

void ObjectLaserReceiver::Received() {
    m_received = true;
    m_timeReceived = engine::Time::GameTime();
}

void ObjectLaserReceiver::Update() {
    // With the last touch at 10.0 s, the receiver is still open at 10.1 s and closes at 10.3 s.
    if (m_timeReceived < 0 || !m_received) return;
    // Compared in whole ticks, so a touch exactly HOLD_TIME ago still counts.
    if (engine::SecondsToTicks(engine::Time::GameTime() - m_timeReceived) > engine::SecondsToTicks(HOLD_TIME)) {
        m_received = false;
        m_active = false;
        Play("close");
        GameController::DoTrigger(m_key, false);
    } else if (!m_active) {
        m_active = true;
        Play("open");
        GameController::DoTrigger(m_key, true);
    }
}

void ObjectLaserReceiver::Play(const char* animation) {
    if (auto* anim = m_anim.Get()) anim->GetState().SetAnimation(0, animation, false);
}

}  // namespace velspan
