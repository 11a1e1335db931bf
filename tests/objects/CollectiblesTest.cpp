/*
 * Checks the things a ball collects in a level: coins, the treasure key and the chest. Touches are
 * made by calling the trigger and collision methods directly, then time is run forward to see when
 * effects disappear, when the model counts and when the popup opens. Pickups are touched twice to
 * prove that they pay once. The chest stops the game through the global time scale, so its fixture
 * and its longer tests put that back to 1.
 */
#include <gtest/gtest.h>

#include "LevelObjectFixture.hpp"
#include "core/GameExtension.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include <cmath>
#include <optional>
#include "engine/time/Time.hpp"
#include "objects/ObjectCoin.hpp"
#include "objects/ObjectIngameChest.hpp"
#include "objects/ObjectKeySpecial.hpp"

namespace velspan::testing {
namespace {

class CollectiblesTest : public LevelObjectFixture {
protected:
    struct CoinParts {
        ObjectCoin* coin;
        engine::Object* burst;
        engine::WorldLabel* label;
        // Lets a test see that taking the coin hides renderers below it, not just its own.
        engine::SpriteRenderer* star;  // a part of the face drawn on a child
    };
    // A coin as its prepared piece has it: the burst (with its skeleton child) and the label hidden.
    CoinParts Coin(engine::Vector2 at = {0, 0}) {
        engine::Object* o = runtime.CreateObject("Coin");
        // Kept inactive until the burst and the label are linked, so activation finds the coin
        // complete.
        o->SetActive(false);
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::SpriteRenderer>();
        auto* star = runtime.CreateObject("Star", o)->AddComponent<engine::SpriteRenderer>();
        auto* coin = o->AddComponent<ObjectCoin>();
        engine::Object* burst = runtime.CreateObject("Burst", o);
        burst->SetActive(false);
        engine::Object* effect = runtime.CreateObject("Effect", burst);
        auto* skeleton = effect->AddComponent<engine::SkeletonAnimation>();
        skeleton->m_skeletonName = "effect-coin";
        skeleton->m_initialAnimation = "animation";
        auto* label = runtime.CreateObject("Label", o)->AddComponent<engine::WorldLabel>();
        // The coin is given the skeleton child, yet what it shows, detaches and destroys is that
        // child's parent, the burst.
        coin->m_effect = effect;
        coin->m_bonusCoinValueText = label;
        o->SetActive(true);
        return {coin, burst, label, star};
    }
};

TEST_F(CollectiblesTest, CoinAddsTheRatioInUnitsAndShowsFiveTimesIt) {
    for (int ratio : {1, 3}) {
        SCOPED_TRACE(ratio);
        GameController::coinRatio = ratio;
        MainModel::levelCoin = 0;
        CoinParts c = Coin();
        EXPECT_FALSE(c.label->GetObject().IsActiveSelf());
        Frames(1);
        Player* ball = Ball();
        c.coin->OnTriggerEnter2D(ColliderOf(ball));
        c.coin->OnTriggerEnter2D(ColliderOf(Ball(PlayerType::Blue)));  // taken once
        // Units and display differ: a ratio of 3 adds 3 to the level's coins and shows +15. The
        // second ball's touch must not make it 6.
        EXPECT_EQ(MainModel::levelCoin, ratio);
        EXPECT_EQ(c.label->GetText(), "+" + std::to_string(5 * ratio));
        EXPECT_TRUE(c.burst->IsActiveSelf());
        EXPECT_EQ(c.burst->GetParent(), nullptr) << "the burst leaves the coin";
        EXPECT_FALSE(c.coin->GetObject().GetComponent<engine::SpriteRenderer>()->IsEnabled());
        EXPECT_FALSE(c.star->IsEnabled()) << "the face's parts go with it while the label shows";
        // Handles are taken while both objects live, since the raw pointers cannot tell later
        // whether they were destroyed. The burst goes within the first second, the coin by 2.1 s.
        engine::Handle<engine::Object> coin(&c.coin->GetObject()), burst(c.burst);
        Seconds(1);
        EXPECT_FALSE(burst) << "destroyed when its animation ends";
        EXPECT_TRUE(coin);
        Seconds(1.1f);
        EXPECT_FALSE(coin) << "destroyed when its label has risen";
    }
}

TEST_F(CollectiblesTest, MagnetPullsTheCoinAndKeepsItsFirstTarget) {
    CoinParts c = Coin({10, 0});
    engine::Collider2D& magnet = Tagged(GameConstant::TAG_MAGNET, "Magnet");
    engine::Collider2D& second = Tagged(GameConstant::TAG_MAGNET, "Other Magnet");
    // Far off on the other side, so that a coin that changed its target would be dragged to the
    // left and miss the expected position clearly.
    second.GetObject().GetTransform().SetPosition({-50, 0});
    Frames(1);
    c.coin->OnTriggerEnter2D(magnet);
    c.coin->OnTriggerEnter2D(second);
    EXPECT_EQ(c.coin->Target(), &magnet.GetObject());
    Frames(10);
    // Each frame a tenth of what is left: 0.9^10 of the start distance remains.
    EXPECT_NEAR(c.coin->GetTransform().GetPosition().x, 10 * std::pow(0.9f, 10), 0.05f);
    magnet.GetObject().SetActive(false);  // the field leaves: the target stays
    EXPECT_EQ(c.coin->Target(), &magnet.GetObject());
    // Being pulled is not being taken: the coin counts when a ball touches it.
    EXPECT_EQ(MainModel::levelCoin, 0);
}

TEST_F(CollectiblesTest, TreasureKeyFliesToTheHudAndCountsOneSecondLater) {
    GamePlayScene* scene = Scene();
    engine::Object* o = runtime.CreateObject("Treasure Key");
    o->AddComponent<engine::SpriteRenderer>();
    auto* key = o->AddComponent<ObjectKeySpecial>();
    Frames(1);
    key->OnTriggerEnter2D(Tagged(GameConstant::TAG_MAGNET));  // not a ball
    EXPECT_FALSE(key->IsTaken());
    key->OnTriggerEnter2D(ColliderOf(Ball()));
    key->OnTriggerEnter2D(ColliderOf(Ball(PlayerType::Blue)));
    EXPECT_TRUE(scene->m_keyTreasureEff->IsActiveSelf()) << "the HUD flight";
    EXPECT_FALSE(o->GetComponent<engine::SpriteRenderer>()->IsEnabled());
    engine::Handle<engine::Object> handle(o);
    // Just short of the one-second flight the key must not count yet; 0.2 s later it counts once,
    // despite two touches, and its object is gone.
    Seconds(0.9f);
    EXPECT_EQ(MainModel::levelTreasureKeys, 0);
    Seconds(0.2f);
    EXPECT_EQ(MainModel::levelTreasureKeys, 1);
    EXPECT_FALSE(handle);
}

class ChestTest : public CollectiblesTest {
protected:
    void TearDown() override {
        // A test that stops early may leave the game paused. The scale is global, so it is reset
        // here before the rest of the teardown and the next test.
        engine::Time::SetTimeScale(1);
        CollectiblesTest::TearDown();
    }
    ObjectIngameChest* Chest(std::optional<ObjectIngameChest::ChestType> type, bool free) {
        engine::Object* o = runtime.CreateObject("Chest");
        o->SetActive(false);
        auto* chest = o->AddComponent<ObjectIngameChest>();
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        // Without gravity the chest hangs in place until its drop zone is entered.
        body->SetGravityScale(0);
        auto* art = runtime.CreateObject("Art", o)->AddComponent<engine::SkeletonAnimation>();
        art->m_skeletonName = "chest";
        // Created after the art, which makes it child 1, the index at which the drop test looks
        // for the blocking collider.
        runtime.CreateObject("Blocker", o)->AddComponent<engine::BoxCollider2D>();
        // Without a value the member is left alone, so the chest keeps its default type.
        if (type) chest->m_chestType = *type;
        chest->isFree = free;
        chest->m_skeleton = art;
        chest->m_rigidbody = body;
        o->SetActive(true);
        return chest;
    }
    static engine::Collision2D Touch(Player* ball) {
        engine::Collision2D c;
        // The other fields keep their defaults; the chest is told just who touched it.
        c.otherCollider = ball->GetCollider();
        return c;
    }
};

TEST_F(ChestTest, DropsOnceOpensOnceAndPausesTheGameWithItsPopup) {
    GamePlayScene* scene = Scene();
    ObjectIngameChest* chest = Chest(ObjectIngameChest::ChestType::sliver, false);
    auto* drop = runtime.CreateObject("Drop Zone")->AddComponent<ObjectIngameChild>();
    auto* zone = drop->GetObject().AddComponent<engine::BoxCollider2D>();
    drop->m_chest = chest;
    Frames(1);
    EXPECT_EQ(chest->m_skeleton->GetState().GetSkinName(), GameExtension::NEW_SKIN_NAME);
    EXPECT_EQ(chest->m_skeleton->GetState().GetCurrentAnimationName(), "idle");

    Player* ball = Ball();
    drop->OnTriggerEnter2D(Tagged("wall"));  // only a ball lets it fall
    EXPECT_EQ(chest->GetRG()->GetGravityScale(), 0);
    drop->OnTriggerEnter2D(ColliderOf(ball));
    EXPECT_EQ(chest->GetRG()->GetGravityScale(), 1);
    // The zone switches its own collider off, so the fall is triggered once.
    EXPECT_FALSE(zone->IsEnabled());

    chest->OnCollisionEnter2D(Touch(ball));
    EXPECT_TRUE(chest->isOpened);
    // The vertical axis stays free, so the opened chest can still fall but no longer be pushed
    // aside or turned.
    EXPECT_EQ(chest->GetRG()->GetConstraints(), engine::RigidbodyConstraints2D::FreezeXAndRotation);
    EXPECT_FALSE(chest->GetObject().GetChild(1)->GetComponent<engine::BoxCollider2D>()->IsEnabled());
    EXPECT_FALSE(scene->m_chestIngamePopup->IsActiveSelf()) << "the popup waits for the opening";
    chest->OnCollisionEnter2D(Touch(ball));  // a second touch only freezes it again
    Seconds(3);
    EXPECT_TRUE(scene->m_chestIngamePopup->IsActiveSelf());
    EXPECT_EQ(PopupOf(scene)->m_value, 3);
    EXPECT_EQ(PopupOf(scene)->m_type, "sliver");
    EXPECT_FALSE(PopupOf(scene)->isFree);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(chest->m_skeleton->GetState().GetCurrentAnimationName(), "open_loop");
    engine::Time::SetTimeScale(1);  // the popup closed
    scene->m_chestIngamePopup->SetActive(false);
    Seconds(3);
    EXPECT_FALSE(scene->m_chestIngamePopup->IsActiveSelf()) << "open_loop's passes open nothing more";
}

TEST_F(ChestTest, TypeValuesAndNamesWithAnUnsetTypeBeingBronze) {
    struct Case {
        std::optional<ObjectIngameChest::ChestType> type;
        int value;
        std::string name;
    };
    // An unset type and the raw value 0 both count as bronze with value 2. Gold gives 5 and
    // special -1; sliver, with 3, is covered by the drop test.
    for (const Case& c : {Case{std::nullopt, 2, "bronzen"}, Case{ObjectIngameChest::ChestType::gold, 5, "gold"},
                          Case{ObjectIngameChest::ChestType::special, -1, "special"},
                          Case{static_cast<ObjectIngameChest::ChestType>(0), 2, "bronzen"}}) {
        SCOPED_TRACE(c.name);
        GamePlayScene* scene = Scene();
        ObjectIngameChest* chest = Chest(c.type, true);
        Frames(1);
        // Called directly, so the values are checked without waiting for the opening animation.
        chest->ShowPopup();
        EXPECT_EQ(PopupOf(scene)->m_value, c.value);
        EXPECT_EQ(PopupOf(scene)->m_type, c.name);
        EXPECT_TRUE(PopupOf(scene)->isFree);
        // The popup has paused the game, and the next round builds its own scene and chest, so the
        // scale is restored and both objects are destroyed first.
        engine::Time::SetTimeScale(1);
        runtime.Destroy(&scene->GetObject());
        runtime.Destroy(&chest->GetObject());
        Frames(1);
    }
}

TEST_F(ChestTest, WithoutTheGameplaySceneTheGameIsNotStopped) {
    ObjectIngameChest* chest = Chest(ObjectIngameChest::ChestType::gold, false);
    Frames(1);
    chest->ShowPopup();
    // With no scene there is no popup whose closing would start the game again, so a pause here
    // would never end.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace velspan::testing
