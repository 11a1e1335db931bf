#pragma once
#include <string>
#include <tuple>

#include "engine/draw/Renderer2D.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

// A sliding door that toggles open and closed on every trigger event of its key, whatever the
// state. It slides up by m_distance inside its mask; with mask interaction none the open door
// still blocks.
class ObjectDoor : public engine::Component {
public:
    static constexpr float SOUND_DISTANCE = 10;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_key", &ObjectDoor::m_key}, engine::Field{"m_time", &ObjectDoor::m_time},
                          engine::Field{"m_distance", &ObjectDoor::m_distance},
                          engine::Field{"m_maskInteraction", &ObjectDoor::m_maskInteraction},
                          engine::Field{"m_door", &ObjectDoor::m_door},
                          engine::Field{"m_collider", &ObjectDoor::m_collider},
                          engine::Field{"m_sprite", &ObjectDoor::m_sprite}};
    }

    void Awake() override;
    void OnDestroy() override;
    void OnTrigger(const std::string& key, bool state);

    bool IsOpen() const { return m_state; }
    bool IsSoundPlaying() const { return m_sound.IsPlaying(); }

    std::string m_key;
    float m_time = 1;       // s of one slide
    float m_distance = 4;   // local units up
    engine::SpriteMaskInteraction m_maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    engine::Handle<engine::Object> m_door;
    engine::Handle<engine::BoxCollider2D> m_collider;
    engine::Handle<engine::SpriteRenderer> m_sprite;

private:
    void Open();
    void Close();

    engine::Vector2 m_starPos;
    bool m_state = false;
    LoopingSound m_sound;
};

}  // namespace velspan
