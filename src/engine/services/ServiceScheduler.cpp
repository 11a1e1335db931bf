/*
 * Holds delayed work in a list and runs it from FrameStart, which the attached runtime drives once
 * this is added as a system. Deadlines are in that runtime's real ticks, and without a runtime
 * work only collects.
 */
#include "engine/services/ServiceScheduler.hpp"

#include <algorithm>

namespace engine {

ServiceScheduler::~ServiceScheduler() { Detach(); }

void ServiceScheduler::Attach(Runtime& runtime) {
    if (m_runtime == &runtime) return;
    // Leaves the former runtime first, so this is never registered with two at once.
    Detach();
    m_runtime = &runtime;
    m_runtime->AddSystem(this);
}

void ServiceScheduler::Detach() {
    if (!m_runtime) return;
    m_runtime->RemoveSystem(this);
    m_runtime = nullptr;
}

Ticks ServiceScheduler::Now() const { return m_runtime ? m_runtime->Clock().RealTicks() : 0; }

void ServiceScheduler::Schedule(double delaySeconds, std::function<void()> work) {
    if (!work) return;
    Item item;
    item.deadline = Now() + SecondsToTicks(delaySeconds > 0 ? delaySeconds : 0);
    // Without a runtime, -1 lies below any non-negative frame count, so the work need not wait an
    // extra frame after attaching.
    item.frame = m_runtime ? m_runtime->Clock().FrameCount() : -1;
    item.order = m_nextOrder++;
    item.work = std::move(work);
    m_pending.push_back(std::move(item));
}

void ServiceScheduler::FrameStart() {
    if (!m_runtime || m_pending.empty()) return;
    const Ticks now = Now();
    const int64_t frame = m_runtime->Clock().FrameCount();
    // Take the due items first: work may schedule more, which waits for a later frame.
    std::vector<Item> due;
    for (size_t i = 0; i < m_pending.size();) {
        if (m_pending[i].deadline <= now && m_pending[i].frame < frame) {
            due.push_back(std::move(m_pending[i]));
            m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            // Advances only when nothing was erased, since erasing moves the next item into
            // position i.
            ++i;
        }
    }
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        // Deadlines 5, 3, 5 scheduled in that order run as second, first, third.
        return a.deadline != b.deadline ? a.deadline < b.deadline : a.order < b.order;
    });
    for (Item& item : due) item.work();
}

}  // namespace engine
