#pragma once
#include <cstdint>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace velspan {

// A falling spike. At start its detection column (a trigger on its own object) is stretched down
// to the ground; the first ball in the column lets the spike drop after m_timeDelay seconds.
class ObjectFlaxFall : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_healthReduce", &ObjectFlaxFall::m_healthReduce},
                          engine::Field{"m_timeDelay", &ObjectFlaxFall::m_timeDelay},
                          engine::Field{"m_bodyRigid", &ObjectFlaxFall::m_bodyRigid},
                          engine::Field{"m_bodyBox", &ObjectFlaxFall::m_bodyBox},
                          engine::Field{"m_bodyRender", &ObjectFlaxFall::m_bodyRender},
                          engine::Field{"m_layerGround", &ObjectFlaxFall::m_layerGround}};
    }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int GetDamage() const { return m_healthReduce; }
    bool IsFall() const { return m_fall; }

    int m_healthReduce = 20;
    float m_timeDelay = 0;  // game seconds from detection to the fall
    engine::Handle<engine::Rigidbody2D> m_bodyRigid;
    engine::Handle<engine::BoxCollider2D> m_bodyBox;  // the detection column
    engine::Handle<engine::SpriteRenderer> m_bodyRender;
    int32_t m_layerGround = 0;  // what counts as ground for the column; never the spike's own layer
    bool m_fall = false;

private:
    engine::Sequence Drop();
};

// The spike's tip: the first solid thing or ball it meets once the spike is falling ends it.
class ObjectFlaxFallChild : public engine::Component {
public:
    static constexpr float EFFECT_LIFETIME = 1.5f;  // game seconds the impact effect is kept

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_flax", &ObjectFlaxFallChild::m_flax},
                          engine::Field{"m_effectDead", &ObjectFlaxFallChild::m_effectDead}};
    }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Handle<ObjectFlaxFall> m_flax;
    engine::Handle<engine::Object> m_effectDead;  // an inactive effect object, cloned on impact
    bool m_stop = false;
};

}  // namespace velspan
