#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// A damaging pillar: hurts a ball once on each entry into its trigger.
class ObjecPillar : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{engine::Field{"m_healthReduce", &ObjecPillar::m_healthReduce}}; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int m_healthReduce = 20;
};

}  // namespace velspan
