/*
 * Runs posted completions outside the queue's lock, either as one batch or singly from the held
 * list.
 */
#include "engine/task/MainThreadQueue.hpp"

namespace engine {

void MainThreadQueue::Deliver() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard l(m_impl->mutex);
        batch.swap(m_impl->ready);
    }
    // Unlocked by now, since a completion may call Post, which locks the same non-recursive mutex.
    for (auto& fn : batch) fn();
}

bool MainThreadQueue::Release(size_t index) {
    std::function<void()> fn;
    {
        std::lock_guard l(m_impl->mutex);
        if (index >= m_impl->held.size()) return false;
        fn = std::move(m_impl->held[index]);
        m_impl->held.erase(m_impl->held.begin() + static_cast<std::ptrdiff_t>(index));
    }
    fn();
    return true;
}

}  // namespace engine
