/*
 * Covers the daily spin bar with its chests, from the stored day through counting, opening and
 * claiming. Spins arrive through MainController and move the count, which is saved in the
 * preferences and turns chests ready. Tapping a ready chest plays its opening and then shows the
 * reward panel, where the reward is claimed plainly or doubled by a video. Showing the popup
 * compares the stored day with the local date of the manual clock, so a test hides it, moves the
 * clock and shows it again.
 */
#include <gtest/gtest.h>

#include "core/GameConstant.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/ui/Label.hpp"
#include "menu/PopupFixture.hpp"
#include "rewards/LuckySpinProcess.hpp"
#include "rewards/RandomSkin.hpp"
#include "rewards/SpinDay.hpp"

namespace velspan::testing {
namespace {

constexpr int64_t HOUR = 3600;
constexpr int64_t JAN_1_2026 = 1767225600;  // 00:00 UTC

TEST(SpinDayTest, StoredDayAgainstToday) {
    engine::ManualClock clock(JAN_1_2026 + 23 * HOUR, 2 * 3600);  // 01:00 on 2 January in UTC+2
    EXPECT_EQ(SpinDay::Today(clock), "2026-01-02");
    struct Row {
        const char* stored;
        bool today;
    };
    // A stored text matches only if it starts with today's date in padded year-month-day form and
    // then ends or goes on with a time. Tomorrow is refused just like yesterday, so the comparison
    // is for equality and not for order.
    const Row rows[] = {{"2026-01-02", true},          {"2026-01-02 08:30:00", true}, {"2026-01-01", false},
                        {"2026-01-03", false},         {"", false},                   {"02/01/2026 08:30", false},
                        {"2026-1-2", false},           {"garbage!!!", false},         {"2026-01-02x", false}};
    for (const Row& row : rows) EXPECT_EQ(SpinDay::IsToday(row.stored, clock), row.today) << row.stored;
}

class SpinChestsTest : public PopupFixture {
public:
    void SetUp() override {
        PopupFixture::SetUp();
        root = Build("popup-lucky-spin");
        ASSERT_NE(root, nullptr);
        process = root->GetComponentInChildren<LuckySpinProcess>(true);
        ASSERT_NE(process, nullptr);
        // 20:00 leaves room to move the clock later on the same day as well as past midnight.
        m_clock.SetUtcSeconds(JAN_1_2026 + 20 * HOUR);
    }
    void Show() {
        root->SetActive(true);
        Frames(6);
    }
    void Hide() { root->SetActive(false); }
    // The default of -1 tells a count that was never saved from a saved 0.
    int Stored() { return Prefs().GetInt(GameConstant::PLAYER_PREF_SPIN_TIME, -1); }
    SpinChest& Chest(int i) { return *process->m_chests[static_cast<size_t>(i)].Get(); }
    std::string Animation(int i) { return std::string(Chest(i).m_skeleton->GetState().GetCurrentAnimationName()); }
    // Goes through MainController, so a spin reaches the popup as an event and not by a direct
    // call on the process.
    void Spins(int n) {
        for (int i = 0; i < n; ++i) MainController::SpinComplete();
    }
    // Taps a ready chest and lets its opening play into the panel.
    void Open(int i) {
        Chest(i).OnChestClick();
        // The panel appears only once the opening animation has ended, and 70 frames are enough
        // for that.
        Frames(70);
    }
    // No coins or hearts, enough spins, the first chest opened and its doubling video played to the
    // given ad outcome; false when the double button could not be tapped.
    bool WatchDoubleVideo(const std::string& adOutcome) {
        // An empty wallet makes the totals read afterwards equal to the reward itself.
        MainModel::totalCoin = 0;
        MainModel::totalHeart = 0;
        StartAds(adOutcome);
        Frames(2);
        Show();
        // Ten spins make chest 1, the second one, ready; its plain reward is 500 coins and 1
        // heart.
        Spins(10);
        Open(1);
        if (!Tap(process->m_claimX2Btt.Get())) return false;
        Frames(VIDEO_FRAMES);
        return true;
    }

    engine::Object* root = nullptr;
    LuckySpinProcess* process = nullptr;
};

TEST_F(SpinChestsTest, CountCapsAtTwentyAndChestsTurnReady) {
    Show();
    EXPECT_EQ(process->m_spinTime, 0);
    EXPECT_EQ(Animation(0), "idle");
    Spins(5);
    EXPECT_EQ(Stored(), 5);
    EXPECT_EQ(Animation(0), "ready");
    EXPECT_EQ(Animation(1), "idle");
    // The slider and the arrow both stand at count over maximum: 5 / 20 = 0.25.
    EXPECT_FLOAT_EQ(process->m_slider->GetValue(), 0.25f);
    EXPECT_FLOAT_EQ(process->m_arrow->GetAnchorMin().x, 0.25f);
    // 5 + 16 would be 21; both the count in memory and the saved one must stop at 20.
    Spins(16);
    EXPECT_EQ(process->m_spinTime, 20);
    EXPECT_EQ(Stored(), 20);
    EXPECT_EQ(process->m_spinTimeText->GetText(), "20");
}

TEST_F(SpinChestsTest, NewLocalDayResetsAndAClockSetBackToo) {
    Show();
    Spins(7);
    Open(0);
    process->ClaimOnClick(1);
    // 40 frames outlast the half second after which the hearts of a claim are announced, so
    // nothing is pending when the popup hides.
    Frames(40);
    EXPECT_TRUE(process->IsOpened(0));
    Hide();
    // Late the same evening: nothing resets.
    m_clock.SetUtcSeconds(JAN_1_2026 + 23 * HOUR + 59 * 60);
    Show();
    EXPECT_EQ(process->m_spinTime, 7);
    // An opened chest shows its open loop again after hiding and showing, as long as the day is
    // the same.
    EXPECT_EQ(Animation(0), "open_loop");
    Hide();
    // Just after midnight: count 0, no chest open, marker at the left end.
    m_clock.SetUtcSeconds(JAN_1_2026 + 24 * HOUR + 60);
    Show();
    EXPECT_EQ(process->m_spinTime, 0);
    EXPECT_TRUE(process->openedChests.empty());
    EXPECT_FLOAT_EQ(process->m_arrow->GetAnchorMin().x, 0);
    EXPECT_EQ(Animation(0), "idle");
    EXPECT_EQ(Prefs().GetString(GameConstant::PLAYER_PREF_SPIN_PROCESS_LAST_DAY), "2026-01-02");
    // Raises the count above 0, so that the next reset can be told from a bar that was merely
    // empty.
    Spins(2);
    Hide();
    // The device clock set back a day: another calendar day, so the bar starts again.
    m_clock.SetUtcSeconds(JAN_1_2026 + 12 * HOUR);
    Show();
    EXPECT_EQ(process->m_spinTime, 0);
    EXPECT_EQ(Prefs().GetString(GameConstant::PLAYER_PREF_SPIN_PROCESS_LAST_DAY), "2026-01-01");
}

TEST_F(SpinChestsTest, UnreadableStoredDayResets) {
    // The date is the clock's own day, but in a form that does not parse as a stored day. The
    // count of 9 is therefore dropped and the day is written back in the expected form.
    Prefs().SetString(GameConstant::PLAYER_PREF_SPIN_PROCESS_LAST_DAY, "01.01.2026 20:00:00");
    Prefs().SetInt(GameConstant::PLAYER_PREF_SPIN_TIME, 9);
    Show();
    EXPECT_EQ(process->m_spinTime, 0);
    EXPECT_EQ(Prefs().GetString(GameConstant::PLAYER_PREF_SPIN_PROCESS_LAST_DAY), "2026-01-01");
}

TEST_F(SpinChestsTest, OpeningWaitsForItsAnimationAndLoopsNeverOpenThePanel) {
    Show();
    Spins(5);
    Frames(200);  // many passes of "ready" and "idle"
    EXPECT_FALSE(process->PanelShown());
    Chest(0).OnChestClick();
    EXPECT_EQ(Animation(0), "open");
    EXPECT_FALSE(process->PanelShown());
    Frames(70);
    EXPECT_TRUE(process->PanelShown());
    EXPECT_TRUE(process->m_claimBtt->IsInteractable());
    EXPECT_TRUE(Shown(process->m_claimX2Btt));
}

TEST_F(SpinChestsTest, ClaimPaysOnceAndHeartsFollowHalfASecondLater) {
    MainModel::totalCoin = 0;
    MainModel::totalHeart = 0;
    Show();
    Spins(10);
    Open(1);  // 500 coins and 1 heart
    ASSERT_TRUE(Tap(process->m_claimBtt.Get()));
    EXPECT_EQ(MainModel::totalCoin, 500);
    // The heart is in the total straight after the tap; only its announcement waits.
    EXPECT_EQ(MainModel::totalHeart, 1) << "saved with the chest";
    int flown = 0;
    engine::Subscriptions listen;
    // Listens from after the tap on, so flown adds up just the delayed announcement and would show
    // 2 if the heart were announced twice.
    listen.Add(MainController::bonusHeartEvent, this, 0, [&](int h) { flown += h; });
    process->ClaimOnClick(1);  // a second tap while the panel closes
    EXPECT_EQ(MainModel::totalCoin, 500);
    Hide();  // closing the popup within the wait
    // More than the 30 frames of the half second, run while the popup is hidden: the announcement
    // must not depend on the popup staying active.
    Frames(40);
    EXPECT_EQ(flown, 1);
    EXPECT_EQ(MainModel::totalHeart, 1);
    // The opened chests are saved as a count and one key per entry with its position appended, so
    // position 0 holds chest number 1.
    EXPECT_EQ(Prefs().GetInt(LuckySpinProcess::KEY_LIST_OPENED_CHEST_COUNT), 1);
    EXPECT_EQ(Prefs().GetInt(std::string(LuckySpinProcess::KEY_LIST_OPENED_CHEST) + "0"), 1);
}

TEST_F(SpinChestsTest, DoubledOnlyAfterAPaidVideo) {
    ASSERT_TRUE(WatchDoubleVideo("closed-without-reward"));
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_TRUE(process->PanelShown()) << "the chest can still be taken plainly";
    // A video closed without reward leaves the claim open, and the plain claim then pays 500, not
    // 1000.
    ASSERT_TRUE(Tap(process->m_claimBtt.Get()));
    EXPECT_EQ(MainModel::totalCoin, 500);
}

TEST_F(SpinChestsTest, PaidVideoDoublesCoinsAndHearts) {
    ASSERT_TRUE(WatchDoubleVideo("rewarded"));
    EXPECT_EQ(MainModel::totalCoin, 1000);
    EXPECT_EQ(MainModel::totalHeart, 2);
}

TEST_F(SpinChestsTest, PreviewAndTheDoubleOnlyOnTheFirstThree) {
    Show();
    // With no spins the fourth chest is not ready, so the tap shows its reward at once but the
    // claim stays locked.
    Chest(3).OnChestClick();  // not enough spins: a preview
    EXPECT_TRUE(process->PanelShown());
    EXPECT_FALSE(process->m_claimBtt->IsInteractable());
    EXPECT_FALSE(Shown(process->m_claimX2Btt));
    EXPECT_EQ(process->m_rewardPanel->FindChild("reward-value")->GetComponent<engine::Label>()->GetText(), "Hot Skin");
}

TEST_F(SpinChestsTest, SkinChestGivesAReservedSkinOrTheFirstPremiumEntry) {
    Show();
    Spins(20);
    Open(3);
    ASSERT_TRUE(Tap(process->m_claimBtt.Get()));
    // A new skin is appended to the owned list, so the last entry is the one just claimed.
    const int skin = MainModel::unlockSkins.back();
    EXPECT_GE(skin, RandomSkin::FIRST_RESERVED);
    EXPECT_LE(skin, RandomSkin::LAST_RESERVED);
    // Owning the whole reserved range leaves this chest nothing to draw, which forces the
    // fallback.
    for (int id = RandomSkin::FIRST_RESERVED; id <= RandomSkin::LAST_RESERVED; ++id) MainModel::unlockSkins.push_back(id);
    EXPECT_EQ(process->GetRandomPremiumSkin(), 14) << "the premium catalogue's first entry";
}

}  // namespace
}  // namespace velspan::testing
