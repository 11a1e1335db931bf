/*
 * Passes the pillar's configured damage to the shared hurt rule when a ball enters.
 */
#include "objects/ObjecPillar.hpp"
#include "objects/ObjectRules.hpp"


namespace velspan {

void ObjecPillar::OnTriggerEnter2D(engine::Collider2D& other) {
    if (ObjectRules::IsBall(other)) ObjectRules::Hurt(m_healthReduce);
}

}  // namespace velspan
