/*
 * Turns MainController events into text in a single list, so that a test can compare grants and
 * their order with a plain vector. Attach subscribes one callback per event, and tests push their
 * continuations into the same list, which places both on one time line.
 */
#pragma once
#include <string>
#include <vector>

#include "core/MainController.hpp"

namespace velspan::testing {

// Writes down, in order, every MainController event a rewarded video can cause.
struct AdsTestRecorder {
    std::vector<std::string> log;

    // Subscribes to the events (after the fixture has emptied them).
    void Attach() {
        using MC = MainController;
        // Holds a pointer to this recorder, which must therefore stay at its address while the
        // subscriptions last.
        auto note = [this](std::string text) { log.push_back(std::move(text)); };
        // Builds a callback for events with one number: bonusHeart with 1 is noted as
        // bonusHeart(1). It keeps the name as a bare pointer, which suits the string literals
        // passed below.
        auto withInt = [note](const char* name) {
            return [note, name](int v) { note(std::string(name) + "(" + std::to_string(v) + ")"); };
        };
        MC::noVideoRewardEvent.Add(this, 0, [note] { note("noVideo"); });
        MC::activeLoadingEvent.Add(this, 0, [note](bool on) { note(on ? "loading(on)" : "loading(off)"); });
        MC::bonusHeartEvent.Add(this, 0, withInt("bonusHeart"));
        MC::bonusCoinEvent.Add(this, 0, withInt("bonusCoin"));
        MC::updateCoinEvent.Add(this, 0, withInt("updateCoin"));
        MC::updateHeartEvent.Add(this, 0, withInt("updateHeart"));
        MC::updateStoreSkinEvent.Add(this, 0, withInt("updateStoreSkin"));
        MC::changeSkinEvent.Add(this, 0, [note](int from, int to) {
            note("changeSkin(" + std::to_string(from) + "," + std::to_string(to) + ")");
        });
        MC::updateKeyTreasureEvent.Add(this, 0, [note] { note("updateKeyTreasure"); });
        MC::doLuckySpinEvent.Add(this, 0, [note] { note("doLuckySpin"); });
        MC::resetUiEvent.Add(this, 0, [note] { note("resetUi"); });
        MC::claimX2DailyRewardEvent.Add(this, 0, [note] { note("claimX2DailyReward"); });
        MC::skipDailyGiftEvent.Add(this, 0, [note] { note("skipDailyGift"); });
    }

    // The entries other than the overlay's on and off.
    std::vector<std::string> Grants() const {
        // The noVideo notice and the tests' continuations pass the filter too, in their original
        // order.
        std::vector<std::string> out;
        for (const std::string& e : log)
            if (e != "loading(on)" && e != "loading(off)") out.push_back(e);
        return out;
    }
};

}  // namespace velspan::testing
