#pragma once
#include <string>
#include <tuple>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

// A two-leaf door that opens once for a ball holding its key (see ObjectKey). A ball standing in
// the door's own trigger while the level holds m_key starts the unlock: the HUD key icon flies to
// the door, the ball is locked for its unlock animation, and 1 s later the key is asked for; its
// arrival on the trigger channel opens the leaves. Any channel event of the door's name opens it,
// whatever its state.
class ObjectDoorKey : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_key", &ObjectDoorKey::m_key}, engine::Field{"m_top", &ObjectDoorKey::m_top},
                          engine::Field{"m_bot", &ObjectDoorKey::m_bot},
                          engine::Field{"m_topCollider", &ObjectDoorKey::m_topCollider},
                          engine::Field{"m_botCollider", &ObjectDoorKey::m_botCollider}};
    }

    void Start() override;
    void OnDestroy() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnOpen(const std::string& key, bool state);

    bool IsUnlocking() const { return m_trigger; }
    bool IsOpening() const { return m_stop; }

    std::string m_key;
    engine::Handle<engine::Object> m_top, m_bot;  // the leaves
    engine::Handle<engine::BoxCollider2D> m_topCollider, m_botCollider;

    static constexpr float ASK_DELAY = 1.0f;     // s from the ball's arrival to asking for the key
    static constexpr float LEAF_TRAVEL = 2.3f;   // local y of the open leaves, up and down
    static constexpr float LEAF_TIME = 0.5f;     // s

private:
    engine::Sequence AskForKey();

    bool m_stop = false;
    bool m_trigger = false;
    engine::Handle<engine::BoxCollider2D> m_collider;  // the door's own trigger
    LoopingSound m_sound;
};

}  // namespace velspan
