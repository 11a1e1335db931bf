#pragma once
#include <string_view>
#include <tuple>

#include "core/StoreConfig.hpp"
#include "engine/draw/ColorField.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "rewards/RewardFlyIn.hpp"

namespace velspan {

class TabStoreCoinSkins;
class TabStorePremiumSkins;
class TabStoreRescueSkins;

// The skin store popup: four tabs (packages, premium, coin and rescue skins) switched by grouped
// toggles, the coin total with the fly-in of a coin bonus, and two notice marks while a rescue skin
// can be taken for free. The popup host calls Init with the catalogue text before showing it.
class PopupStore : public engine::Component {
public:
    static constexpr auto Fields() {
        using P = PopupStore;
        return std::tuple{engine::Field{"m_togglePackage", &P::m_togglePackage},
                          engine::Field{"m_togglePremium", &P::m_togglePremium},
                          engine::Field{"m_toggleCoin", &P::m_toggleCoin},
                          engine::Field{"m_toggleRescue", &P::m_toggleRescue},
                          engine::Field{"m_tabPackage", &P::m_tabPackage},
                          engine::Field{"m_tabPremiumSkins", &P::m_tabPremiumSkins},
                          engine::Field{"m_tabCoinSkins", &P::m_tabCoinSkins},
                          engine::Field{"m_tabRescueSkin", &P::m_tabRescueSkin},
                          engine::Field{"m_textPackage", &P::m_textPackage},
                          engine::Field{"m_textPremiumSkins", &P::m_textPremiumSkins},
                          engine::Field{"m_textCoinSkins", &P::m_textCoinSkins},
                          engine::Field{"m_textRescueSkins", &P::m_textRescueSkins},
                          engine::Field{"m_textCoin", &P::m_textCoin},
                          engine::Field{"m_activeColor", &P::m_activeColor},
                          engine::Field{"m_deactiveColor", &P::m_deactiveColor},
                          engine::Field{"m_rescueSkinNotice", &P::m_rescueSkinNotice},
                          engine::Field{"m_buyRescueNotice", &P::m_buyRescueNotice},
                          engine::Field{"m_buttonClose", &P::m_buttonClose},
                          engine::Field{"m_flyIn", &P::m_flyIn}};
    }

    // Set by the unlock-skin offer before it asks for the store: open on the rescue tab.
    static inline bool m_openRescueSkin = false;

    void Init(std::string_view config);
    /// Some rescue skin's level has been completed and the skin is not owned yet.
    bool HasRescueSkinCanGet() const;

    void OnUpdateCoin(int total);
    void OnUpdate(int skin);
    void TabPackageOnclick(bool on);
    void TabPremiumSkinOnclick(bool on);
    void TabCoinSkinOnclick(bool on);
    void TabRescueSkinOnclick(bool on);
    void CloseOnclick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const StoreConfig& Config() const { return m_config; }

    engine::Handle<engine::Toggle> m_togglePackage;
    engine::Handle<engine::Toggle> m_togglePremium;
    engine::Handle<engine::Toggle> m_toggleCoin;
    engine::Handle<engine::Toggle> m_toggleRescue;
    engine::Handle<engine::Object> m_tabPackage;
    engine::Handle<engine::Object> m_tabPremiumSkins;  // carries TabStorePremiumSkins
    engine::Handle<engine::Object> m_tabCoinSkins;     // TabStoreCoinSkins
    engine::Handle<engine::Object> m_tabRescueSkin;    // TabStoreRescueSkins
    engine::Handle<engine::Label> m_textPackage;
    engine::Handle<engine::Label> m_textPremiumSkins;
    engine::Handle<engine::Label> m_textCoinSkins;
    engine::Handle<engine::Label> m_textRescueSkins;
    engine::Handle<engine::Label> m_textCoin;
    engine::Color m_activeColor = engine::Color::White();
    engine::Color m_deactiveColor{0.6f, 0.6f, 0.6f, 1};
    engine::Handle<engine::Object> m_rescueSkinNotice;
    engine::Handle<engine::Object> m_buyRescueNotice;
    engine::Handle<engine::Button> m_buttonClose;
    engine::Handle<RewardFlyIn> m_flyIn;

private:
    enum class Tab { Package, Premium, Coin, Rescue };
    engine::Sequence DelayStart();
    void ShowTab(Tab tab);
    void ShowNotices();
    engine::Object* Page(Tab tab) const;
    engine::Label* Caption(Tab tab) const;

    StoreConfig m_config;
    engine::Subscriptions m_shown;  // handlers heard while the popup is shown
};

}  // namespace velspan
