/*
 * Moves objects between paired gates over one static event. Entering a gate puts the object on
 * that gate's ignore list and raises m_trigger with the public key; a gate whose private key
 * matches places the object at its show point and grows it back from zero scale. Two lists stop an
 * object from bouncing straight back: m_growingObj holds it while its growth runs at the receiver,
 * and m_ignoreObj holds it until it is clear of the gate. A gate can receive only after its Start
 * has subscribed.
 */
#include "objects/ObjectTeleport.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "ball/Player.hpp"
#include "core/GameConstant.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "objects/ObjectBox.hpp"
#include "objects/ObjectMonsterFollow.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {
namespace {

// What a gate may send: a ball, a box or a rolling monster, each with its own component.
bool MaySend(const engine::Object& o) {
    if (o.CompareTag(GameConstant::TAG_PLAYER)) return o.GetComponent<Player>() != nullptr;
    if (o.CompareTag(GameConstant::TAG_OBJECT_BOX)) return o.GetComponent<ObjectBox>() != nullptr;
    if (o.CompareTag(GameConstant::TAG_MONSTER_MOVE_GROUND)) return o.GetComponent<ObjectMonsterFollow>() != nullptr;
    return false;
}

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Balls riding what is sent (a box) are let go of first: they stay on this side and come through
// on their own, rather than shrinking and growing inside it and landing in the floor.
void LetGoOfRiders(engine::Object& carrier) {
    std::vector<Player*> riders;
    // The riders are collected before any is released, because letting go may change the carrier's
    // children and upset a loop that is still counting through them.
    for (int i = 0; i < carrier.ChildCount(); ++i)
        if (engine::Object* child = carrier.GetChild(i))
            if (Player* ball = child->GetComponent<Player>()) riders.push_back(ball);
    for (Player* ball : riders) ObjectRules::LetGoOfCarrier(*ball);
}

}  // namespace

void ObjectTeleport::Start() {
    m_ignoreObj.clear();
    m_growingObj.clear();
    Subscribe(m_trigger, this, &ObjectTeleport::OnTrigger);
}

bool ObjectTeleport::Holds(const std::vector<engine::Handle<engine::Object>>& list, const engine::Object* go) {
    return std::any_of(list.begin(), list.end(), [go](const auto& h) { return h.Get() == go; });
}

void ObjectTeleport::Drop(std::vector<engine::Handle<engine::Object>>& list, const engine::Object* go) {
    // Objects gone from the level leave the list as well.
    std::erase_if(list, [go](const auto& h) { return !h || h.Get() == go; });
}

bool ObjectTeleport::IsIgnoring(const engine::Object* go) const { return Holds(m_ignoreObj, go); }
bool ObjectTeleport::IsGrowing(const engine::Object* go) const { return Holds(m_growingObj, go); }
void ObjectTeleport::RemoveIgnore(engine::Object* go) { Drop(m_ignoreObj, go); }

engine::Vector2 ObjectTeleport::ExitDirection() const {
    const engine::Object* from = m_startShowPoint.Get();
    const engine::Object* to = m_showPoint.Get();
    if (!from || !to) return {};
    const engine::Vector2 d = Flat(to->GetTransform().GetPosition()) - Flat(from->GetTransform().GetPosition());
    // Points at (2, 1) and (2, 4) differ by (0, 3), which gives the direction (0, 1). Points that
    // nearly meet give zero instead of a division by almost nothing, and an object arriving there
    // is left without speed.
    return d.Length() <= 0.00001f ? engine::Vector2{} : d.Normalized();
}

bool ObjectTeleport::OverlapsSafeZone(const engine::Collider2D* collider) const {
    const engine::BoxCollider2D* zone = m_safeZone.Get();
    return collider && zone && collider->GetBounds().Intersects(zone->GetBounds());
}

void ObjectTeleport::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& o = other.GetObject();
    if (o.IsPendingDestroy() || IsIgnoring(&o) || IsGrowing(&o) || !MaySend(o)) return;
    // Listed before the event goes out: a second collider of the same object entering right after
    // finds the entry and sends nothing.
    m_ignoreObj.emplace_back(&o);
    // An object without a body of its own is sent standing still.
    const auto* body = o.GetComponent<engine::Rigidbody2D>();
    const engine::Vector2 velocity = body ? body->GetVelocity() : engine::Vector2{};
    if (m_trigger.Count() > 0) m_trigger.Raise(m_publicKey, this, &o, velocity);
}

void ObjectTeleport::OnTrigger(const std::string& key, ObjectTeleport* sender, engine::Object* go, engine::Vector2 velocity) {
    // The sender hears its own event too, so the first test keeps a gate with two equal keys from
    // receiving what it has just sent.
    if (sender == this || key != m_privateKey || !go || IsGrowing(go) || IsIgnoring(go)) return;
    engine::Object* show = m_showPoint.Get();
    if (!show) return;
    // Added only once a show point is known, because the end of the growth is what takes the entry
    // off again.
    m_growingObj.emplace_back(go);
    const engine::Vector2 d = ExitDirection();

    // What one arrival keeps for as long as its growth runs.
    struct Arrival {
        engine::Handle<engine::Object> object;
        engine::Handle<engine::Collider2D> collider;
        engine::Vector2 direction;
        engine::Handle<ObjectTeleport> receiver, sender;
        float lastX = 0;
    };
    // Shared by both callbacks, so lastX lasts from one update to the next. The handles let the
    // callbacks notice an object or gate that was destroyed during the growth.
    auto arrival = std::make_shared<Arrival>();
    arrival->object = go;
    arrival->collider = go->GetComponent<engine::Collider2D>();
    arrival->direction = d;
    arrival->receiver = this;
    arrival->sender = sender;
    LetGoOfRiders(*go);
    // Must be read before the scale is set to zero below, since it is the size the growth ends at.
    const engine::Vector3 scale = go->GetTransform().GetLocalScale();
    go->GetTransform().SetPosition(show->GetTransform().GetPosition());
    go->GetTransform().SetLocalScale({0, 0, 0});

    engine::Tweens::Scale(*go, scale, GROW_TIME)
        .OnUpdate([arrival] {
            engine::Object* o = arrival->object.Get();
            engine::Collider2D* c = arrival->collider.Get();
            if (!o || !c) return;
            // The rear edge stays on the show point while the object grows along the exit.
            const float shift = c->GetBounds().Extents().x * arrival->direction.x;
            // shift is the whole offset for the present size, so only the difference is applied.
            // With an exit to the right and half widths of 0.1 and then 0.25, the moves are 0.1
            // and 0.15.
            o->GetTransform().Translate({shift - arrival->lastX, 0, 0});
            arrival->lastX = shift;
        })
        .OnComplete([arrival] {
            engine::Object* o = arrival->object.Get();
            ObjectTeleport* receiver = arrival->receiver.Get();
            ObjectTeleport* from = arrival->sender.Get();
            const engine::Collider2D* c = arrival->collider.Get();
            if (receiver) {
                // An object still in the safe zone stays ignored until ObjectTeleportChild reports
                // its exit. One already outside may have no exit left to report, so it is released
                // at once.
                if (o && receiver->OverlapsSafeZone(c)) {
                    if (!receiver->IsIgnoring(o)) receiver->m_ignoreObj.emplace_back(o);
                } else {
                    receiver->RemoveIgnore(o);
                }
                // If the object was destroyed while growing, o is null and Drop clears out the
                // dead handle.
                Drop(receiver->m_growingObj, o);
            }
            // Undoes the entry made when the object was sent, unless it still overlaps the sending
            // gate's safe zone.
            if (from && !from->OverlapsSafeZone(c)) from->RemoveIgnore(o);
        });

    // Only the length of the old velocity is used: entering at (3, -4) is a speed of 5, so an exit
    // direction of (0, 1) gives (0, 5).
    if (auto* body = go->GetComponent<engine::Rigidbody2D>()) body->SetVelocity(d * velocity.Length());
}

void ObjectTeleportChild::OnTriggerExit2D(engine::Collider2D& other) {
    // No check of the object's kind is needed, because removing something that is not listed
    // changes nothing for it.
    if (ObjectTeleport* gate = m_teleport.Get()) gate->RemoveIgnore(&other.GetObject());
}

}  // namespace velspan
