#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"

namespace velspan {

// The store's packages tab: watch-ad buttons, each worth 500 coins after a completed video.
class TabStorePackages : public engine::Component {
public:
    static constexpr int COINS = 500;

    static constexpr auto Fields() { return std::tuple{engine::Field{"m_buttons", &TabStorePackages::m_buttons}}; }

    void OnclickAds();
    void Awake() override;
    void OnEnable() override;

    std::vector<engine::Handle<engine::Button>> m_buttons;  // each with a child "text-coin-ads"
};

}  // namespace velspan
