#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// A zone that shows a hint animation while a ball stays inside, from m_time seconds after the
// level starts.
class ObjectHint : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_time", &ObjectHint::m_time}, engine::Field{"m_anim", &ObjectHint::m_anim}};
    }

    void Start() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    float m_time = 0;
    engine::Handle<engine::Object> m_anim;
    bool m_active = false;

private:
    engine::Sequence Activate();
};

}  // namespace velspan
