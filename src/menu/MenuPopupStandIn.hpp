#pragma once
#include <deque>
#include <optional>
#include <string>
#include <tuple>

#include "core/PopupType.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/ui/Button.hpp"

namespace velspan {

// Shows the menu's store, daily-gift and unlock-skin popups one at a time until the menu's own
// popup queue arrives: a request while one is open waits in line; each popup's child "panel"
// scales in with an overshoot and back out, and the dimmed backdrop stays while it is open. It
// also holds the stand-in menu's shop and daily-gift buttons and keeps its balls in the worn skin.
class MenuPopupStandIn : public engine::Component {
public:
    static constexpr float OPEN_TIME = 0.25f;  // s of the panel's scale in and out

    static constexpr auto Fields() {
        using P = MenuPopupStandIn;
        return std::tuple{engine::Field{"m_store", &P::m_store}, engine::Field{"m_dailyReward", &P::m_dailyReward},
                          engine::Field{"m_unlockSkin", &P::m_unlockSkin},
                          engine::Field{"m_shopButton", &P::m_shopButton},
                          engine::Field{"m_dailyGiftButton", &P::m_dailyGiftButton},
                          engine::Field{"m_playerRed", &P::m_playerRed},
                          engine::Field{"m_playerBlue", &P::m_playerBlue}};
    }

    void OnOpenPopup(PopupType type, std::optional<std::string> data);
    void OnClosePopup(PopupType type);
    void ShopOnclick();
    void DailyRewardOnclick();
    // Dresses the menu's two balls in the skin now worn.
    void OnChangeSkin(int previous, int skin);

    void Awake() override;
    void Start() override;

    std::optional<PopupType> OpenType() const { return m_open; }
    bool IsClosing() const { return m_closing; }
    size_t QueuedCount() const { return m_queue.size(); }

    engine::Handle<engine::Object> m_store;
    engine::Handle<engine::Object> m_dailyReward;
    engine::Handle<engine::Object> m_unlockSkin;
    engine::Handle<engine::Button> m_shopButton;
    engine::Handle<engine::Button> m_dailyGiftButton;
    engine::Handle<engine::SkeletonGraphic> m_playerRed;  // either may be absent
    engine::Handle<engine::SkeletonGraphic> m_playerBlue;

private:
    struct Request {
        PopupType type;
        std::optional<std::string> data;
    };
    engine::Object* PopupOf(PopupType type) const;
    void Open(const Request& request);
    void Next();

    std::deque<Request> m_queue;
    std::optional<PopupType> m_open;
    bool m_closing = false;
};

}  // namespace velspan
