#pragma once
#include <optional>
#include <tuple>

#include "core/StoreConfig.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace velspan {

// What the three carousel panels share: the select and try buttons, the coin video button (left
// as the scene has it) and the refresh when the shown skin is bought, tried or selected. A panel
// that has not been filled yet ignores taps and events.
class TrySkinPanel : public engine::Component {
public:
    static constexpr auto BaseFields() {
        return std::tuple{engine::Field{"m_buttonSelect", &TrySkinPanel::m_buttonSelect},
                          engine::Field{"m_buttonTry", &TrySkinPanel::m_buttonTry},
                          engine::Field{"m_buttonAds", &TrySkinPanel::m_buttonAds}};
    }

    void OnclickSelect();
    void OnclickTry();
    void OnclickAds();
    void OnUpdate(int skin);
    void OnSelect(int oldSkin, int newSkin);

    void Awake() override;

    /// The skin shown; none until Init.
    std::optional<int> Skin() const { return m_skin; }

    engine::Handle<engine::Button> m_buttonSelect;
    engine::Handle<engine::Button> m_buttonTry;
    engine::Handle<engine::Button> m_buttonAds;

protected:
    /// Hides select and try (and the panel's own extras), then shows select when owned, else try,
    /// unless it is the worn skin.
    void ShowButtons(bool active, bool selected);
    virtual void HideOwn() {}
    virtual bool Owned() const;
    virtual void Refill() {}

    std::optional<int> m_skin;
};

class TrySkinPremium : public TrySkinPanel {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields(), std::tuple{engine::Field{"m_buttonBuy", &TrySkinPremium::m_buttonBuy}});
    }
    void Init(const PremiumSkinConfig& config, bool active, bool selected);

    engine::Handle<engine::Button> m_buttonBuy;
    PremiumSkinConfig m_config;

protected:
    void HideOwn() override;
    void Refill() override;
    bool Owned() const override { return true; }  // every premium skin counts as owned
};

class TrySkinCoin : public TrySkinPanel {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields(), std::tuple{engine::Field{"m_buttonBuy", &TrySkinCoin::m_buttonBuy},
                                                       engine::Field{"m_textPrice", &TrySkinCoin::m_textPrice}});
    }
    void Init(const CoinSkinConfig& config, bool active, bool selected);

    engine::Handle<engine::Button> m_buttonBuy;
    engine::Handle<engine::Label> m_textPrice;
    CoinSkinConfig m_config;

protected:
    void HideOwn() override;
    void Refill() override;
};

class TrySkinRescue : public TrySkinPanel {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(BaseFields(), std::tuple{engine::Field{"m_buttonGetFree", &TrySkinRescue::m_buttonGetFree},
                                                       engine::Field{"m_textUnlock", &TrySkinRescue::m_textUnlock}});
    }
    void Init(const RescueSkinConfig& config, bool active, bool selected);

    engine::Handle<engine::Button> m_buttonGetFree;
    engine::Handle<engine::Label> m_textUnlock;
    RescueSkinConfig m_config;

protected:
    void HideOwn() override;
    void Refill() override;
};

}  // namespace velspan
