/*
 * The plain menu, opened without a level result, is checked for its free-spin countdown, level
 * badge, notice dots, popup line, play transition, star rating and level jump. Two kinds of time
 * are kept apart: Step() runs game frames, while a manual clock supplies the wall time and moves
 * only when a test advances it. The countdown's start and length are kept as text in the
 * preferences, which is how a wait survives closing and reopening the menu. Stored values
 * therefore have to be in place before Open().
 */
#include <gtest/gtest.h>

#include "engine/log/Log.hpp"
#include "engine/time/Clock.hpp"
#include "menu/FreeSpinCountdown.hpp"
#include "menu/MainSceneFixture.hpp"
#include "menu/PopupCheat.hpp"
#include "menu/PopupRateUs.hpp"

namespace velspan::testing {
namespace {

namespace C = GameConstant;

// What is left is the length minus the time since the start, kept between zero and the length: 200
// s stored 50 s ago leave 150, stored 250 s ago leave 0. A start 86400 s in the future would leave
// 86600, so the countdown begins again from now. Unreadable text falls back to now or to the
// remote length, each on its own.
TEST(FreeSpinCountdownTest, WhatIsLeftOfTheStoredCountdown) {
    const double now = 1'000'000;
    struct Case {
        const char* what;
        std::optional<std::string> start, length;
        double remaining, storedStart, storedLength;
    };
    const Case cases[] = {
        {"no countdown yet: a full one from now", std::nullopt, std::nullopt, 200, now, 200},
        {"200 s stored 50 s ago", "999950", "200", 150, 999950, 200},
        {"200 s stored 250 s ago: due at once", "999750", "200", 0, 999750, 200},
        {"a fraction left", "999800.5", "200", 0.5, 999800.5, 200},
        {"the clock set back a day: from now again, never more than its length", "1086400", "200", 200, now, 200},
        {"an unreadable start: from now", "12,5", "200", 200, now, 200},
        {"an unreadable length: the remote length", "999950", "lots", 150, 999950, 200},
        {"a negative length: the remote length", "999950", "-5", 150, 999950, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreeSpinCountdown f = FreeSpinCountdown::Compute(c.start, c.length, now, 200);
        EXPECT_DOUBLE_EQ(f.remaining, c.remaining);
        EXPECT_DOUBLE_EQ(f.start, c.storedStart);
        EXPECT_DOUBLE_EQ(f.length, c.storedLength);
        // The spin is granted only at zero; half a second left still has to run out.
        EXPECT_EQ(f.GrantNow(), c.remaining <= 0);
    }
    // Fractions of a second are cut off. 3661 is 3600 + 60 + 1, and 90061 is the same with a day
    // of 86400 added.
    EXPECT_EQ(FreeSpinCountdown::FormatSpan(0.5), "00:00:00");
    EXPECT_EQ(FreeSpinCountdown::FormatSpan(3661), "01:01:01");
    EXPECT_EQ(FreeSpinCountdown::FormatSpan(90061), "01:01:01") << "days are dropped";
}

class MainSceneTest : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        // The scope refers to the clock, so the clock is made first and, in TearDown and by member
        // order, goes last.
        m_clock = std::make_unique<engine::ManualClock>(1'767'268'800, 0);
        m_clockScope = std::make_unique<engine::ClockScope>(*m_clock);
    }
    void TearDown() override {
        m_clockScope.reset();
        MainSceneFixture::TearDown();
    }
    std::string SpinLabel() { return menu->m_textTimeLuckySpin->GetText(); }
    // Writes a countdown that began the given number of seconds before the manual clock's present
    // time. Fractions are kept, so 199.5 seconds ago on a length of 200 leaves half a second.
    void StoreCountdown(double agoSeconds, double length) {
        Prefs().SetString(C::PLAYER_PREF_LUCKY_SPIN_START_TIME, engine::FormatDouble(m_clock->UtcNow() - agoSeconds));
        Prefs().SetString(C::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME, engine::FormatDouble(length));
    }
    std::unique_ptr<engine::ManualClock> m_clock;
    std::unique_ptr<engine::ClockScope> m_clockScope;
};

TEST_F(MainSceneTest, TheFreeSpinCountdownWithTheClockMovedBackAndForward) {
    // With no spin in hand and nothing stored, opening the menu starts a full countdown and saves
    // it: 200 s read as 3 minutes 20.
    MainModel::spinQuatity = 0;
    MainModel::luckSpinDuration = 200;
    Open();
    EXPECT_EQ(SpinLabel(), "00:03:20");
    EXPECT_TRUE(Prefs().HasKey(C::PLAYER_PREF_LUCKY_SPIN_START_TIME));
    EXPECT_EQ(Prefs().GetString(C::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME), "200");
    // 600 frames are ten seconds of game time. The manual clock has not moved, yet the label has
    // gone from 200 to 190 seconds.
    Step(60 * 10);
    EXPECT_EQ(SpinLabel(), "00:03:10") << "the running countdown follows game time";
    Close();

    // The clock set back an hour: the next visit does not count more than the countdown's length.
    m_clock->Advance(-3600);
    // The stored start now lies 3600 s ahead of the clock. Taken as it stands it would leave 3800
    // s, so the label shows the full 200 again instead.
    Open();
    EXPECT_EQ(SpinLabel(), "00:03:20");
    Close();

    // The clock moved forward past the end: the spin is granted at the start, keys gone first.
    m_clock->Advance(3600 + 500);
    int grants = 0;
    bool keysGoneAtGrant = false;
    // The listener has to be in place before Open(), because the grant happens while the menu
    // starts. It reads the preferences at the moment of the event; checking them afterwards would
    // not show that the keys went first.
    MainController::updateSpinEvent.Add(this, 9, [&] {
        ++grants;
        keysGoneAtGrant = !Prefs().HasKey(C::PLAYER_PREF_LUCKY_SPIN_START_TIME);
    });
    Open();
    // The listener captures locals by reference, so it must be gone before they are.
    MainController::updateSpinEvent.Remove(this, 9);
    EXPECT_EQ(MainModel::spinQuatity, 1);
    // The event may be raised more than once during opening; what matters is that the spin count
    // rose by exactly one.
    EXPECT_GE(grants, 1);
    EXPECT_TRUE(keysGoneAtGrant);
    EXPECT_FALSE(Prefs().HasKey(C::PLAYER_PREF_LUCKY_SPIN_COUNTDOWN_TIME));
    EXPECT_EQ(SpinLabel(), MainScene::LUCKY_SPIN_TEXT);
}

TEST_F(MainSceneTest, AHalfSecondLeftShowsZeroForASecondThenGrants) {
    MainModel::spinQuatity = 0;
    StoreCountdown(199.5, 200);
    Open();
    EXPECT_EQ(SpinLabel(), "00:00:00");
    EXPECT_EQ(MainModel::spinQuatity, 0);
    // The half second is not granted when it runs out but at the next whole-second step, so 61
    // frames are needed to be past it.
    Step(61);
    EXPECT_EQ(MainModel::spinQuatity, 1);
    EXPECT_EQ(SpinLabel(), MainScene::LUCKY_SPIN_TEXT);
}

TEST_F(MainSceneTest, TheBadgeKeySlotsAndNoticeDotsOfThePlainMenu) {
    struct Case {
        int stored;  // "map-level"; -2: absent
        bool badge;
        const char* text;
        const char* play;
    };
    // The stored value is the last completed index and Play offers the one after it: 5 stored
    // gives "Level 5" on the badge and "LEVEL 6" on the button. Zero means the tutorial is done,
    // so the badge appears although its text is still about the tutorial. With no stored value
    // there is no badge and Play leads to the tutorial.
    const Case cases[] = {{-2, false, "Complete Tutorial", "TUTORIAL"}, {0, true, "Complete Tutorial", "LEVEL 1"},
                          {5, true, "Level 5", "LEVEL 6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored == -2) Prefs().DeleteKey(C::PLAYER_PREF_MAP_LEVEL);
        else MainModel::SaveMapLevel(c.stored);
        MainModel::keyQuantity = 2;
        MainModel::spinQuatity = 1;
        Open();
        EXPECT_EQ(Shown(menu->m_textLevel->GetObject().GetParent()), c.badge);
        EXPECT_EQ(menu->m_textLevel->GetText(), c.text);
        EXPECT_EQ(menu->m_textPlayLevel->GetText(), c.play);
        EXPECT_TRUE(Shown(menu->m_buttonPlay));
        EXPECT_FALSE(Shown(menu->m_objComplete));
        EXPECT_FALSE(Shown(menu->m_objFail));
        engine::Object* slots = menu->m_objectKeys.Get();
        ASSERT_EQ(slots->ChildCount(), 3);
        // Two keys are held, so the first two slots carry the look at index 0 and the third the
        // one at index 1.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(slots->GetChild(i)->GetComponent<engine::Image>()->GetSprite().color,
                      menu->m_spriteKeys[i < 2 ? 0 : 1].color);
        // The notice dot is the third child of each of these buttons, so adding a child before it
        // in the scene would break these checks.
        EXPECT_TRUE(Shown(menu->m_buttonDailyGift->GetChild(2))) << "a gift is due on a fresh model";
        EXPECT_TRUE(Shown(menu->m_buttonLuckySpin->GetChild(2)));
        EXPECT_EQ(Shown(menu->m_buttonShop->GetChild(2)), c.stored >= 5) << "skin 7 unlocks at level 4";
        Close();
    }
}

TEST_F(MainSceneTest, APopupHidesTheMainPanelUntilTheLineIsEmpty) {
    Open();
    ASSERT_TRUE(Tap(menu->m_buttonShop->GetComponent<engine::Button>()));
    EXPECT_FALSE(Shown(menu->m_mainPanel));
    EXPECT_EQ(manager->OpenType(), PopupType::Store);
    MainController::ClosePopup(PopupType::Store);
    // The popup needs some frames to close, and the panel comes back only after that.
    Step(20);
    EXPECT_TRUE(Shown(menu->m_mainPanel));
    // The wheel and the treasure open the same way.
    ASSERT_TRUE(Tap(menu->m_buttonLuckySpin->GetComponent<engine::Button>()));
    EXPECT_FALSE(Shown(menu->m_mainPanel));
    EXPECT_EQ(manager->OpenType(), PopupType::LuckySpin);
    MainController::ClosePopup(PopupType::LuckySpin);
    Step(20);
    ASSERT_TRUE(Tap(menu->m_buttonTreasure.Get()));
    EXPECT_EQ(manager->OpenType(), PopupType::Treasure);
    MainController::ClosePopup(PopupType::Treasure);
    Step(20);
    EXPECT_TRUE(Shown(menu->m_mainPanel));
}

TEST_F(MainSceneTest, FirstVisitOfARunOffersTheDailyGiftOnlyPastLevelFour) {
    struct Case {
        int stored;
        bool justOpen;
        bool offered;
    };
    const Case cases[] = {{4, true, true}, {3, true, false}, {4, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Requests pile up over all menus a test opens, so without clearing, front() would still
        // be the first case's gift.
        requests.clear();
        MainModel::SaveMapLevel(c.stored);
        MainModel::justOpenApp = c.justOpen;
        Open();
        EXPECT_EQ(!requests.empty() && requests.front().type == PopupType::DailyReward, c.offered);
        // The flag is spent only by an actual offer: at stored level 3 it stays true, at 4 it
        // turns false.
        EXPECT_EQ(MainModel::justOpenApp, c.justOpen && !c.offered);
        Close();
    }
}

TEST_F(MainSceneTest, PlayClosesTheMaskOnceAndNoVideoSlidesTheNoticeIn) {
    Open();
    engine::Button* play = menu->m_buttonPlay->GetComponent<engine::Button>();
    ASSERT_TRUE(Tap(play));
    // The button still takes a second tap while the mask is closing; the size checks below show
    // that it closes normally all the same.
    ASSERT_TRUE(Tap(play));
    EXPECT_TRUE(menu->Stopped());
    EXPECT_TRUE(Shown(menu->m_maskObject));
    Step(30);
    const float mid = menu->m_mask->GetSizeDelta().x;
    EXPECT_LT(mid, MainScene::MASK_FULL_WIDTH);
    // The mask shrinks in proportion, so the height follows from the width at any moment of the
    // way.
    EXPECT_NEAR(menu->m_mask->GetSizeDelta().y, mid / MainScene::MASK_FULL_WIDTH * MainScene::MASK_FULL_HEIGHT, 1);
    Step(90);
    EXPECT_EQ(menu->m_mask->GetSizeDelta().x, 0) << "closed";

    MainController::ShowNoVideoReward();
    engine::Object* notice = menu->m_noVideoAds.Get();
    auto* rect = notice->GetComponent<engine::RectTransform>();
    const float y = rect->GetAnchoredPosition().y;
    EXPECT_TRUE(Shown(notice));
    Step(40);
    EXPECT_NEAR(rect->GetAnchoredPosition().y, y - MainScene::NOTICE_SLIDE, 0.5);
    MainController::ShowNoVideoReward();  // again while it shows: from the start
    // A repeated notice jumps back to its starting height. If it slid on from where it stood, it
    // would end lower each time.
    EXPECT_NEAR(rect->GetAnchoredPosition().y, y, 0.5);
    Step(40);
    Step(60 * 3);
    EXPECT_FALSE(Shown(notice));
}

// Rate us: a star's outcome half a second later; a second star replaces the first.
TEST_F(MainSceneTest, RateUsByStars) {
    struct Case {
        std::vector<std::pair<int, int>> taps;  // star 1..5, frames waited before
        bool closed, thanks;
    };
    // Up to three stars closes the popup, four or five show the thanks. In the two-tap rows the
    // second star comes 20 frames after the first, inside the first one's 30-frame wait, so only
    // the second may have an effect.
    const Case cases[] = {{{{3, 0}}, true, false}, {{{4, 0}}, false, true}, {{{3, 0}, {5, 20}}, false, true},
                          {{{5, 0}, {2, 20}}, true, false}};
    for (const Case& c : cases) {
        Open();
        MainController::OpenPopup(PopupType::RateUs);
        Step(20);
        auto* rate = manager->m_rateUs->GetComponent<PopupRateUs>();
        for (auto [star, wait] : c.taps) {
            Step(wait);
            ASSERT_TRUE(Tap(rate->m_stars[static_cast<size_t>(star - 1)]->GetObject().GetComponent<engine::Button>()));
        }
        // For the row of 3 then 5 stars this is 49 frames after the first tap, so a close still
        // pending from it would already have shown.
        Step(29);
        EXPECT_FALSE(manager->IsClosing()) << "not before 0.5 s";
        Step(3);
        // By now the popup may be on its way out or already gone; either counts as closed.
        EXPECT_EQ(manager->IsClosing() || !manager->OpenType(), c.closed);
        EXPECT_EQ(Shown(rate->m_content2), c.thanks);
        Close();
    }
}

TEST_F(MainSceneTest, RateUsOkOpensTheStorePageOnAndroidOnly) {
    for (const char* platform : {"android", "desktop"}) {
        SCOPED_TRACE(platform);
        // The platform has to be set before the menu opens.
        StartServices({}, platform);
        Open();
        MainController::OpenPopup(PopupType::RateUs);
        Step(20);
        auto* rate = manager->m_rateUs->GetComponent<PopupRateUs>();
        // Capture covers this one call only, so nothing logged while opening can satisfy the
        // search.
        engine::Log::CaptureBegin();
        rate->OkOnclick();
        const std::string log = engine::Log::CaptureEnd();
        // Two truth values are compared, so the test demands the address on Android and equally
        // its absence on desktop. The popup closes on both.
        EXPECT_EQ(log.find("open address market://details?id=com.drelvik.velspan") != std::string::npos,
                  std::string(platform) == "android") << log;
        EXPECT_TRUE(manager->IsClosing());
        Close();
    }
}

}  // namespace
}  // namespace velspan::testing

namespace velspan::testing {
namespace {

// The level jump stores the level before the one typed and reloads without the last result.
TEST_F(MainSceneTest, TheLevelJumpTakesALevelNumberAndForgetsTheLastResult) {
    Open();
    ASSERT_EQ(manager->m_cheatRegions.size(), 3u);
    for (auto& region : manager->m_cheatRegions) EXPECT_TRUE(region.Get()) << "the hidden regions are in the scene";
    engine::Object* popup = manager->m_cheat.Get();
    auto* cheat = popup->GetComponent<PopupCheat>();
    // The popup is switched on directly, without going through the hidden regions.
    popup->SetActive(true);
    MainModel::SaveMapLevel(3);
    // Text that is no number, a negative number and an empty field are all refused: the popup
    // stays open and the stored level is still 3.
    for (const char* text : {"abc", "-5", ""}) {
        cheat->m_input->SetText(text);
        ASSERT_TRUE(Tap(cheat->m_buttonOk.Get()));
        EXPECT_TRUE(popup->IsActiveSelf()) << '"' << text << "\" leaves it open";
        EXPECT_EQ(MainModel::ReadStoredMapLevel(), 3);
    }
    MainModel::levelResult = LevelResult{true, true, 4, 3, 0, 9, 0};
    // Spaces around the number are accepted. Level 12 is stored as 11, because the menu plays the
    // level after the stored one.
    cheat->m_input->SetText(" 12 ");
    ASSERT_TRUE(Tap(cheat->m_buttonOk.Get()));
    EXPECT_FALSE(popup->IsActiveSelf());
    EXPECT_EQ(MainModel::ReadStoredMapLevel(), 11);
    EXPECT_FALSE(MainModel::levelResult.has_value()) << "the reload shows no result and pays no reward again";
}

}  // namespace
}  // namespace velspan::testing
