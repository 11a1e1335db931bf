#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Completions of awaited work (decryption, service calls) come back to the main thread here and
// run at the start of a later frame, in the order they were posted. Post is safe from any thread.
// Tests can hold completions and release them in any order.
class MainThreadQueue {
public:
    MainThreadQueue() : m_impl(std::make_shared<Impl>()) {}

    void Post(std::function<void()> completion) const { m_impl->Post(std::move(completion)); }
    // A poster that stays valid after this queue is gone (for worker threads).
    std::function<void(std::function<void()>)> Poster() const {
        std::weak_ptr<Impl> weak = m_impl;
        return [weak](std::function<void()> fn) {
            if (auto impl = weak.lock()) impl->Post(std::move(fn));
        };
    }
    // Runs every completion posted before this call; ones posted meanwhile wait for the next frame.
    void Deliver();

    void SetHold(bool hold) { std::lock_guard l(m_impl->mutex); m_impl->hold = hold; }
    size_t HeldCount() const { std::lock_guard l(m_impl->mutex); return m_impl->held.size(); }
    // Runs the held completion at index (in posting order among those still held).
    bool Release(size_t index);

private:
    struct Impl {
        std::mutex mutex;
        std::vector<std::function<void()>> ready;
        std::vector<std::function<void()>> held;
        bool hold = false;
        void Post(std::function<void()> fn) {
            std::lock_guard l(mutex);
            (hold ? held : ready).push_back(std::move(fn));
        }
    };
    std::shared_ptr<Impl> m_impl;
};

}  // namespace engine
