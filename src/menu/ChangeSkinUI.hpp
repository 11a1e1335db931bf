#pragma once
#include <optional>
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "menu/SkinCarousel.hpp"
#include "menu/TrySkinPanels.hpp"

namespace velspan {

// The main menu's skin carousel: the arrows step through every store skin (locked ones first,
// then the worn one, then the unlocked ones), the preview balls put on the skin in view, and the
// panel of its kind offers select, a trial by video, or coins for a video.
class ChangeSkinUI : public engine::Component {
public:
    static constexpr auto Fields() {
        using C = ChangeSkinUI;
        return std::tuple{engine::Field{"m_premium", &C::m_premium}, engine::Field{"m_coin", &C::m_coin},
                          engine::Field{"m_rescue", &C::m_rescue}, engine::Field{"m_buttonLeft", &C::m_buttonLeft},
                          engine::Field{"m_buttonRight", &C::m_buttonRight}};
    }

    void UpdateSkins();
    int GetCurrentSkinIndex() const;
    void ChangeSkin();
    void HideAllUI();
    void LeftOnclick();
    void RightOnclick();
    void OnUpdate(int skin);
    void OnSelect(int previous, int skin);

    void Awake() override;
    void Start() override;

    engine::Handle<TrySkinPremium> m_premium;
    engine::Handle<TrySkinCoin> m_coin;
    engine::Handle<TrySkinRescue> m_rescue;
    engine::Handle<engine::Button> m_buttonLeft;
    engine::Handle<engine::Button> m_buttonRight;

    std::vector<std::optional<CarouselEntry>> m_skins;
    int m_index = 0;
};

}  // namespace velspan
