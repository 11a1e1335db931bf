/*
 * Advances the tweens it owns once per Update, each by the clock it asked for. While m_updating is
 * set, new tweens wait in m_pending and dead ones are only flagged; Compact then removes the dead
 * and takes in the pending. A separate static pointer, set and restored by Binder, names the
 * current manager.
 */
#include "engine/tween/TweenManager.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
namespace {
TweenManager* s_current = nullptr;

// Placing a tween in a sequence counts as leaving: the sequence holds its own reference, so
// dropping ours does not destroy it.
bool Gone(const std::shared_ptr<Tween>& tween) { return tween->IsKilled() || tween->IsInSequence(); }
}  // namespace

TweenManager::~TweenManager() {
    if (s_current == this) s_current = nullptr;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    (m_updating ? m_pending : m_tweens).push_back(std::move(tween));
}

void TweenManager::Update(float gameDelta, float realDelta) {
    if (m_updating) {
        Log::Warning("tween manager: Update called from inside a tween callback; ignored");
        return;
    }
    const float game = gameDelta > 0.0f ? gameDelta : 0.0f;
    const float real = realDelta > 0.0f ? realDelta : 0.0f;
    m_updating = true;
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        // The reference stays valid through callbacks because m_tweens is neither grown nor
        // compacted while m_updating is set.
        Tween& tween = *m_tweens[i];
        tween.Advance(tween.GetUpdateMode() == UpdateMode::Real ? real : game);
    }
    m_updating = false;
    Compact();
}

void TweenManager::KillAll(const LifeToken& target, bool complete) {
    if (!target) return;
    for (auto* list : {&m_tweens, &m_pending}) {
        // Indexing: a completion run here may add tweens (to m_tweens outside Update).
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The copy keeps the tween alive if its completion makes the list reallocate.
            std::shared_ptr<Tween> tween = (*list)[i];
            if (!tween->IsKilled()) tween->KillByTarget(target, complete);
        }
    }
    if (!m_updating) Compact();
}

int TweenManager::Count() const {
    const auto live = [](const std::shared_ptr<Tween>& t) { return !Gone(t); };
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(), live) +
                            std::count_if(m_pending.begin(), m_pending.end(), live));
}

void TweenManager::Clear() {
    // Kill without completion runs no callback, so neither list can change under these loops.
    for (const auto& tween : m_tweens) tween->Kill(false);
    for (const auto& tween : m_pending) tween->Kill(false);
    if (!m_updating) Compact();
}

void TweenManager::Compact() {
    std::erase_if(m_tweens, Gone);
    for (auto& tween : m_pending) {
        if (!Gone(tween)) m_tweens.push_back(std::move(tween));
    }
    m_pending.clear();
}

TweenManager* TweenManager::Current() { return s_current; }

TweenManager::Binder::Binder(TweenManager& manager) : m_previous(s_current), m_bound(&manager) {
    s_current = &manager;
}

TweenManager::Binder::~Binder() {
    if (s_current == m_bound || s_current == nullptr) s_current = m_previous;  // null: the bound one died
}

}  // namespace engine

