#pragma once
#include <tuple>
#include <vector>

#include "core/StoryInfo.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// A story trigger: the first ball to enter shows the dialogue m_sotry (once a level: the trigger
// goes with it).
class ObjectStory : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{engine::Field{"m_sotry", &ObjectStory::m_sotry}}; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    std::vector<StoryInfo> m_sotry;

private:
    bool m_used = false;  // two entries in one step show it once (the destruction waits for the frame's end)
};

}  // namespace velspan
