#pragma once
#include <string>
#include <tuple>

#include "engine/draw/WorldLabel.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// The level's sign in the world: "TUTORIAL" on the first level, else "LEVEL " and the index.
class ObjectLevel : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{engine::Field{"m_text", &ObjectLevel::m_text}}; }

    void Start() override;
    static std::string SignText(int mapLevel);

    engine::Handle<engine::WorldLabel> m_text;
};

}  // namespace velspan
