#include "objects/ObjectStar.hpp"

#include "core/GameConstant.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/Object.hpp"

namespace velspan {

void ObjectStar::Start() {
    m_stop = false;
}

void ObjectStar::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_stop || !other.GetObject().CompareTag(GameConstant::TAG_PLAYER)) return;
    m_stop = true;
}

}  // namespace velspan
