/*
 * Runs the daily gift popup, built from its template, against a clock the tests set by hand.
 * Showing the popup reads the stored count and time, decides whether a gift is due and which day
 * is on offer; a claim pays into MainModel and stores the day taken. Tests act through button
 * taps, or call the popup and MainController directly where a button is hidden or a video would
 * pay out. Prefs written by a test have to be in place before Show, since that is when they are
 * read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameConstant.hpp"
#include "engine/ui/Label.hpp"
#include "menu/PopupFixture.hpp"
#include "rewards/DailyCalendar.hpp"
#include "rewards/PopupDailyReward.hpp"
#include "rewards/RandomSkin.hpp"
#include "rewards/ZoneClock.hpp"

namespace velspan::testing {
namespace {

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 24 * HOUR;
constexpr int64_t JAN_1_2026 = 1767225600;  // 00:00 UTC

// Starts each test at 10:00 UTC on the first day. Show activates the popup and runs one frame.
class PopupDailyRewardTest : public PopupFixture {
public:
    void SetUp() override {
        PopupFixture::SetUp();
        root = Build("popup-daily-reward");
        ASSERT_NE(root, nullptr);
        popup = root->GetComponent<PopupDailyReward>();
        ASSERT_NE(popup, nullptr);
        m_clock.SetUtcSeconds(JAN_1_2026 + 10 * HOUR);
    }

    void Show() {
        root->SetActive(true);
        Frames(1);
    }
    void Hide() { root->SetActive(false); }
    void At(int64_t utc) { m_clock.SetUtcSeconds(utc); }

    bool Due() const { return popup->HasReward(); }
    // Days are numbered from 1 in the tests and from 0 in m_days.
    engine::Object* Tile(int day) { return popup->m_days[static_cast<size_t>(day - 1)].Get(); }
    bool Glow(int day) { return Shown(Tile(day)->FindChild("glow")); }
    bool Check(int day) { return Shown(Tile(day)->FindChild("check")); }
    bool Owned(int skin) { return std::count(MainModel::unlockSkins.begin(), MainModel::unlockSkins.end(), skin) > 0; }
    std::string Stored(const char* key) { return Prefs().GetString(key, "?"); }
    // A missing key reads as -99, which no test expects, so it cannot pass for a stored 0.
    int StoredInt(const char* key) { return Prefs().GetInt(key, -99); }

    engine::Object* root = nullptr;
    PopupDailyReward* popup = nullptr;
};

TEST_F(PopupDailyRewardTest, FirstStartOffersDayOne) {
    Show();
    EXPECT_TRUE(Due());
    // m_count is the zero-based index of the day on offer or just taken, so 0 means day 1.
    EXPECT_EQ(popup->m_count, 0);
    EXPECT_TRUE(Glow(1));
    EXPECT_FALSE(Check(1));
    EXPECT_TRUE(Shown(popup->m_buttonClaim) && Shown(popup->m_buttonClaimX2));
    EXPECT_FALSE(Shown(popup->m_timer) || Shown(popup->m_buttonSkip));
    // newSkins is filled while the popup shows and must be empty again once it hides.
    EXPECT_EQ(popup->newSkins, RandomSkin::ReservedSkins());
    Hide();
    EXPECT_TRUE(popup->newSkins.empty());
}

// A week of visits, each claim at 23:59 and the next visit at 00:01: every day is a new day.
struct DayCase {
    int day;
    int ratio;  // 1 claim, 2 claim twice by video
    // Amounts are what the player ends up with after the ratio: day 7 pays 5 hearts plainly, so
    // its doubled row lists 10.
    int coins, hearts;
    int skin;   // unlocked, 0 none
    bool twiceOffered;
};

TEST_F(PopupDailyRewardTest, SevenDaysOfClaimsAndDoublesThenARestartWithDrawnSkins) {
    StartAds();
    const DayCase week[] = {{1, 1, 1000, 0, 0, true},  {2, 1, 0, 0, 2, false}, {3, 2, 0, 4, 0, true},
                            {4, 2, 10000, 0, 0, true}, {5, 1, 0, 0, 7, false}, {6, 1, 0, 3, 0, true},
                            {7, 2, 20000, 10, 14, true}};
    int64_t day = JAN_1_2026;
    for (const DayCase& c : week) {
        SCOPED_TRACE(c.day);
        // Claims fall one minute before midnight and the next visit moves to one minute after, so
        // consecutive gifts can be two minutes apart. A rule based on 24 elapsed hours would fail
        // here; the calendar date has to decide.
        At(day + DAY - 60);
        Show();
        ASSERT_TRUE(Due());
        EXPECT_EQ(popup->m_count, c.day - 1);
        EXPECT_EQ(Shown(popup->m_buttonClaimX2), c.twiceOffered);
        const int coins = MainModel::totalCoin, hearts = MainModel::totalHeart;
        ASSERT_TRUE(Tap(c.ratio == 2 ? popup->m_buttonClaimX2.Get() : popup->m_buttonClaim.Get()));
        // The doubled claim pays when the video ends, not at the tap.
        if (c.ratio == 2) Frames(VIDEO_FRAMES);
        Frames(40);  // day 7's hearts follow half a second later
        EXPECT_EQ(MainModel::totalCoin - coins, c.coins);
        EXPECT_EQ(MainModel::totalHeart - hearts, c.hearts);
        if (c.skin) {
            EXPECT_TRUE(Owned(c.skin));
            EXPECT_NE(int(MainModel::currentSkin), c.skin) << "a gift skin is not worn";
        }
        EXPECT_FALSE(Due());
        EXPECT_TRUE(Check(c.day) && Glow(c.day));
        EXPECT_TRUE(Shown(popup->m_timer) && Shown(popup->m_buttonSkip));
        EXPECT_FALSE(Shown(popup->m_buttonClaim));
        // The stored count is the index of the last day taken, so the next visit offers stored +
        // 1: after day 3 it holds 2 and the next offer is index 3, day 4.
        EXPECT_EQ(StoredInt(PopupDailyReward::KEY_COUNT), c.day - 1);
        Hide();
        day += DAY;
        At(day + 60);
    }
    const auto events = EventNames("analytics.jsonl");
    EXPECT_NE(std::find(events.begin(), events.end(), "GET_DAY_7_REWARD_2"), events.end());

    // Monday's day 7, Tuesday's day 1 of a new cycle with drawn skins.
    Show();
    // The stored 6 has no following day in the cycle, so the count wraps to 0 and m_reclaim goes
    // up by one.
    EXPECT_EQ(popup->m_reclaim, 1);
    EXPECT_EQ(popup->m_count, 0);
    EXPECT_TRUE(Glow(1) && !Check(1) && !Check(7));
    EXPECT_EQ(StoredInt(PopupDailyReward::KEY_RECLAIM), 1);
    // Skins drawn for a new cycle must be ones the player lacks, and none may be numbered 24 to
    // 38.
    for (int skin : {popup->m_newCoinSkin, popup->m_newRescueSkin, popup->m_newPremiumSkin}) {
        EXPECT_FALSE(Owned(skin)) << skin;
        EXPECT_FALSE(skin >= 24 && skin <= 38) << skin;
    }
    EXPECT_EQ(StoredInt(PopupDailyReward::KEY_NEW_PREMIUM_SKIN), popup->m_newPremiumSkin);
}

TEST_F(PopupDailyRewardTest, DaySevenHeartsArePaidOnceAlsoWhenThePopupClosesAtOnce) {
    // Index 5 taken on the previous date means day 6 is done and day 7, index 6, is on offer.
    Prefs().SetInt(PopupDailyReward::KEY_COUNT, 5);
    Prefs().SetString(PopupDailyReward::KEY_TIME, DailyCalendar::FormatTime(double(JAN_1_2026 - DAY)));
    Show();
    ASSERT_EQ(popup->m_count, 6);
    const int hearts = MainModel::totalHeart;
    int flown = 0;
    engine::Subscriptions heard;
    // Adds up the announced hearts, so a repeated announcement would show as 10 rather than 5.
    heard.Add(MainController::bonusHeartEvent, this, 1, [&flown](int n) { flown += n; });
    ASSERT_TRUE(Tap(popup->m_buttonClaim.Get()));
    // Hiding straight after the tap comes before the delayed heart announcement. The payment must
    // not depend on that delay, and the announcement must still arrive although the popup is
    // inactive.
    Hide();
    // Saved with the day taken, before any wait.
    EXPECT_EQ(MainModel::totalHeart, hearts + 5);
    EXPECT_EQ(Prefs().GetInt(GameConstant::PLAYER_PREF_USER_HEART, -1), hearts + 5);
    Frames(120);
    EXPECT_EQ(MainModel::totalHeart, hearts + 5);
    EXPECT_EQ(flown, 5) << "the fly-in is told once, half a second later";
}

TEST_F(PopupDailyRewardTest, ASecondClaimTheSameDayAndALateDoublePayoutGiveNothing) {
    Show();
    ASSERT_TRUE(Tap(popup->m_buttonClaim.Get()));
    const int coins = MainModel::totalCoin;
    // The claim button is hidden by now, so the handler is called directly: hiding the buttons is
    // not enough, the handlers themselves must refuse a gift already taken.
    popup->ClaimOnclick();
    MainController::ClaimX2DailyReward();  // a video that pays out after the plain claim
    EXPECT_EQ(MainModel::totalCoin, coins);
    EXPECT_EQ(popup->m_count, 0);
}

TEST_F(PopupDailyRewardTest, SkipMakesTheNextDayDueAtOnceAndAfterDaySevenRestarts) {
    StartAds();
    Show();
    ASSERT_TRUE(Tap(popup->m_buttonClaim.Get()));
    ASSERT_FALSE(Due());
    ASSERT_TRUE(Tap(popup->m_buttonSkip.Get()));
    Frames(VIDEO_FRAMES);
    EXPECT_TRUE(Due());
    EXPECT_EQ(popup->m_count, 1) << "day 2 on offer";
    EXPECT_TRUE(Shown(popup->m_buttonClaim));
    EXPECT_FALSE(Shown(popup->m_buttonClaimX2)) << "never on day 2";
    EXPECT_FALSE(Shown(popup->m_buttonSkip));

    Hide();
    // Index 6 stored with the current time means day 7 was taken today, so skipping has to start a
    // new cycle instead of offering an eighth day.
    Prefs().SetInt(PopupDailyReward::KEY_COUNT, 6);
    Prefs().SetString(PopupDailyReward::KEY_TIME, DailyCalendar::FormatTime(m_clock.UtcNow()));
    Show();
    ASSERT_FALSE(Due());
    MainController::SkipDailyGift();
    EXPECT_TRUE(Due());
    EXPECT_EQ(popup->m_reclaim, 1);
    EXPECT_EQ(popup->m_count, 0);
    EXPECT_TRUE(Shown(popup->m_buttonClaim));
}

TEST_F(PopupDailyRewardTest, SkipOnTheLongDaylightSavingDayAndAfterAMoveWestStillUnlocks) {
    // The clock is declared before the scope that installs it, so it outlives the scope when the
    // test ends.
    ZoneClock ny(1730694600, NY_STANDARD, NY_DST_START, NY_DST_END);  // 2024-11-03 23:30 EST
    engine::ClockScope scope(ny);
    Show();
    ASSERT_TRUE(Tap(popup->m_buttonClaim.Get()));
    ASSERT_FALSE(Due());
    MainController::SkipDailyGift();
    EXPECT_TRUE(Due()) << "24 h back is still this 25-hour day";

    // Taken, skipped, then the device moves five zones west before the next look.
    ASSERT_TRUE(Tap(popup->m_buttonClaim.Get()));
    MainController::SkipDailyGift();
    // At 04:30 UTC on 4 November the new zone, UTC-10, reads 18:30 on 3 November. The time stored
    // by the skip must still fall on an earlier date there, not just in New York.
    ny.MoveZone(NY_STANDARD - 5 * 3600);
    EXPECT_TRUE(Due());
}

TEST_F(PopupDailyRewardTest, AClockSetBackADayMakesAGiftDue) {
    Show();
    ASSERT_TRUE(Tap(popup->m_buttonClaim.Get()));
    EXPECT_FALSE(Due());
    // Due asks whether the date differs from the stored one, not whether it is later. Going from 1
    // January back to 31 December therefore opens a gift.
    At(m_clock.UtcNowSeconds() - DAY);
    EXPECT_TRUE(Due());
}

TEST_F(PopupDailyRewardTest, UnreadableStoredTimeMeansAGiftIsDueAndKeepsTheStreak) {
    // Each pass hides the popup first so that Show reads the new prefs. The time decides only
    // whether a gift is due; the day comes from the count, so index 3 still leads to index 4.
    for (const char* text : {"1767225600,5", "not a time", "", "1e999"}) {
        SCOPED_TRACE(text);
        Hide();
        Prefs().SetInt(PopupDailyReward::KEY_COUNT, 3);
        Prefs().SetString(PopupDailyReward::KEY_TIME, text);
        Show();
        EXPECT_TRUE(Due());
        EXPECT_EQ(popup->m_count, 4) << "day 5 on offer, the streak kept";
    }
    // A count no cycle holds is read as the last day: the next visit restarts the cycle.
    Hide();
    Prefs().SetInt(PopupDailyReward::KEY_COUNT, 42);
    Show();
    EXPECT_EQ(popup->m_count, 0);
    EXPECT_EQ(popup->m_reclaim, 1);
}

TEST_F(PopupDailyRewardTest, AnEmptyCatalogueListDrawsNoSkinAndTheSkinDayGivesNothing) {
    // The skins are drawn when a cycle restarts, so the lists are emptied first and the prefs then
    // say day 7 was taken on an earlier date. A drawn skin of 0 stands for none.
    MainModel::storeConfig = R"({"premium_skins": [], "coin_skins": [], "rescue_skins": []})";
    Prefs().SetInt(PopupDailyReward::KEY_COUNT, 6);
    Prefs().SetString(PopupDailyReward::KEY_TIME, DailyCalendar::FormatTime(double(JAN_1_2026 - DAY)));
    Show();
    EXPECT_EQ(popup->m_newCoinSkin, 0);
    EXPECT_EQ(popup->m_newPremiumSkin, 0);
    ASSERT_TRUE(Tap(popup->m_buttonClaim.Get()));  // day 1
    At(m_clock.UtcNowSeconds() + DAY);
    const auto owned = MainModel::unlockSkins;
    // The date has already moved on when the skip comes. Both together must advance the offer by
    // one day, to index 1, not two.
    MainController::SkipDailyGift();
    Hide();
    Show();
    ASSERT_EQ(popup->m_count, 1);
    ASSERT_TRUE(Tap(popup->m_buttonClaim.Get()));  // day 2: no skin to give
    EXPECT_EQ(MainModel::unlockSkins, owned);
}

TEST_F(PopupDailyRewardTest, CountdownShowsTheDayEndAndMidnightBringsTheNextGift) {
    Show();
    ASSERT_TRUE(Tap(popup->m_buttonClaim.Get()));
    Frames(1);
    auto* label = popup->m_timer->GetChild(0)->GetComponent<engine::Label>();
    // The count ends at 23:59:59 rather than at midnight, hence one second short of 14 hours.
    EXPECT_EQ(label->GetText(), "13:59:59");  // from 10:00:00
    At(JAN_1_2026 + DAY + 5);
    Frames(1);
    EXPECT_TRUE(Shown(popup->m_buttonClaim)) << "the open popup offers day 2 after midnight";
    EXPECT_FALSE(Shown(popup->m_timer));
}

TEST_F(PopupDailyRewardTest, FlyInCountsTheGiftIntoThePopupsCounters) {
    // The totals are set before Show because the counters take their starting values when the
    // popup opens.
    MainModel::totalCoin = 250;
    MainModel::totalHeart = 3;
    Show();
    RewardFlyIn* flyIn = root->GetComponent<RewardFlyIn>();
    EXPECT_EQ(flyIn->m_textCoin->GetText(), "250");
    EXPECT_EQ(flyIn->m_textHeart->GetText(), "3");
    ASSERT_TRUE(Tap(popup->m_buttonClaim.Get()));
    EXPECT_EQ(flyIn->m_bonusCoin->FindChild("text-coin-value")->GetComponent<engine::Label>()->GetText(), "+1000");
    // The counter has run up to its new total by now: 250 + 1000, written with a thousands
    // separator, unlike the "+1000" bonus text.
    Frames(90);
    EXPECT_EQ(flyIn->m_textCoin->GetText(), "1,250");
}

}  // namespace
}  // namespace velspan::testing
