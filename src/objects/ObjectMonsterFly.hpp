/*
 * Declares three independent flyers and the weak-spot components of the two that can be killed.
 * The flyers share no base class: each holds its own path, timing and touch damage, so a change to
 * common behaviour has to be made in each. A weak spot finds its monster in Awake and later calls
 * the monster's public Dead, while IsDead lets it skip one that is already dying.
 */
#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

// The flying monsters. Each flies its world path forth and back for ever (standing still on an
// empty path) and hurts a ball that touches its body.

// The bat: its weak spot (ObjectMonsterFly1Child) kills it.
class ObjectMonsterFly1 : public engine::Component {
public:
    // Pairs each settable member with its name. m_dead is left out because it is state of the
    // running game, set by Dead.
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_path", &ObjectMonsterFly1::m_path},
                          engine::Field{"m_moveTime", &ObjectMonsterFly1::m_moveTime},
                          engine::Field{"m_healthReduce", &ObjectMonsterFly1::m_healthReduce},
                          engine::Field{"m_body", &ObjectMonsterFly1::m_body},
                          engine::Field{"m_skeleton", &ObjectMonsterFly1::m_skeleton},
                          engine::Field{"m_effectDead", &ObjectMonsterFly1::m_effectDead}};
    }
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Does nothing after the first call, so the body and the weak spot may both report one touch.
    void Dead();
    bool IsDead() const { return m_dead; }
    // Completion handler, subscribed by Dead once the "dead" animation has started; it finishes
    // the kill.
    void OnDead(engine::TrackEntry& entry);
    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    // Replaces the point at index; an index outside the path is ignored.
    void UpdatePath(engine::Vector3 value, int index);

    std::vector<engine::Vector3> m_path;
    float m_moveTime = 4;
    int m_healthReduce = 20;
    // Switched off at death. The weak spot is not taken from here but found through its component.
    engine::Handle<engine::Object> m_body;
    // May be empty: the bat then dies without an animation.
    engine::Handle<engine::SkeletonAnimation> m_skeleton;
    // Handed to MonsterKill::Finish when the kill ends.
    engine::Handle<engine::Object> m_effectDead;
    bool m_dead = false;
};

// The winged mine: it cannot be killed and hurts on every touch.
class ObjectMonsterFly2 : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_path", &ObjectMonsterFly2::m_path},
                          engine::Field{"m_moveTime", &ObjectMonsterFly2::m_moveTime},
                          engine::Field{"m_healthReduce", &ObjectMonsterFly2::m_healthReduce}};
    }
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    // The same bounds rule as for the bat: no point is added.
    void UpdatePath(engine::Vector3 value, int index);

    std::vector<engine::Vector3> m_path;
    float m_moveTime = 4;
    int m_healthReduce = 20;
};

// The bomber: "idle" for m_timeShoot seconds, then "attack", dropping a bomb at "attackready";
// its weak spot (ObjectMonsterFly3Child) kills it at once.
class ObjectMonsterFly3 : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_path", &ObjectMonsterFly3::m_path},
                          engine::Field{"m_moveTime", &ObjectMonsterFly3::m_moveTime},
                          engine::Field{"m_healthReduce", &ObjectMonsterFly3::m_healthReduce},
                          engine::Field{"m_bulletSpeed", &ObjectMonsterFly3::m_bulletSpeed},
                          engine::Field{"m_timeShoot", &ObjectMonsterFly3::m_timeShoot},
                          engine::Field{"m_damage", &ObjectMonsterFly3::m_damage},
                          engine::Field{"m_body", &ObjectMonsterFly3::m_body},
                          engine::Field{"m_skeleton", &ObjectMonsterFly3::m_skeleton},
                          engine::Field{"m_effectDead", &ObjectMonsterFly3::m_effectDead},
                          engine::Field{"m_bullet", &ObjectMonsterFly3::m_bullet}};
    }
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Dead();
    // Stays true once Dead has run; nothing here sets it back.
    bool IsDead() const { return m_dead; }
    // Ends the kill straight away; Dead calls it as its last step.
    void PlayDead();
    // Called at the "attackready" mark of a living bomber, but it does not test m_dead itself.
    void Shoot();
    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    void UpdatePath(engine::Vector3 value, int index);

    std::vector<engine::Vector3> m_path;
    float m_moveTime = 4;
    // Taken from a ball that touches the body; m_damage is what the bomb takes.
    int m_healthReduce = 20;
    // Units per second: at 5, a bomb that meets nothing reaches its flight limit of 60 after 12
    // seconds.
    float m_bulletSpeed = 5;
    // Seconds of "idle" before each attack; the attack's own length comes on top.
    float m_timeShoot = 2;
    int m_damage = 20;
    engine::Handle<engine::Object> m_body;
    engine::Handle<engine::SkeletonAnimation> m_skeleton;
    engine::Handle<engine::Object> m_effectDead;
    // Template that is cloned for each bomb. If it is empty no bomb appears, but the attack cycle
    // goes on.
    engine::Handle<engine::Object> m_bullet;
    bool m_dead = false;

private:
    // One idle-and-attack pass; it ends at once without a skeleton.
    engine::Sequence Schedule();
    // Keeps the cycle going by starting Schedule after each "attack" that ends while the bomber
    // lives.
    void OnComplete(engine::TrackEntry& entry);
    void OnAnimationEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
};

// Weak spots: a ball touching one kills its monster; they never hurt.
class ObjectMonsterFly1Child : public engine::Component {
public:
    // Empty because m_monster is looked up in Awake and not set from outside.
    static constexpr auto Fields() { return std::tuple{}; }
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Resolved again at each touch, and a touch without a monster is ignored.
    engine::Handle<ObjectMonsterFly1> m_monster;
};

class ObjectMonsterFly3Child : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{}; }
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Filled in Awake with the bomber found from this object, as for the bat's weak spot.
    engine::Handle<ObjectMonsterFly3> m_monster;
};

}  // namespace velspan
