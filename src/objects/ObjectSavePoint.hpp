#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// A check-point flag. Reaching it changes only its look (and plays its sound when m_soundToggle);
// where a ball comes back after a death is written by the ball's own ground check.
class ObjectSavePoint : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_off", &ObjectSavePoint::m_off}, engine::Field{"m_on", &ObjectSavePoint::m_on},
                          engine::Field{"m_soundToggle", &ObjectSavePoint::m_soundToggle}};
    }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool IsSaved() const { return m_saved; }

    engine::Handle<engine::Object> m_off;
    engine::Handle<engine::Object> m_on;
    bool m_soundToggle = false;

private:
    bool m_saved = false;
};

}  // namespace velspan
