#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Math.hpp"

namespace velspan {

// A gate that sends a ball, a box or a rolling monster to the gate whose private key is this
// gate's public key. The object grows out of that gate's show point in 0.1 s, keeping its speed
// but leaving along the gate's exit direction (from m_startShowPoint to m_showPoint).
class ObjectTeleport : public engine::Component {
public:
    static constexpr float GROW_TIME = 0.1f;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_privateKey", &ObjectTeleport::m_privateKey},
                          engine::Field{"m_publicKey", &ObjectTeleport::m_publicKey},
                          engine::Field{"m_showPoint", &ObjectTeleport::m_showPoint},
                          engine::Field{"m_startShowPoint", &ObjectTeleport::m_startShowPoint},
                          engine::Field{"m_safeZone", &ObjectTeleport::m_safeZone}};
    }

    // The channel every gate listens on: key, sending gate, the object sent, its velocity.
    static inline engine::Event<const std::string&, ObjectTeleport*, engine::Object*, engine::Vector2> m_trigger;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnTrigger(const std::string& key, ObjectTeleport* sender, engine::Object* go, engine::Vector2 velocity);
    void RemoveIgnore(engine::Object* go);
    bool IsIgnoring(const engine::Object* go) const;
    bool IsGrowing(const engine::Object* go) const;
    // The unit vector from the start show point to the show point (zero when they meet).
    engine::Vector2 ExitDirection() const;

    std::string m_privateKey = "PRIVATE_KEY";
    std::string m_publicKey = "PUBLIC_KEY";
    engine::Handle<engine::Object> m_showPoint;
    engine::Handle<engine::Object> m_startShowPoint;
    engine::Handle<engine::BoxCollider2D> m_safeZone;
    std::vector<engine::Handle<engine::Object>> m_ignoreObj;
    std::vector<engine::Handle<engine::Object>> m_growingObj;

private:
    static bool Holds(const std::vector<engine::Handle<engine::Object>>& list, const engine::Object* go);
    static void Drop(std::vector<engine::Handle<engine::Object>>& list, const engine::Object* go);
    bool OverlapsSafeZone(const engine::Collider2D* collider) const;
};

// The space in front of a gate: an object leaving it may use the gate again.
class ObjectTeleportChild : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{engine::Field{"m_teleport", &ObjectTeleportChild::m_teleport}}; }
    void OnTriggerExit2D(engine::Collider2D& other) override;
    engine::Handle<ObjectTeleport> m_teleport;
};

}  // namespace velspan
