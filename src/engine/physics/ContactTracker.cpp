/*
 * Turns Box2D's touching contacts into enter, stay and exit callbacks for pairs of colliders.
 * Collect runs after a step: it finds or creates a slot in m_pairs for each touching pair, stamps
 * it, and lists one event per pair; slots left with an old stamp become exits. DeliverStep then
 * sends those events. Exits made by DropPairs wait in m_pending with their own copy of the data,
 * and m_delivering keeps the two delivery paths from nesting.
 */
#include "engine/physics/ContactTracker.hpp"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapeBuilder.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

namespace {
// The last entry fills the hole, so the order of slots is not kept.
void RemoveSlot(std::vector<uint32_t>& slots, uint32_t slot) {
    auto it = std::find(slots.begin(), slots.end(), slot);
    if (it == slots.end()) return;
    *it = slots.back();
    slots.pop_back();
}

}  // namespace

// The body's user data is its Rigidbody2D, or null for a static body. The saved rotation holds the
// cosine in x and the sine in y.
b2Transform ContactTracker::PoseBeforeStep(b2Body& body) {
    auto* rb = reinterpret_cast<const Rigidbody2D*>(body.GetUserData().pointer);
    if (!rb) return body.GetTransform();  // static: it did not move
    b2Transform xf;
    xf.p = ToB2(rb->m_positionBefore);
    xf.q.c = rb->m_rotationBefore.x;
    xf.q.s = rb->m_rotationBefore.y;
    return xf;
}

Vector2 ContactTracker::VelocityBefore(const Collider2D& c) {
    const Rigidbody2D* rb = c.GetAttachedRigidbody();
    return rb ? rb->m_velocityBefore : Vector2{};
}

uint32_t ContactTracker::Allocate() {
    if (!m_free.empty()) {
        uint32_t s = m_free.back();
        m_free.pop_back();
        return s;
    }
    m_pairs.emplace_back();
    return static_cast<uint32_t>(m_pairs.size() - 1);
}

// Only the links are undone: a, b and data stay in the slot, so an exit event can still be sent
// from it. Slots are handed out again only by Collect, which has cleared the old events by then.
void ContactTracker::Unlink(uint32_t slot) {
    Pair& p = m_pairs[slot];
    RemoveSlot(p.a->m_pairSlots, slot);
    RemoveSlot(p.b->m_pairSlots, slot);
    m_index.erase(p.key);
    p.live = false;
    m_free.push_back(slot);
}

void ContactTracker::Collect(b2World& world) {
    m_events.clear();
    ++m_stamp;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        auto* ca = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
        auto* cb = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
        if (!ca || !cb || ca == cb) continue;
        bool flip = ca->m_serial > cb->m_serial;
        if (flip) std::swap(ca, cb);
        // The lower serial goes in the high half, so serials 3 and 5 give the same key whichever
        // fixture Box2D lists first.
        uint64_t key = (ca->m_serial << 32) ^ cb->m_serial;
        auto [it, inserted] = m_index.try_emplace(key, 0u);
        if (inserted) {
            uint32_t slot = Allocate();
            it->second = slot;
            Pair& p = m_pairs[slot];
            p.a = ca;
            p.b = cb;
            p.key = key;
            p.live = true;
            p.announced = false;
            p.seen = 0;
            p.data.trigger = fa->IsSensor() || fb->IsSensor();
            ca->m_pairSlots.push_back(slot);
            cb->m_pairSlots.push_back(slot);
        }
        uint32_t slot = it->second;
        Pair& p = m_pairs[slot];
        // The first contact of a pair in this step resets its points and lists its event; later
        // ones only add points. Two touching edge segments with two points each give one event and
        // four points. A new pair has seen 0, so it takes this branch too.
        if (p.seen != m_stamp) {
            p.seen = m_stamp;
            p.data.count = 0;
            p.data.velocityA = VelocityBefore(*ca);
            p.data.velocityB = VelocityBefore(*cb);
            m_events.push_back({slot, inserted ? Kind::Enter : Kind::Stay});
        }
        if (p.data.trigger) continue;
        int n = c->GetManifold()->pointCount;
        if (n == 0) continue;
        // The manifold was made for the poses before the solve; placing it at the new ones
        // would shift the points by the step's motion.
        b2WorldManifold wm;
        // The poses and radii follow fixtures A and B, not the swapped colliders, because the
        // manifold is expressed in that order.
        wm.Initialize(c->GetManifold(), PoseBeforeStep(*fa->GetBody()), fa->GetShape()->m_radius,
                      PoseBeforeStep(*fb->GetBody()), fb->GetShape()->m_radius);
        // Box2D's normal points from fixture A to B; negating it after a swap makes it point from
        // the lower serial to the higher.
        Vector2 normal = FromB2(wm.normal) * (flip ? -1.0f : 1.0f);
        for (int i = 0; i < n && p.data.count < Collision2D::MAX_CONTACTS; ++i)
            p.data.points[static_cast<size_t>(p.data.count++)] = {FromB2(wm.points[i]), normal};
    }
    // Pairs no contact touched this step end now; their data stays readable until the next Collect.
    for (uint32_t s = 0; s < m_pairs.size(); ++s) {
        if (m_pairs[s].live && m_pairs[s].seen != m_stamp) {
            m_events.push_back({s, Kind::Exit});
            Unlink(s);
        }
    }
}

void ContactTracker::DeliverStep() {
    m_delivering = true;
    // Exits first, so a ball that leaves one zone for another is let go before it is taken.
    for (Kind kind : {Kind::Exit, Kind::Enter, Kind::Stay}) {
        for (size_t i = 0; i < m_events.size(); ++i) {
            // The index and the copied event stay usable if Forget erases from m_events during a
            // callback.
            StepEvent e = m_events[i];
            if (e.kind != kind) continue;
            Pair& p = m_pairs[e.slot];
            // A handler may have ended the pair (its exit is queued instead).
            if (kind != Kind::Exit && !p.live) continue;
            // Set before sending, so a pair dropped inside its own enter handler still queues an
            // exit.
            if (kind == Kind::Enter) p.announced = true;
            PairData data = p.data;
            SendBoth(kind, *p.a, *p.b, data);
            if (!m_pending.empty()) {
                // DeliverPending returns at once while the flag is set, so it is lowered here to
                // let exits queued by a handler go out before the next event.
                m_delivering = false;
                DeliverPending();
                m_delivering = true;
            }
        }
    }
    m_events.clear();
    m_delivering = false;
}

// Unlink shortens m_pairSlots, which ends the loop. The queued exit holds handles and a copy of
// the data because the slot may be reused and either collider may be gone by delivery.
void ContactTracker::DropPairs(Collider2D& collider) {
    while (!collider.m_pairSlots.empty()) {
        uint32_t slot = collider.m_pairSlots.back();
        Pair& p = m_pairs[slot];
        if (p.announced) m_pending.push_back({Handle<Collider2D>(p.a), Handle<Collider2D>(p.b), p.data});
        Unlink(slot);
    }
}

void ContactTracker::Forget(Collider2D& collider) {
    while (!collider.m_pairSlots.empty()) Unlink(collider.m_pairSlots.back());
    // Step events naming it must not be sent either.
    std::erase_if(m_events, [&](const StepEvent& e) {
        // Unlinked slots still hold a and b, so events for pairs that have already ended are
        // matched as well.
        return m_pairs[e.slot].a == &collider || m_pairs[e.slot].b == &collider;
    });
}

void ContactTracker::DeliverPending() {
    if (m_delivering) return;  // the outer delivery picks them up
    m_delivering = true;
    while (!m_pending.empty()) {
        std::vector<PendingExit> batch;
        // Handlers may queue more exits while this batch is sent; they land in the emptied
        // m_pending and the outer loop takes them next.
        batch.swap(m_pending);
        for (auto& e : batch) {
            Collider2D* a = e.a.Get();
            Collider2D* b = e.b.Get();
            if (a && b) SendBoth(Kind::Exit, *a, *b, e.data);
        }
    }
    m_delivering = false;
}

void ContactTracker::SendBoth(Kind kind, Collider2D& a, Collider2D& b, const PairData& data) {
    Send(kind, a, b, data, true);
    Send(kind, b, a, data, false);
}

void ContactTracker::Send(Kind kind, Collider2D& self, Collider2D& other, const PairData& data, bool selfIsA) {
    // Checked for each side, since the first side's handlers may have destroyed either collider
    // before the second side's turn.
    if (!self.IsAlive() || !other.IsAlive()) return;
    Object& object = self.GetObject();
    const auto& components = object.Components();
    size_t count = components.size();  // components added by a handler wait for the next callback
    if (data.trigger) {
        // The second bound guards against a handler that shrinks the component list.
        for (size_t i = 0; i < count && i < components.size(); ++i) {
            Component* c = components[i].get();
            if (!c->IsAlive()) continue;
            if (kind == Kind::Enter) c->OnTriggerEnter2D(other);
            else if (kind == Kind::Stay) c->OnTriggerStay2D(other);
            else c->OnTriggerExit2D(other);
        }
        return;
    }
    Collision2D col;
    col.collider = &self;
    col.otherCollider = &other;
    col.rigidbody = self.GetAttachedRigidbody();
    col.otherRigidbody = other.GetAttachedRigidbody();
    col.velocityBefore = selfIsA ? data.velocityA : data.velocityB;
    col.otherVelocityBefore = selfIsA ? data.velocityB : data.velocityA;
    col.relativeVelocity = col.otherVelocityBefore - col.velocityBefore;
    col.contactCount = data.count;
    for (int i = 0; i < data.count; ++i) {
        ContactPoint2D cp = data.points[static_cast<size_t>(i)];
        // If b lies to the right of a, the stored normal is (1, 0): a receives (-1, 0) and b
        // receives (1, 0).
        if (selfIsA) cp.normal = -cp.normal;  // stored from a to b; this side wants other -> self
        col.contacts[static_cast<size_t>(i)] = cp;
    }
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->IsAlive()) continue;
        if (kind == Kind::Enter) c->OnCollisionEnter2D(col);
        else if (kind == Kind::Stay) c->OnCollisionStay2D(col);
        else c->OnCollisionExit2D(col);
    }
}

}  // namespace engine
