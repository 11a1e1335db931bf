#include "objects/ObjecPillar.hpp"

#include "objects/BallLink.hpp"

namespace velspan {

void ObjecPillar::OnTriggerEnter2D(engine::Collider2D& other) {
    if (BallLink::IsTaggedPlayer(other)) BallLink::Hurt(m_healthReduce);
}

}  // namespace velspan
