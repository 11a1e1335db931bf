#pragma once
#include <memory>

namespace engine {

// Shared flag that outlives its owner: weak handles, event handlers and tweens hold it to learn
// that the object they point at has been destroyed, without touching the freed object.
struct LifeState {
    bool alive = true;
};
using LifeToken = std::shared_ptr<LifeState>;

// Base for everything a weak handle can point at (objects, components).
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { m_life->alive = false; }

    const LifeToken& Life() const { return m_life; }
    bool IsAlive() const { return m_life->alive; }

    // Called by the runtime once the end-of-frame destruction has run; from then on handles
    // compare equal to none.
    void MarkDead() { m_life->alive = false; }

private:
    LifeToken m_life = std::make_shared<LifeState>();
};

}  // namespace engine
