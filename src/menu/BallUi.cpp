/*
 * Alternates a ball's skeleton between idle and random cheers, and spawns a short-lived effect
 * when the current skin changes. PlayNormal starts a timed wait, the wait starts a cheer, and the
 * cheer's completion calls PlayNormal again. SetAnimation leaves that cycle by stopping the wait
 * and dropping the subscription.
 */
#include "menu/BallUi.hpp"

#include "core/MainModel.hpp"
#include "engine/random/Random.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/skeleton/TrackEntry.hpp"

namespace velspan {

void BallUi::Start() {
    m_animsHome = {"win_1", "win_1_2", "win_2", "win_3", "win_4", "dance", "door_1"};
    // Taken here so that the first FixedUpdate does not mistake the skin already worn for a
    // change.
    m_currentSkin = MainModel::currentSkin;
    if (!m_skeleton) m_skeleton = GetObject().GetComponent<engine::SkeletonGraphic>();
    if (m_customAnim) return;
    if (engine::SkeletonGraphic* skeleton = m_skeleton.Get())
        m_animation.Add(skeleton->GetState().completeEvent, this, &BallUi::OnAnimComplete, skeleton->Life());
    PlayNormal();
}

void BallUi::PlayNormal() {
    if (engine::SkeletonGraphic* skeleton = m_skeleton.Get()) skeleton->GetState().SetAnimation(0, "idle", true);
    // Clears a wait still pending, so two never run side by side.
    StopAllSequences();
    StartSequence(RandomAnim());
}

engine::Sequence BallUi::RandomAnim() {
    co_await engine::WaitSeconds{IDLE_TIME};
    if (m_animsHome.empty()) co_return;
    const int index = engine::Random::Current().Range(0, static_cast<int>(m_animsHome.size()) - 1);
    if (engine::SkeletonGraphic* skeleton = m_skeleton.Get())
        skeleton->GetState().SetAnimation(0, m_animsHome[static_cast<size_t>(index)], true);
}

void BallUi::OnAnimComplete(engine::TrackEntry& entry) {
    // Idle loops and completes too; reacting to it would restart the wait on each pass.
    if (entry.GetAnimationName() != "idle") PlayNormal();
}

void BallUi::FixedUpdate() {
    const int skin = MainModel::currentSkin;
    if (skin == m_currentSkin) return;
    // Stored before the checks below, so a change seen without an effect or runtime is not made up
    // for later.
    m_currentSkin = skin;
    engine::Object* effect = m_effectTrySkin.Get();
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!effect || !runtime) return;
    engine::Object* clone = runtime->Instantiate(*effect, effect->GetTransform().GetPosition(), effect->GetParent());
    clone->SetActive(true);
    runtime->Destroy(clone, EFFECT_LIFE);
}

void BallUi::SetAnimation(const std::string& name) {
    m_customAnim = true;
    StopAllSequences();
    m_animation.Clear();
    if (engine::SkeletonGraphic* skeleton = m_skeleton.Get()) skeleton->GetState().SetAnimation(0, name, true);
}

}  // namespace velspan
