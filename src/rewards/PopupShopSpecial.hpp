#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace velspan {

// The special shop: three offers drawn at each showing, a premium skin for a video, a coin pack
// of 500 to 1900 for a video, and one heart for a coin price of 1000 to 1900.
class PopupShopSpecial : public engine::Component {
public:
    static constexpr auto Fields() {
        using P = PopupShopSpecial;
        return std::tuple{engine::Field{"m_textTotalCoin", &P::m_textTotalCoin},
                          engine::Field{"m_iconItem1", &P::m_iconItem1}, engine::Field{"m_textItem2", &P::m_textItem2},
                          engine::Field{"m_priceItem3", &P::m_priceItem3},
                          engine::Field{"m_buttonItem1", &P::m_buttonItem1},
                          engine::Field{"m_buttonItem2", &P::m_buttonItem2},
                          engine::Field{"m_buttonItem3", &P::m_buttonItem3},
                          engine::Field{"m_buttonBack", &P::m_buttonBack}};
    }

    void Item1Onclick();
    void Item2Onclick();
    void Item3Onclick();
    void BackOnclick();
    void OnUpdateCoin(int total);
    /// A premium skin the player does not own (reserved ones included); the first premium entry
    /// when all are owned; 0 with no premium entry.
    int GetRandomSkin() const;
    int GetRandomCoin() const;
    int GetRandomPriceHeart() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Handle<engine::Label> m_textTotalCoin;
    engine::Handle<engine::Image> m_iconItem1;
    engine::Handle<engine::Label> m_textItem2;
    engine::Handle<engine::Label> m_priceItem3;
    engine::Handle<engine::Button> m_buttonItem1;
    engine::Handle<engine::Button> m_buttonItem2;
    engine::Handle<engine::Button> m_buttonItem3;
    engine::Handle<engine::Button> m_buttonBack;

    int m_skin = 0;
    int m_coin = 0;
    int m_heartPrice = 0;

private:
    engine::Subscriptions m_shown;
};

}  // namespace velspan
