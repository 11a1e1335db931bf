#include "menu/BallStoreUi.hpp"

#include "engine/random/Random.hpp"
#include "engine/skeleton/TrackEntry.hpp"

namespace velspan {

void BallStoreUi::Start() {
    m_animsHome = {"win_1", "win_1_2", "win_2", "win_3", "win_4", "dance", "door_1"};
    if (!m_skeleton) m_skeleton = GetObject().GetComponent<engine::SkeletonGraphic>();
    if (engine::SkeletonGraphic* skeleton = m_skeleton.Get())
        Subscribe(skeleton->GetState().completeEvent, this, &BallStoreUi::OnAnimComplete);
    StartSequence(RandomAnim());  // the skeleton keeps its first animation until then
}

// Hiding the store ends the wait; each showing starts it again, so the ball never stays idle.
void BallStoreUi::OnEnable() {
    if (HasStarted()) PlayNormal();
}

void BallStoreUi::PlayNormal() {
    if (engine::SkeletonGraphic* skeleton = m_skeleton.Get()) skeleton->GetState().SetAnimation(0, "idle", true);
    StopAllSequences();
    StartSequence(RandomAnim());
}

engine::Sequence BallStoreUi::RandomAnim() {
    co_await engine::WaitSeconds{IDLE_TIME};
    if (m_animsHome.empty()) co_return;
    const int index = engine::Random::Current().Range(0, static_cast<int>(m_animsHome.size()) - 1);
    if (engine::SkeletonGraphic* skeleton = m_skeleton.Get())
        skeleton->GetState().SetAnimation(0, m_animsHome[static_cast<size_t>(index)], true);
}

void BallStoreUi::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.GetAnimationName() != "idle") PlayNormal();
}

}  // namespace velspan
