#pragma once
#include <deque>
#include <optional>
#include <string>
#include <tuple>

#include "core/PopupType.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"

namespace velspan {

// A queued popup request; data is the store catalogue text for Store, else none.
struct PopupData {
    PopupType pType = PopupType::Store;
    std::optional<std::string> data;
};

// Shows the menu's popups one at a time: a request while one is open (or still closing) waits in
// a first-in-first-out line; each popup's child "panel" scales in with an overshoot and back out;
// when the last one has closed and nothing waits, the menu gets its screen back (ShowMainUI).
// It also answers the menu's notice-dot questions and, in development runs, opens the level-jump
// popup after three taps on the hidden regions in order, each within 1 s of the last.
class PopupManager : public engine::Component {
public:
    static constexpr float OPEN_TIME = 0.25f;   // s of the panel's scale in and out
    static constexpr float CHEAT_WINDOW = 1.0f;  // s allowed between two taps of the hidden sequence

    static constexpr auto Fields() {
        using P = PopupManager;
        return std::tuple{engine::Field{"m_store", &P::m_store},
                          engine::Field{"m_dailyReward", &P::m_dailyReward},
                          engine::Field{"m_luckySpin", &P::m_luckySpin},
                          engine::Field{"m_rateUs", &P::m_rateUs},
                          engine::Field{"m_unlockSkin", &P::m_unlockSkin},
                          engine::Field{"m_treasure", &P::m_treasure},
                          engine::Field{"m_shop", &P::m_shop},
                          engine::Field{"m_cheat", &P::m_cheat},
                          engine::Field{"m_cheatRegions", &P::m_cheatRegions}};
    }

    void OnOpenPopup(PopupType type, std::optional<std::string> data);
    void OpenPopup(PopupType type, std::optional<std::string> data);
    void OnClosePopup(PopupType type);
    void OnShowDailyReward();
    /// Reloads the daily gift's stored state; a gift can be taken today.
    bool HasDailyGift();
    /// Prepares the store with the catalogue; a rescue skin can be taken for free.
    bool RescueSkinAvailable();

    // The hidden sequence's three regions, in the order they must be tapped.
    void CheatFirstOnclick();
    void CheatSecondOnclick();
    void CheatThirdOnclick();

    void Awake() override;

    std::optional<PopupType> OpenType() const { return m_open; }
    bool IsClosing() const { return m_closing; }
    size_t QueuedCount() const { return m_queue.size(); }
    int CheatCounter() const { return m_cheatCounter; }
    engine::Object* PopupOf(PopupType type) const;

    engine::Handle<engine::Object> m_store;
    engine::Handle<engine::Object> m_dailyReward;
    engine::Handle<engine::Object> m_luckySpin;
    engine::Handle<engine::Object> m_rateUs;
    engine::Handle<engine::Object> m_unlockSkin;
    engine::Handle<engine::Object> m_treasure;
    engine::Handle<engine::Object> m_shop;
    engine::Handle<engine::Object> m_cheat;  // outside the queue
    std::vector<engine::Handle<engine::Button>> m_cheatRegions;

private:
    engine::Sequence DelayResetCheat();
    void CheatTap(int step);
    void Next();

    std::deque<PopupData> m_queue;
    std::optional<PopupType> m_open;  // at most one popup is open at a time
    bool m_closing = false;
    int m_cheatCounter = -1;
};

}  // namespace velspan
