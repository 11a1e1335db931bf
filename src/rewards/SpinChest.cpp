#include "rewards/SpinChest.hpp"

#include <string>

#include "engine/scene/Object.hpp"
#include "engine/skeleton/TrackEntry.hpp"
#include "engine/ui/Button.hpp"
#include "rewards/LuckySpinProcess.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

void SpinChest::Awake() {
    if (engine::Button* button = GetObject().GetComponent<engine::Button>())
        Subscribe(button->onClick, this, &SpinChest::OnChestClick, button->Life());
    // Attached once for the chest's life. Looping animations report every pass, so the handler
    // acts only on the end of the "open" a tap started.
    if (engine::SkeletonGraphic* skeleton = m_skeleton.Get())
        Subscribe(skeleton->GetState().completeEvent, this, &SpinChest::OnSkeletonComplete, skeleton->Life());
}

// Hidden mid-opening: the next showing starts the chest from its state again.
void SpinChest::OnDisable() { m_opening = false; }

void SpinChest::Play(const char* animation, bool loop) {
    engine::SkeletonGraphic* skeleton = m_skeleton.Get();
    if (!skeleton) return;
    const auto* current = skeleton->GetState().GetCurrent(0);
    if (loop && current && current->GetAnimationName() == animation) return;  // keeps its pass going
    skeleton->GetState().SetAnimation(0, animation, loop);
}

void SpinChest::Init(int spinTime) {
    LuckySpinProcess* process = m_process.Get();
    m_opened = process && process->IsOpened(m_index);
    m_enough = spinTime >= condition;
    if (engine::Label* label = m_conditionText.Get()) label->SetText(std::to_string(condition));
    if (m_opening) return;  // the opening plays to its end
    if (m_opened) Play(ANIM_OPEN_LOOP, true);
    else if (m_enough) Play(ANIM_READY, true);
    else Play(ANIM_IDLE, true);
}

void SpinChest::OnChestClick() {
    LuckySpinProcess* process = m_process.Get();
    if (!process || m_opening) return;
    process->m_currentChestIndex = m_index;
    if (!m_opened && m_enough && m_skeleton) {
        m_opening = true;
        Play(ANIM_OPEN, false);
        return;
    }
    process->ShowPopupReward(m_index, false, m_reward);
}

void SpinChest::OnSkeletonComplete(engine::TrackEntry& entry) {
    if (!m_opening || entry.GetAnimationName() != ANIM_OPEN) return;
    m_opening = false;
    TrackingManager::OpenSpinChest(m_index);
    if (LuckySpinProcess* process = m_process.Get()) {
        process->m_currentChestIndex = m_index;
        process->ShowPopupReward(m_index, true, m_reward);
    }
}

}  // namespace velspan
