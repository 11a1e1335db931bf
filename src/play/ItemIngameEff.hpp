#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiSprite.hpp"

namespace velspan {

// A small HUD icon for an item: shows the look of its item type, pops to 1.1 and back (1 s each),
// flies to an anchored position, then hides while raising finishMoveItemIngameEvent. The
// gameplay screen's own fly-ins do this job; nothing places this one yet.
class ItemIngameEff : public engine::Component {
public:
    static inline engine::Event<> finishMoveItemIngameEvent;

    engine::Handle<engine::Image> m_image;
    std::vector<engine::UiSprite> m_sprites;  // one look per item type

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_image", &ItemIngameEff::m_image},
                          engine::Field{"m_sprites", &ItemIngameEff::m_sprites}};
    }

    void OnDestroy() override;
    void Move(int itemType, engine::Vector2 anchoredTarget);

    static constexpr float POP_SCALE = 1.1f;
    static constexpr float STEP_TIME = 1.0f;  // s of each part: up, down, flight
};

}  // namespace velspan
