/*
 * Drives a RewardFlyIn on hand-built objects and follows, frame by frame, its panels, flying icon
 * copies and counting labels. The tests first change the wallet through MainModel or
 * MainController, then call the matching handler of the fly-in directly, and then let time pass.
 * The order matters because the handlers are expected to find the new total already in place. Each
 * host is configured through Make, and the timings checked are those of that host.
 */
#include <gtest/gtest.h>

#include "core/MainController.hpp"
#include "core/ModelFixture.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/SceneFixture.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiComponents.hpp"
#include "rewards/RewardFlyIn.hpp"

namespace velspan::testing {
namespace {

// A fly-in on plain objects: the coin and heart panels with their icons and labels, the two
// landing points and the two counters.
class RewardFlyInTest : public ModelFixture, public RuntimeFixture {
public:
    void SetUp() override {
        ModelFixture::SetUp();
        MainModel::LoadUserInfo();
        engine::RegisterUiComponents(runtime.Registry());
    }

    engine::Label* AddLabel(engine::Object* o) { return o->AddComponent<engine::Label>(); }

    // Builds the object tree and wires it into the component's fields, which must be done before
    // any handler is called. Both panels start inactive because the tests take an active panel as
    // the sign that a rain has begun.
    RewardFlyIn* Make(FlyInHost host) {
        engine::Object* o = runtime.CreateObject("host");
        coinPanel = runtime.CreateObject("bonus-coin", o);
        engine::Object* coinIcon = runtime.CreateObject("icon", coinPanel);
        coinIcon->SetActive(false);
        coinValue = AddLabel(runtime.CreateObject("text-coin-value", coinPanel));
        heartPanel = runtime.CreateObject("bonus-heart", o);
        runtime.CreateObject("icon", heartPanel);
        heartValue = AddLabel(runtime.CreateObject("text-heart-value", heartPanel));
        coinPanel->SetActive(false);
        heartPanel->SetActive(false);
        engine::Object* coinTarget = runtime.CreateObject("coin-target", o);
        coinTarget->GetTransform().SetPosition({300, 600, 0});
        engine::Object* heartTarget = runtime.CreateObject("heart-target", o);
        heartTarget->GetTransform().SetPosition({100, 600, 0});
        auto* flyIn = o->AddComponent<RewardFlyIn>();
        flyIn->m_host = host;
        flyIn->m_bonusCoin = coinPanel;
        flyIn->m_bonusHeart = heartPanel;
        flyIn->m_coinCompleteFinishPos = coinTarget;
        flyIn->m_heartCompleteFinishPos = heartTarget;
        flyIn->m_textCoin = AddLabel(runtime.CreateObject("coins", o));
        flyIn->m_textHeart = AddLabel(runtime.CreateObject("hearts", o));
        return flyIn;
    }
    // Copies of an icon in flight (the icon itself is the first child named so).
    static int Flying(engine::Object* panel) {
        // Icons that are pending destruction are still children of the panel, so they are left
        // out. With the icon itself and three live copies, n is 4 and the result is 3.
        int n = 0;
        for (int i = 0; i < panel->ChildCount(); ++i)
            if (panel->GetChild(i)->GetName() == "icon" && !panel->GetChild(i)->IsPendingDestroy()) ++n;
        return n - 1;
    }
    // Counts at 60 frames a second and rounds to the nearest frame: 0.55 s is 33 frames, and 0.72
    // s is 43.2, run as 43.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    engine::Object* coinPanel = nullptr;
    engine::Object* heartPanel = nullptr;
    engine::Label* coinValue = nullptr;
    engine::Label* heartValue = nullptr;
};

TEST_F(RewardFlyInTest, DailyGiftRainsOnlyForAHigherTotalAndShowsTheGain) {
    // The wallet is set before InitFromWallet, which takes the starting label and the announced
    // total from it.
    MainModel::totalCoin = 1000;
    RewardFlyIn* flyIn = Make(FlyInHost::DailyGift);
    flyIn->InitFromWallet();
    EXPECT_EQ(flyIn->m_textCoin->GetText(), "1,000");

    flyIn->OnUpdateCoin(1000);  // the total it shows: only the label
    EXPECT_FALSE(coinPanel->IsActiveSelf());

    MainModel::totalCoin = 400;
    flyIn->OnUpdateCoin(400);  // lower: counts down, no rain
    EXPECT_FALSE(coinPanel->IsActiveSelf());
    // A lower total leaves the announced one alone, so coins spent and earned back do not count as
    // a gain.
    EXPECT_EQ(flyIn->m_lastTotalCoin, 1000);
    Seconds(1.1);
    EXPECT_EQ(flyIn->m_textCoin->GetText(), "400");

    MainModel::totalCoin = 3500;
    flyIn->OnUpdateCoin(3500);  // above the announced 1,000
    EXPECT_TRUE(coinPanel->IsActiveSelf());
    // The gain is measured from the announced 1,000 and not from the 400 on the label: 3500 - 1000
    // = 2500.
    EXPECT_EQ(coinValue->GetText(), "+2500");
    EXPECT_EQ(flyIn->m_lastTotalCoin, 3500);
    Seconds(0.55);
    EXPECT_GT(Flying(coinPanel), 0);
    Seconds(1.5);
    EXPECT_EQ(flyIn->m_textCoin->GetText(), "3,500");
    EXPECT_FALSE(coinPanel->IsActiveSelf());
    EXPECT_EQ(Flying(coinPanel), 0) << "every coin landed and went";
}

TEST_F(RewardFlyInTest, StoreRestartsTheRainOnASecondBonus) {
    RewardFlyIn* flyIn = Make(FlyInHost::Store);
    MainController::BonusCoin(500);
    flyIn->OnBonusCoin(500);
    Seconds(0.7);
    // The handle is copied now because the second bonus puts a new routine in the field; the copy
    // still tells whether the first one runs.
    const engine::SequenceHandle first = flyIn->m_bonusCoinRoutine;
    ASSERT_TRUE(first.IsRunning());
    MainController::BonusCoin(200);
    flyIn->OnBonusCoin(200);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_EQ(coinValue->GetText(), "+200");
    Seconds(0.2);
    EXPECT_EQ(Flying(coinPanel), 0) << "the new rain's coins come 0.5 s after it";
    Seconds(0.4);
    // The label ends at 500 + 200 = 700 although the first rain was cut short, so restarting loses
    // none of the earlier bonus.
    EXPECT_EQ(flyIn->m_textCoin->GetText(), "700");
    Seconds(1.5);
    EXPECT_FALSE(coinPanel->IsActiveSelf());
}

TEST_F(RewardFlyInTest, MainMenuCountsToTheTotalStartingHalfASecondAfterTheBonus) {
    RewardFlyIn* flyIn = Make(FlyInHost::MainMenu);
    // This test sets the starting count by hand instead of calling InitFromWallet, and the update
    // with 0 puts it on the label.
    flyIn->m_currentCoins = 0;
    flyIn->OnUpdateCoin(0);
    MainController::BonusCoin(2000);
    flyIn->OnBonusCoin(2000);
    // 0.45 s is 27 frames, three short of the half second, so the label must not have moved yet.
    Seconds(0.45);
    EXPECT_EQ(flyIn->m_textCoin->GetText(), "0");
    Seconds(1.2);
    EXPECT_EQ(flyIn->m_textCoin->GetText(), "2,000");
}

TEST_F(RewardFlyInTest, EachLandingHeartCountsTheLabelUpByOne) {
    MainModel::totalHeart = 3;
    RewardFlyIn* flyIn = Make(FlyInHost::DailyGift);
    flyIn->InitFromWallet();
    MainController::BonusHeart(2);  // total 5
    flyIn->OnBonusHeart(2);
    EXPECT_EQ(heartValue->GetText(), "+2");
    // At 0.72 s, one frame past 0.7 s, the first heart has counted: 3 + 1 = 4. The second follows
    // 0.2 s later and makes 5.
    Seconds(0.5 + 0.2 + 0.02);
    EXPECT_EQ(flyIn->m_textHeart->GetText(), "4");
    Seconds(0.2);
    EXPECT_EQ(flyIn->m_textHeart->GetText(), "5");
    Seconds(0.3);
    EXPECT_FALSE(heartPanel->IsActiveSelf());
}

TEST_F(RewardFlyInTest, ClosingWhileHeartsWaitForTheRainStopsBothAndShowsNoHeart) {
    RewardFlyIn* flyIn = Make(FlyInHost::DailyGift);
    flyIn->InitFromWallet();
    MainController::UpdateCoin(10000);
    // The coin rain has to be running before the hearts arrive, or they would have nothing to wait
    // for.
    flyIn->OnUpdateCoin(MainModel::totalCoin);
    MainController::BonusHeart(5);
    flyIn->OnBonusHeart(5);
    Seconds(0.3);
    EXPECT_FALSE(heartPanel->IsActiveSelf()) << "hearts follow the coins";
    flyIn->Stop();
    EXPECT_FALSE(coinPanel->IsActiveSelf());
    // Three seconds outlast a whole coin rain, so hearts still queued behind it would have shown
    // up by now.
    Seconds(3);
    EXPECT_FALSE(heartPanel->IsActiveSelf());
    EXPECT_EQ(Flying(heartPanel), 0);
    // The five hearts are already in the total, but the label counts landings and none landed, so
    // it stays at 0.
    EXPECT_EQ(flyIn->m_textHeart->GetText(), "0");
}

}  // namespace
}  // namespace velspan::testing
