#pragma once
#include <tuple>

#include "engine/draw/WorldLabel.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Math.hpp"

namespace velspan {

// A coin: a ball that touches it adds the level's coin ratio in coin units and sees "+N" (five
// times the units) rise from it; the ball's magnet field pulls it towards the ball.
class ObjectCoin : public engine::Component {
public:
    static constexpr float MAGNET_SOUND_DISTANCE = 5;
    static constexpr float PULL = 0.1f;         // of the remaining distance covered each frame
    static constexpr float LABEL_RISE = 3;      // world units
    static constexpr float LABEL_TIME = 2;      // s

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_effect", &ObjectCoin::m_effect},
                          engine::Field{"m_bonusCoinValueText", &ObjectCoin::m_bonusCoinValueText}};
    }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void ShowBonusCoinValue(int value, engine::Vector3 startPos);

    bool IsTaken() const { return m_stop; }
    engine::Object* Target() const { return m_target.Get(); }

    engine::Handle<engine::Object> m_effect;  // its parent is the burst that is moved out and shown
    engine::Handle<engine::WorldLabel> m_bonusCoinValueText;

private:
    bool m_stop = false;
    engine::Handle<engine::Object> m_target;  // the magnet field pulling the coin
};

}  // namespace velspan
