#include "objects/ObjectHome.hpp"

#include "core/GameConstant.hpp"
#include "core/MainModel.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

void ObjectHome::Awake() {
    Subscribe(areaEvent, this, &ObjectHome::OnArea);
    Subscribe(readyFinishEvent, this, &ObjectHome::OnFinish);
    if (engine::BoxCollider2D* door = m_hitBox.Get()) door->SetEnabled(false);
    stoped = m_complete = m_area = m_readyFinish = m_openFirst = false;
    MainModel::mapLevel = MainModel::GetMapLevel();
    m_level = MainModel::mapLevel;
}

void ObjectHome::Start() {
    if (engine::Object* marker = m_active.Get()) marker->SetActive(m_complete);
}

void ObjectHome::OnDestroy() {}

void ObjectHome::OnTriggerEnter2D(engine::Collider2D&) {}

void ObjectHome::OnTriggerExit2D(engine::Collider2D&) {}

void ObjectHome::OnPointUpdate(int, int remain, PlayerType playerType) {
    if (playerType != m_playerType || remain > 0) return;
    m_complete = true;
}

void ObjectHome::OnArea(bool status, PlayerType playerType) {
    if (playerType != m_playerType) return;
    m_area = status;
}

void ObjectHome::OnFinish(bool, PlayerType) {}

void ObjectHome::OnOpenComplete(engine::TrackEntry&) {}

}  // namespace velspan
