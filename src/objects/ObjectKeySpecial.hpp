#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"

namespace velspan {

// A treasure key: a ball that takes it sends it flying to the HUD, and one second later the
// level holds one more treasure key (credited to the wallet when the level completes).
class ObjectKeySpecial : public engine::Component {
public:
    static constexpr float COUNT_DELAY = 1;  // s of game time

    static constexpr auto Fields() { return std::tuple{engine::Field{"m_effect", &ObjectKeySpecial::m_effect}}; }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool IsTaken() const { return m_stop; }

    engine::Handle<engine::Object> m_effect;  // the hidden burst, with its skeleton

private:
    engine::Sequence CountKey();

    bool m_stop = false;
};

}  // namespace velspan
