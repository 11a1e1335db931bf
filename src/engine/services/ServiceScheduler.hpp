#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Runtime.hpp"

namespace engine {

// How the device stand-ins reach the main thread: work scheduled here runs at the start of a
// later frame (never inside the call that scheduled it) once its delay of real time has passed;
// work that falls due in the same frame runs in the order it was scheduled. Real time is the
// attached runtime's, so a headless run or a test advances it frame by frame.
class ServiceScheduler : public RuntimeSystem {
public:
    ServiceScheduler() = default;
    ~ServiceScheduler() override;
    ServiceScheduler(const ServiceScheduler&) = delete;
    ServiceScheduler& operator=(const ServiceScheduler&) = delete;

    // The runtime must outlive the attachment: Detach (or destroy this) before the runtime goes.
    void Attach(Runtime& runtime);
    void Detach();
    Runtime* Attached() const { return m_runtime; }

    void Schedule(double delaySeconds, std::function<void()> work);
    // Real time now, in ticks of the attached runtime (0 when none is attached).
    Ticks Now() const;
    size_t PendingCount() const { return m_pending.size(); }

    void FrameStart() override;

private:
    struct Item {
        Ticks deadline = 0;
        int64_t frame = 0;  // frame count when scheduled: due only in a later frame
        uint64_t order = 0;
        std::function<void()> work;
    };

    Runtime* m_runtime = nullptr;
    std::vector<Item> m_pending;
    uint64_t m_nextOrder = 0;
};

}  // namespace engine
