#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collision2D.hpp"
#include "engine/scene/Handle.hpp"

class b2Body;
class b2World;
struct b2Transform;

namespace engine {

class Collider2D;

// The pairs of colliders that touch, kept per collider pair (not per Box2D contact), so a
// rebuilt fixture or an edge collider's several segments count as one pair.
//
// After each Box2D step Collect compares the touching contacts with the pairs of the last step
// and lists entries, stays and exits; DeliverStep then calls the components. Nothing here runs
// inside Box2D's callbacks, so handlers may change anything. Pairs are ended by a vanished
// contact (exit listed for this step) or by DropPairs (exit queued until DeliverPending).
class ContactTracker {
public:
    ContactTracker() = default;
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    void Collect(b2World& world);
    void DeliverStep();
    // Ends every pair the collider is in; both sides' exits are queued.
    void DropPairs(Collider2D& collider);
    // Ends its pairs without a word: the collider goes away without callbacks.
    void Forget(Collider2D& collider);
    bool HasPending() const { return !m_pending.empty(); }
    void DeliverPending();

    // Calls f(Collider2D& partner) for each collider paired with this one now.
    template <class F>
    void ForEachPartner(const Collider2D& collider, const std::vector<uint32_t>& slots, F&& f) const {
        for (uint32_t s : slots) {
            const Pair& p = m_pairs[s];
            f(p.a == &collider ? *p.b : *p.a);
        }
    }

    size_t PairCount() const { return m_index.size(); }

private:
    enum class Kind : uint8_t { Enter, Stay, Exit };
    // What one pair carries to its callbacks; normals point from a to b.
    struct PairData {
        bool trigger = false;
        int count = 0;
        std::array<ContactPoint2D, Collision2D::MAX_CONTACTS> points{};
        Vector2 velocityA, velocityB;
    };
    struct Pair {
        Collider2D* a = nullptr;  // the lower serial
        Collider2D* b = nullptr;
        uint64_t key = 0;
        uint32_t seen = 0;
        bool live = false;
        bool announced = false;  // its entry went out; a pair ended before that sends no exit
        PairData data;
    };
    struct StepEvent {
        uint32_t slot;
        Kind kind;
    };
    struct PendingExit {
        Handle<Collider2D> a, b;
        PairData data;
    };

    static Vector2 VelocityBefore(const Collider2D& collider);
    static b2Transform PoseBeforeStep(b2Body& body);
    uint32_t Allocate();
    void Unlink(uint32_t slot);
    void SendBoth(Kind kind, Collider2D& a, Collider2D& b, const PairData& data);
    static void Send(Kind kind, Collider2D& self, Collider2D& other, const PairData& data, bool selfIsA);

    std::vector<Pair> m_pairs;
    std::vector<uint32_t> m_free;
    std::unordered_map<uint64_t, uint32_t> m_index;
    std::vector<StepEvent> m_events;
    std::vector<PendingExit> m_pending;
    uint32_t m_stamp = 0;
    bool m_delivering = false;
};

}  // namespace engine
