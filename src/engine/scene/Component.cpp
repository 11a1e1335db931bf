/*
 * Keeps the enabled flag in step with the OnEnable and OnDisable hooks, and passes starts and
 * sequences to the current Runtime if there is one.
 */
#include "engine/scene/Component.hpp"

#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"

namespace engine {

Transform& Component::GetTransform() const { return m_object->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_object && m_object->IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Under an inactive object only the flag changes and no hook runs.
    if (!m_object || !m_object->IsActiveInHierarchy()) return;
    if (enabled && !m_enabledCalled && !m_pendingDestroy) {
        // Set before the hook, so a nested SetEnabled call sees the current state.
        m_enabledCalled = true;
        OnEnable();
        if (Runtime* rt = Runtime::Current()) rt->QueueStart(this);
    } else if (!enabled && m_enabledCalled) {
        m_enabledCalled = false;
        OnDisable();
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    Runtime* rt = Runtime::Current();
    // Without a runtime the caller gets an empty handle.
    if (!rt) return {};
    return rt->Sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle& handle) { handle.Stop(); }

void Component::StopAllSequences() {
    if (Runtime* rt = Runtime::Current()) rt->Sequences().StopOwnedBy(this);
}

}  // namespace engine
