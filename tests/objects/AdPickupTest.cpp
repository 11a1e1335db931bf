/*
 * Sends balls into the ad, free and try-skin pickups and checks what the player has afterwards,
 * for a free pickup and for the different ends of a video. StartAds starts the services and the
 * ads manager before a pickup is touched. The tests then call OnTriggerEnter2D directly and let
 * frames pass, so that videos, delays and labels can finish. Hearts, coins and the trial are
 * static members of MainModel; the set-up methods give hearts, coins and the trial length known
 * values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelObjectFixture.hpp"
#include "core/GameExtension.hpp"
#include "core/MainController.hpp"
#include "core/SkinConfig.hpp"
#include <tuple>
#include "objects/ObjectAds.hpp"
#include "objects/ObjectAdsFree.hpp"
#include "objects/ObjectAdsSkin.hpp"

namespace velspan::testing {
namespace {

// Refused is a video that closes without its reward, Unavailable means there is none to show.
// Neither may grant anything.
enum class Video { None, Rewarded, Refused, Unavailable };

struct AdCase {
    ObjectAds::Type type;
    Video video;  // None: a free pickup (m_ads false)
};

// Gives names such as Coin_Refused. Both arrays are indexed by enum value, so they have to keep
// the order of ObjectAds::Type and Video, and a new enumerator needs its entry here.
std::string Name(const AdCase& c) {
    const char* type[] = {"Heart", "Coin", "Magnet"};
    const char* video[] = {"Free", "Rewarded", "Refused", "Unavailable"};
    return std::string(type[static_cast<int>(c.type)]) + "_" + video[static_cast<int>(c.video)];
}

class AdPickupTest : public LevelObjectFixture {
protected:
    void SetUp() override {
        LevelObjectFixture::SetUp();
        MainModel::totalHeart = 3;
        MainModel::levelCoin = 0;
        GameController::activeMagnetEvent.Add(this, 1, [this] { ++magnets; });
    }
    void StartAds(Video video) {
        // With length 0 a video is over within the few frames the tests wait. None and Rewarded
        // add no further setting, so they start the same services, and what separates them is the
        // pickup's m_ads.
        std::vector<std::string> settings = {"ads.length=0", "ads.impression=none"};
        if (video == Video::Refused) settings.push_back("ads.video=closed-without-reward");
        if (video == Video::Unavailable) settings.push_back("ads.available=false");
        StartServices(settings);
        ads = runtime.CreateObject("AdsManager")->AddComponent<AdsManager>();
    }
    // The ad pickup as its prepared piece has it: four visual children, then the amount label
    // and the rising label.
    ObjectAds* Pickup(ObjectAds::Type type, int quantity, bool needsVideo) {
        engine::Object* o = runtime.CreateObject("Ad Pickup");
        // Assembled while inactive and switched on last, so that whatever the pickup does on
        // activation finds its type, quantity and labels set.
        o->SetActive(false);
        auto* pickup = o->AddComponent<ObjectAds>();
        o->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        // The order counts: a granted pickup hides its first four children by position, so the
        // labels have to be created after these.
        for (const char* name : {"Icon", "Glow", "Badge", "Frame"}) runtime.CreateObject(name, o);
        pickup->m_text = runtime.CreateObject("Amount", o)->AddComponent<engine::WorldLabel>();
        pickup->m_bonusCoinValueText = runtime.CreateObject("Rising", o)->AddComponent<engine::WorldLabel>();
        pickup->m_spriteType = type;
        pickup->m_quantity = quantity;
        pickup->m_ads = needsVideo;
        o->SetActive(true);
        return pickup;
    }
    int analytics(const std::string& name) const {
        auto names = EventNames("analytics.jsonl");
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    AdsManager* ads = nullptr;
    int magnets = 0;
};

class AdPickupGrantTest : public AdPickupTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(AdPickupGrantTest, GrantsExactlyOnceOnlyWhenFreeOrRewarded) {
    const AdCase c = GetParam();
    StartAds(c.video);
    ObjectAds* pickup = Pickup(c.type, 2, c.video != Video::None);
    // A grant destroys the pickup and leaves the raw pointer dangling. The handle turns false
    // then, which is why it is asked before each later touch.
    engine::Handle<engine::Object> handle(&pickup->GetObject());
    Frames(1);
    Player* red = Ball(PlayerType::Red);
    Player* blue = Ball(PlayerType::Blue);
    pickup->OnTriggerEnter2D(ColliderOf(red));
    Frames(5);  // the video plays and closes
    if (handle) pickup->OnTriggerEnter2D(ColliderOf(blue));  // the other ball while the grant shows
    Frames(5);
    if (handle) pickup->OnTriggerEnter2D(ColliderOf(red));
    Seconds(2.5f);  // the heart delay and the rising label are over

    // The quantity is 2, so a granted heart pickup takes the hearts from 3 to 5 and a granted coin
    // pickup the coins from 0 to 2. A magnet fires its event once, not twice. Counters of the
    // other types have to keep their starting values, which catches a grant of the wrong kind.
    const bool granted = c.video == Video::None || c.video == Video::Rewarded;
    const int times = granted ? 1 : 0;
    EXPECT_EQ(MainModel::totalHeart, 3 + (c.type == ObjectAds::Type::Heart ? 2 * times : 0));
    EXPECT_EQ(MainModel::levelCoin, c.type == ObjectAds::Type::Coin ? 2 * times : 0);
    EXPECT_EQ(magnets, c.type == ObjectAds::Type::Magnet ? times : 0);
    EXPECT_EQ(static_cast<bool>(handle), !granted) << "granted pickups go, others keep waiting";
    const char* report = c.type == ObjectAds::Type::Heart  ? "WATCH_AD_INGAME_LIVE"
                         : c.type == ObjectAds::Type::Coin ? "WATCH_AD_INGAME_COIN"
                                                           : "WATCH_AD_INGAME_MAGNET";
    // A free grant is not a watched video, so it must leave no report although it pays out the
    // same.
    EXPECT_EQ(analytics(report), c.video == Video::Rewarded ? 1 : 0);
}

// Three types by four outcomes make twelve cases, and the pair gives each one a distinct name.
std::vector<AdCase> AllAdCases() {
    std::vector<AdCase> cases;
    for (auto type : {ObjectAds::Type::Heart, ObjectAds::Type::Coin, ObjectAds::Type::Magnet})
        for (auto video : {Video::None, Video::Rewarded, Video::Refused, Video::Unavailable}) cases.push_back({type, video});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(TypesAndVideos, AdPickupGrantTest, ::testing::ValuesIn(AllAdCases()),
                         [](const ::testing::TestParamInfo<AdCase>& info) { return Name(info.param); });

TEST_F(AdPickupTest, LabelsByTypeAndQuantity) {
    struct Case {
        ObjectAds::Type type;
        int quantity;
        std::string label;
    };
    // Hearts are shown as they are and coins at five times their quantity, so 2 reads +2 or +10. A
    // quantity below zero is shown as +0, and a magnet has no amount to show.
    for (const Case& c : {Case{ObjectAds::Type::Heart, 2, "+2"}, Case{ObjectAds::Type::Heart, 0, "+0"},
                          Case{ObjectAds::Type::Heart, -1, "+0"}, Case{ObjectAds::Type::Coin, 2, "+10"},
                          Case{ObjectAds::Type::Coin, 0, "+0"}, Case{ObjectAds::Type::Coin, -3, "+0"},
                          Case{ObjectAds::Type::Magnet, 5, ""}}) {
        SCOPED_TRACE(c.label);
        ObjectAds* pickup = Pickup(c.type, c.quantity, true);
        Frames(1);
        EXPECT_EQ(pickup->m_text->GetText(), c.label);
        EXPECT_FALSE(pickup->m_bonusCoinValueText->GetObject().IsActiveSelf());
    }
}

TEST_F(AdPickupTest, FreeHeartShowsTheFlyInAtOnceAndAddsTheHeartsOneSecondLater) {
    StartAds(Video::None);
    GamePlayScene* scene = Scene();
    ObjectAds* pickup = Pickup(ObjectAds::Type::Heart, 2, false);
    Frames(1);
    pickup->OnTriggerEnter2D(ColliderOf(Ball()));
    EXPECT_TRUE(scene->m_heartAdsEff->IsActiveSelf());
    EXPECT_FALSE(pickup->GetObject().GetChild(3)->IsActiveSelf()) << "its first four children hide";
    // The two waits lie on either side of the one-second delay: 3 hearts at 0.9 s, 3 + 2 = 5 at
    // 1.1 s.
    Seconds(0.9f);
    EXPECT_EQ(MainModel::totalHeart, 3);
    Seconds(0.2f);
    EXPECT_EQ(MainModel::totalHeart, 5);
}

TEST_F(AdPickupTest, HeartsEarnedAreNotLostWhenTheLevelIsLeftDuringTheDelay) {
    StartAds(Video::Rewarded);
    ObjectAds* pickup = Pickup(ObjectAds::Type::Heart, 1, true);
    Frames(1);
    pickup->OnTriggerEnter2D(ColliderOf(Ball()));
    // Time for the video to close and the reward to arrive, while the delay before the heart is
    // added is still running.
    Frames(5);
    runtime.Destroy(&pickup->GetObject());  // the player went home before the second was over
    Frames(1);
    // Destroying the pickup pays the pending heart at once, 3 + 1 = 4.
    EXPECT_EQ(MainModel::totalHeart, 4);
    // Runs past the point where the delay would have ended, so a second payment would show as 5.
    Seconds(1.5f);
    EXPECT_EQ(MainModel::totalHeart, 4) << "and only once";
}

TEST_F(AdPickupTest, FreeCoinAndHeartPickupsGrantOnceWhenBothBallsEnterInOneStep) {
    engine::Object* o = runtime.CreateObject("Free Coin");
    o->SetActive(false);
    auto* coin = o->AddComponent<ObjectAdsFree>();
    auto* icon = runtime.CreateObject("Icon", o)->AddComponent<engine::SkeletonAnimation>();
    icon->m_skeletonName = "pickup-icon";
    runtime.CreateObject("Amount", o)->AddComponent<engine::WorldLabel>();
    engine::Object* rising = runtime.CreateObject("Rising", o);
    rising->SetActive(false);
    rising->AddComponent<engine::WorldLabel>();
    coin->m_textCointEffect = rising;
    coin->m_spriteType = ObjectAdsFree::Type::Coin;
    coin->m_quantity = 3;
    o->SetActive(true);
    Frames(1);
    // The label shows five times the quantity, 3 * 5 = 15, while the model counts the 3 units
    // themselves.
    EXPECT_EQ(coin->m_text->GetText(), "+15");
    EXPECT_EQ(coin->m_skeleton->GetState().GetSkinName(), GameExtension::NEW_SKIN_NAME);
    coin->OnTriggerEnter2D(ColliderOf(Ball(PlayerType::Red)));
    // No frame passes between the two touches, so the pickup is not yet removed and has to
    // remember by itself that it was taken.
    coin->OnTriggerEnter2D(ColliderOf(Ball(PlayerType::Blue)));
    EXPECT_EQ(MainModel::levelCoin, 3);
    // As a child the label would be destroyed along with the pickup, before anyone could see it
    // rise.
    EXPECT_EQ(rising->GetParent(), nullptr) << "the label leaves the pickup, which goes at once";
    EXPECT_EQ(rising->GetComponent<engine::WorldLabel>()->GetText(), "+15");
    engine::Handle<engine::Object> label(rising);
    Seconds(1.2f);
    EXPECT_FALSE(label);

    // The type keeps its default, which grants hearts. Unlike those of ObjectAds they count
    // without a delay: 3 + 2 = 5 with no frame run after the touches.
    auto* heart = Make<ObjectAdsFree>("Free Heart");
    heart->m_quantity = 2;
    Frames(1);
    heart->OnTriggerEnter2D(ColliderOf(Ball(PlayerType::Red)));
    heart->OnTriggerEnter2D(ColliderOf(Ball(PlayerType::Blue)));
    EXPECT_EQ(MainModel::totalHeart, 5);
}

class TrySkinTest : public AdPickupTest {
protected:
    void SetUp() override {
        AdPickupTest::SetUp();
        MainModel::trySkinTime = 2;  // levels a trial lasts
        // Ids 1 and 3 exist and 1 comes first, so an id such as 30 has to end up with the looks of
        // 1.
        MainModel::skinConfig = SkinConfig::Parse(
            R"({"skins": [{"id": 1, "red": "red-classic", "blue": "blue-classic"},
                          {"id": 3, "red": "red-frog", "blue": "blue-frog"}]})");
    }
    // Hides the base class helper of the same name, so tests of this fixture build try-skin
    // pickups with it.
    ObjectAdsSkin* Pickup(int skin, bool needsVideo) {
        engine::Object* o = runtime.CreateObject("Try Skin");
        o->SetActive(false);
        auto* pickup = o->AddComponent<ObjectAdsSkin>();
        auto preview = [&](const char* name) {
            auto* s = runtime.CreateObject(name, o)->AddComponent<engine::SkeletonAnimation>();
            s->m_skeletonName = "ball";
            return s;
        };
        pickup->m_skeletonRed = preview("Red");
        pickup->m_skeletonBlue = preview("Blue");
        auto* frame = runtime.CreateObject("Frame", o)->AddComponent<engine::SkeletonAnimation>();
        frame->m_skeletonName = "try-frame";
        pickup->m_background = frame;
        // The cast also lets through numbers that have no entry in the configuration, which the
        // fallback test depends on.
        pickup->m_skin = static_cast<ObjectAdsSkin::Type>(skin);
        pickup->m_ads = needsVideo;
        o->SetActive(true);
        return pickup;
    }
    // The sparkle is an inactive template on the ball that the pickup clones. Its offset of one
    // unit upwards lets a test tell a clone placed at the sparkle from one placed at the ball.
    Player* BallWithSparkle() {
        Player* ball = Ball();
        engine::Object* sparkle = runtime.CreateObject("Try Sparkle", &ball->GetObject());
        sparkle->SetActive(false);
        sparkle->GetTransform().SetLocalPosition({0, 1});
        ball->m_effectTrySkin = sparkle;
        return ball;
    }
};

TEST_F(TrySkinTest, DressesPreviewsAndFrameWithUnknownIdsFallingBackToTheFirstEntry) {
    for (auto [skin, red, form] : {std::tuple{3, "red-frog", "Free-form"}, std::tuple{30, "red-classic", "Try-form"}}) {
        // The expected form also decides the input: Try-form belongs to a pickup that asks for a
        // video, Free-form to one that does not.
        ObjectAdsSkin* pickup = Pickup(skin, std::string(form) == "Try-form");
        Frames(1);
        EXPECT_EQ(pickup->m_skeletonRed->m_initialSkin, red);
        EXPECT_EQ(pickup->m_background->GetState().GetCurrentAnimationName(), form);
    }
}

TEST_F(TrySkinTest, FreePickupStartsTheTrialShowsTheSparkleAndTheTrialEndsAfterItsLevels) {
    StartAds(Video::None);
    ObjectAdsSkin* pickup = Pickup(3, false);
    engine::Handle<engine::Object> handle(&pickup->GetObject());
    Frames(1);
    Player* ball = BallWithSparkle();
    pickup->OnTriggerEnter2D(ColliderOf(ball));
    pickup->OnTriggerEnter2D(ColliderOf(ball));
    EXPECT_EQ(MainModel::trySkin, 3);
    EXPECT_EQ(MainModel::currentSkin.Get(), 3);
    EXPECT_EQ(MainModel::trySkinCount.Get(), 2);
    std::vector<engine::Object*> sparkles;
    // The pickup has no parent, so its clone is a root of the scene. The template stays a child of
    // the ball and is therefore not counted, and a second clone from the second touch would make
    // the size 2.
    for (auto& root : runtime.ActiveScene().Roots())
        if (root->GetName() == "Try Sparkle") sparkles.push_back(root.get());
    ASSERT_EQ(sparkles.size(), 1u) << "one clone, at the pickup's parent";
    EXPECT_TRUE(sparkles[0]->IsActiveSelf());
    EXPECT_EQ(sparkles[0]->GetTransform().GetPosition(), ball->m_effectTrySkin->GetTransform().GetPosition());
    engine::Handle<engine::Object> sparkle(sparkles[0]);
    Frames(1);
    EXPECT_FALSE(handle);
    Seconds(2.1f);
    EXPECT_FALSE(sparkle) << "the sparkle lives 2 s";
    // Each completed level spends one level of the trial; the skin comes back after the last.
    MainModel::trySkinCount = MainModel::trySkinCount - 1;
    EXPECT_EQ(MainModel::currentSkin.Get(), 3);
    // The assignment itself ends the trial. Going from 2 to 1 keeps skin 3; going from 1 to 0 sets
    // trySkin to -1 and currentSkin reads the player's own skin again.
    MainModel::trySkinCount = MainModel::trySkinCount - 1;
    EXPECT_EQ(MainModel::trySkin, -1);
    EXPECT_EQ(MainModel::currentSkin.Get(), MainModel::m_currentSkin);
}

TEST_F(TrySkinTest, VideoPickupStartsTheTrialOnlyWhenRewarded) {
    // Rewarded comes last, so the passes before it can expect a report count of 0.
    for (Video video : {Video::Unavailable, Video::Refused, Video::Rewarded}) {
        SCOPED_TRACE(static_cast<int>(video));
        // Static state outlives a pass, so the trial is cleared before the pickup is touched.
        MainModel::trySkin = -1;
        StartAds(video);
        ObjectAdsSkin* pickup = Pickup(3, true);
        engine::Handle<engine::Object> handle(&pickup->GetObject());
        Frames(1);
        pickup->OnTriggerEnter2D(ColliderOf(BallWithSparkle()));
        Frames(6);
        EXPECT_EQ(MainModel::trySkin, video == Video::Rewarded ? 3 : -1);
        EXPECT_EQ(static_cast<bool>(handle), video != Video::Rewarded);
        EXPECT_EQ(analytics("WATCH_AD_INGAME_TRY_SKIN"), video == Video::Rewarded ? 1 : 0);
        if (handle) runtime.Destroy(handle.Get());
        // StartAds creates a new manager in each pass, so the old one goes first, as does a pickup
        // still waiting for its video.
        runtime.Destroy(&ads->GetObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace velspan::testing
