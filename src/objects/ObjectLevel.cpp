/*
 * Sets the sign's text once, at Start: level 0 or below reads "TUTORIAL", level 7 reads "LEVEL 7".
 */
#include "objects/ObjectLevel.hpp"

#include "core/MainModel.hpp"

namespace velspan {

std::string ObjectLevel::SignText(int mapLevel) {
    return mapLevel <= 0 ? "TUTORIAL" : "LEVEL " + std::to_string(mapLevel);
}

void ObjectLevel::Start() {
    if (engine::WorldLabel* label = m_text.Get()) label->SetText(SignText(MainModel::mapLevel));
}

}  // namespace velspan
