/*
 * Gives controller tests a loaded player and one ordered record of what the controller raises.
 * Every handler turns its event into a short text line in a shared log, so a test can compare a
 * whole sequence with a list of strings. Handlers for wallet changes read the preference store
 * while they run, which ties each line to what had been saved by then. The store and the reset of
 * the statics come from ModelFixture, whose set-up must run first.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ModelFixture.hpp"
#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"

namespace velspan::testing {

// A loaded new player (skin 1 owned and worn, 1 spin) and a log that every menu event writes to,
// as "event(payload)", in the order the events were raised. Each wallet event also notes the
// coin and heart totals stored in the preference file at the moment it was raised.
class ControllerFixture : public ModelFixture {
protected:
    // The order matters: the base resets the statics and binds the store, the load needs that
    // store, and the handlers go on last so that the reset cannot take them away.
    void SetUp() override {
        ModelFixture::SetUp();
        MainModel::LoadUserInfo();
        Subscribe();
    }

    // Reads the store and not the model, so a total that was changed but not yet saved shows its
    // old value. -999 stands for a key that was never written.
    std::string Stored() {
        return "[coin " + std::to_string(Prefs().GetInt(GameConstant::PLAYER_PREF_USER_COIN, -999)) + " heart " +
               std::to_string(Prefs().GetInt(GameConstant::PLAYER_PREF_USER_HEART, -999)) + "]";
    }

    // Tests clear this between steps to look at the events of one step alone.
    std::vector<std::string> log;

private:
    void Note(std::string line) { log.push_back(std::move(line)); }
    static std::string N(int v) { return std::to_string(v); }

    // The handlers capture this fixture, so they must not outlive it. Nothing here removes them;
    // that is left to the reset of the statics in ModelFixture::TearDown.
    void Subscribe() {
        using MC = MainController;
        const void* me = this;
        // The popup type is logged as its number, so Store without data would read
        // "openPopup(0,none)".
        MC::openPopupEvent.Add(me, 0, [this](PopupType type, std::optional<std::string> data) {
            Note("openPopup(" + N(int(type)) + "," + (data ? *data : std::string("none")) + ")");
        });
        MC::closePopupEvent.Add(me, 0, [this](PopupType type) { Note("closePopup(" + N(int(type)) + ")"); });
        MC::showMainUIEvent.Add(me, 0, [this] { Note("showMainUI"); });
        // Stored() is called inside the handler and so describes the store at the moment of the
        // raise, not when the test looks at the log.
        MC::updateCoinEvent.Add(me, 0, [this](int v) { Note("updateCoin(" + N(v) + ")" + Stored()); });
        MC::updateHeartEvent.Add(me, 0, [this](int v) { Note("updateHeart(" + N(v) + ")" + Stored()); });
        MC::bonusCoinEvent.Add(me, 0, [this](int v) { Note("bonusCoin(" + N(v) + ")" + Stored()); });
        MC::bonusHeartEvent.Add(me, 0, [this](int v) { Note("bonusHeart(" + N(v) + ")" + Stored()); });
        MC::bonusSkinEvent.Add(me, 0, [this](int v) { Note("bonusSkin(" + N(v) + ")"); });
        // This event has no payload, so the line shows the stored quantity in square brackets
        // instead, as in "updateSpin[0]". The treasure key event below works the same way.
        MC::updateSpinEvent.Add(me, 0, [this] {
            Note("updateSpin[" + N(Prefs().GetInt(GameConstant::PLAYER_PREF_SPIN_QUANTITY, -999)) + "]");
        });
        MC::updateKeyTreasureEvent.Add(me, 0, [this] {
            Note("updateKeyTreasure[" + N(Prefs().GetInt(GameConstant::PLAYER_PREF_KEY_QUANTITY, -999)) + "]");
        });
        MC::updateStoreSkinEvent.Add(me, 0, [this](int v) { Note("updateStoreSkin(" + N(v) + ")"); });
        MC::changeSkinEvent.Add(me, 0, [this](int a, int b) { Note("changeSkin(" + N(a) + "," + N(b) + ")"); });
        MC::trySkinUIEvent.Add(me, 0, [this](int v) { Note("trySkinUI(" + N(v) + ")"); });
        // Only the map level of the result is logged; a change in its other fields would not show
        // here.
        MC::updateLevelResultEvent.Add(me, 0, [this](std::optional<LevelResult> r) {
            Note("updateLevelResult(" + (r ? N(r->mapLevel) : std::string("none")) + ")");
        });
        MC::claimX2DailyRewardEvent.Add(me, 0, [this] { Note("claimX2DailyReward"); });
        MC::showDailyRewardEvent.Add(me, 0, [this] { Note("showDailyReward"); });
        MC::noVideoRewardEvent.Add(me, 0, [this] { Note("noVideoReward"); });
        MC::resetUiEvent.Add(me, 0, [this] { Note("resetUi"); });
        MC::activeLoadingEvent.Add(me, 0, [this](bool b) { Note(std::string("activeLoading(") + (b ? "true" : "false") + ")"); });
        MC::doLuckySpinEvent.Add(me, 0, [this] { Note("doLuckySpin"); });
        MC::skipDailyGiftEvent.Add(me, 0, [this] { Note("skipDailyGift"); });
        MC::spinCompleteEvent.Add(me, 0, [this] { Note("spinComplete"); });
        MC::openSpinChest.Add(me, 0, [this](int v) { Note("openSpinChest(" + N(v) + ")"); });
        // The trackers are single function slots, so assigning one replaces what it held. They
        // write to the same log, which lets a test check that tracking comes after the events.
        MC::trackUnlockSkin = [this](int skin) { Note("track:UnlockSkin(" + N(skin) + ")"); };
        MC::trackWatchAdsTrySkin = [this](int skin) { Note("track:WatchAdsTrySkin(" + N(skin) + ")"); };
    }
};

}  // namespace velspan::testing
