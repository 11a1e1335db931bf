#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/BoxCollider2D.hpp"

namespace velspan {

// Which ball a pool spares: the ball whose colour value equals it; Black spares neither.
enum class WaterType { Red = 0, Blue = 1, Black = 2 };

// A pool that hurts and pushes up a ball it does not spare. A cold beam freezes it into ice
// (its own sprite with its own solid box); a hot beam melts the ice while no cold beam rests on it.
class ObjectWater : public engine::Component {
public:
    static constexpr float MELT_TIME = 1.0f;  // seconds the water takes to spread back over the ice

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_sprite", &ObjectWater::m_sprite},
                          engine::Field{"m_notice", &ObjectWater::m_notice},
                          engine::Field{"m_collider", &ObjectWater::m_collider},
                          engine::Field{"m_width", &ObjectWater::m_width},
                          engine::Field{"m_animSpeed", &ObjectWater::m_animSpeed},
                          engine::Field{"m_noticeHeight", &ObjectWater::m_noticeHeight},
                          engine::Field{"m_healthReduce", &ObjectWater::m_healthReduce},
                          engine::Field{"m_force", &ObjectWater::m_force},
                          engine::Field{"m_type", &ObjectWater::m_type},
                          engine::Field{"m_iceSprite", &ObjectWater::m_iceSprite}};
    }

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The projectors' bookkeeping, with the projector's object.
    void AddLaserHot(engine::Object* laser);
    void RemoveLaserHot(engine::Object* laser);
    void AddLaserCold(engine::Object* laser);
    void RemoveLaserCold(engine::Object* laser);

    // Melts the ice if it is frozen, no cold beam rests on it and a hot one does.
    void Resume();
    void Freeze();

    // Level editing: the sign's height; the widths of water, ice and their colliders.
    void UpdateNotice();
    void UpdateWidth();

    bool IsFreeze() const { return m_isFreeze; }
    bool IsMelting() const { return m_tweenResume.IsActive(); }

    engine::Handle<engine::SpriteRenderer> m_sprite;     // the water surface, scrolling
    engine::Handle<engine::Object> m_notice;             // the sign above the pool
    engine::Handle<engine::BoxCollider2D> m_collider;    // the water body, a trigger tagged "water"
    float m_width = 1;
    float m_animSpeed = 1;      // seconds of one texture scroll
    float m_noticeHeight = 1;
    int m_healthReduce = 100;
    float m_force = 3000;       // the push given to a ball that enters
    WaterType m_type = WaterType::Red;
    engine::Handle<engine::SpriteRenderer> m_iceSprite;  // with its own solid box on its object
    std::vector<engine::Handle<engine::Object>> m_lasersHot, m_lasersCold;
    engine::TweenHandle m_tweenAnim, m_tweenResume;
    bool m_isFreeze = false;

private:
    void StartScroll();
    void ShowIce(bool show);
    void ShowWater(bool show);
};

}  // namespace velspan
