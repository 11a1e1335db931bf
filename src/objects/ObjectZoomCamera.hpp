#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// A zone that zooms the gameplay camera to m_ratio while at least one ball is inside, and back
// to the zoom before it when the last ball leaves.
class ObjectZoomCamera : public engine::Component {
public:
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_ratio", &ObjectZoomCamera::m_ratio},
                          engine::Field{"m_time", &ObjectZoomCamera::m_time}};
    }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    size_t BallsInside() const { return m_players.size(); }

    float m_ratio = 1.5f;
    float m_time = 2;
    std::vector<engine::Handle<engine::Object>> m_players;
};

}  // namespace velspan
