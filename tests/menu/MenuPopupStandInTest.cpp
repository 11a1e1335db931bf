/*
 * Drives MenuPopupStandIn through the static MainController calls and reads back which popup
 * objects are active, how many requests wait and how often the main UI event fired. The fixture
 * gives the host three popup objects and counts menu events in mainUi. Opening and closing run
 * over frames, so the tests step time with Frames before they check the result of an animation.
 */
#include <gtest/gtest.h>

#include "core/MainController.hpp"
#include "core/ModelFixture.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/SceneFixture.hpp"
#include "menu/MenuPopupStandIn.hpp"

namespace velspan::testing {
namespace {

class MenuPopupStandInTest : public ModelFixture, public RuntimeFixture {
public:
    void SetUp() override {
        ModelFixture::SetUp();
        // The events are static and outlive a test, so they are cleared here, ahead of the
        // listener added below, and again in TearDown because that listener captures this.
        MainController::ResetEvents();
        host = runtime.CreateObject("Popups")->AddComponent<MenuPopupStandIn>();
        host->m_store = Popup("store");
        host->m_dailyReward = Popup("daily");
        host->m_unlockSkin = Popup("unlock");
        MainController::showMainUIEvent.Add(this, 1, [this] { ++mainUi; });
        Frames(1);
    }
    void TearDown() override {
        MainController::ResetEvents();
        ModelFixture::TearDown();
    }
    engine::Object* Popup(const char* name) {
        engine::Object* o = runtime.CreateObject(name);
        runtime.CreateObject("panel", o);
        o->SetActive(false);
        return o;
    }
    bool Open(engine::Handle<engine::Object>& popup) { return popup->IsActiveSelf(); }

    MenuPopupStandIn* host = nullptr;
    int mainUi = 0;
};

TEST_F(MenuPopupStandInTest, OnePopupAtATimeInRequestOrderThenTheMenu) {
    MainController::OpenPopup(PopupType::UnlockSkin);
    MainController::OpenPopup(PopupType::DailyReward);
    EXPECT_TRUE(Open(host->m_unlockSkin));
    EXPECT_FALSE(Open(host->m_dailyReward));
    Frames(20);
    EXPECT_EQ(host->m_unlockSkin->FindChild("panel")->GetTransform().GetLocalScale().x, 1.0f);

    // The unlock-skin offer closes itself and asks for the store: it waits for the close.
    MainController::ClosePopup(PopupType::UnlockSkin);
    MainController::OpenPopup(PopupType::Store);
    MainController::ClosePopup(PopupType::UnlockSkin);  // a second tap changes nothing
    Frames(8);
    EXPECT_TRUE(Open(host->m_unlockSkin)) << "still closing";
    Frames(12);
    EXPECT_FALSE(Open(host->m_unlockSkin));
    EXPECT_TRUE(Open(host->m_dailyReward));
    // Daily was asked for before Store, so it comes first and Store is the one request left
    // waiting.
    EXPECT_EQ(host->QueuedCount(), 1u);

    MainController::ClosePopup(PopupType::Store);  // not the open one: ignored
    EXPECT_TRUE(Open(host->m_dailyReward));
    MainController::ClosePopup(PopupType::DailyReward);
    Frames(20);
    EXPECT_TRUE(Open(host->m_store));
    MainController::ClosePopup(PopupType::Store);
    Frames(20);
    EXPECT_FALSE(Open(host->m_store));
    EXPECT_EQ(mainUi, 1);
}

TEST_F(MenuPopupStandInTest, ATypeWithoutAPopupLetsTheLineMoveOn) {
    // No object was assigned for this type, so the request ends at once without a frame and the
    // menu event fires.
    MainController::OpenPopup(PopupType::LuckySpin);
    EXPECT_EQ(mainUi, 1);
    EXPECT_FALSE(host->OpenType().has_value());
    MainController::OpenPopup(PopupType::Store);
    EXPECT_TRUE(Open(host->m_store));
}

}  // namespace
}  // namespace velspan::testing
