#include <gtest/gtest.h>

#include "ObjectsFixture.hpp"
#include "objects/ObjectDoorKey.hpp"
#include "objects/ObjectKey.hpp"

namespace velspan::testing {
namespace {

class ObjectKeyTest : public ObjectsFixture {
protected:
    void SetUp() override {
        ObjectsFixture::SetUp();
        Floor();
    }
    ObjectKey* Key(const std::string& name, engine::Vector2 at) {
        return Place("key-red", at, Field("ObjectKey", "m_key", name))->GetComponent<ObjectKey>();
    }
    ObjectDoorKey* Door(const std::string& name, engine::Vector2 at) {
        return Place("key-door-red", at, Field("ObjectDoorKey", "m_key", name))->GetComponent<ObjectDoorKey>();
    }
    static bool Blocks(ObjectDoorKey* door) { return door->m_topCollider->IsEnabled() || door->m_botCollider->IsEnabled(); }
};

// A key is held by its name one second after a ball touches it, waits out of sight, and flies
// into the door of that name when a ball holding it stands there: 1 s to ask for it, 0.5 s of
// flight, then the leaves open in 0.5 s. A door of another name stays shut.
TEST_F(ObjectKeyTest, HeldByNameThenFliesIntoItsOwnDoor) {
    ObjectKey* key = Key("gate-a", {0, 0.75f});
    ObjectDoorKey* door = Door("gate-a", {10, 1.15f});
    ObjectDoorKey* other = Door("gate-b", {20, 1.15f});
    Player* ball = Ball(PlayerType::Red, {0, 0.6f});
    Steps(2);
    ASSERT_TRUE(key->IsPicked());
    EXPECT_TRUE(MainModel::keys.empty());
    Steps(50);
    EXPECT_EQ(MainModel::keys, std::vector<std::string>{"gate-a"});
    EXPECT_FALSE(key->GetObject().IsActiveSelf());  // held, waiting for its door

    MoveTo(ball, {8.6f, 0.6f});  // against the closed leaves, inside the door's trigger
    Steps(2);
    ASSERT_TRUE(door->IsUnlocking());
    Steps(47);
    EXPECT_FALSE(key->IsSpent());
    Steps(4);
    EXPECT_TRUE(key->IsSpent());
    EXPECT_TRUE(MainModel::keys.empty());
    EXPECT_TRUE(key->GetObject().IsActiveSelf());  // in flight from the HUD
    EXPECT_FALSE(door->IsOpening());
    Steps(22);
    EXPECT_FALSE(door->IsOpening());
    Steps(4);
    EXPECT_TRUE(door->IsOpening());
    EXPECT_TRUE(Blocks(door));
    Steps(27);
    EXPECT_FALSE(Blocks(door));
    EXPECT_FALSE(door->GetObject().GetComponent<engine::BoxCollider2D>()->IsEnabled());
    EXPECT_FALSE(other->IsOpening());
    EXPECT_TRUE(Blocks(other));
}

TEST_F(ObjectKeyTest, DoorGuards) {
    struct Case {
        const char* name;
        std::function<void(ObjectsFixture&)> act;
        bool opens;
    } cases[] = {
        {"a ball without the key changes nothing", [](ObjectsFixture&) {}, false},
        {"its name on the channel opens it, whatever the state",
         [](ObjectsFixture&) { GameController::DoTrigger("gate", false); }, true},
        {"another name does not", [](ObjectsFixture&) { GameController::DoTrigger("Gate", true); }, false},
        {"a held name that is not this door's does not",
         [](ObjectsFixture&) { GameController::PickupKey("other"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainModel::keys.clear();
        ObjectDoorKey* door = Door("gate", {0, 1.15f});
        Player* ball = Ball(PlayerType::Blue, {-1.4f, 0.6f});
        Steps(2);
        c.act(*this);
        Steps(120);
        EXPECT_EQ(door->IsOpening(), c.opens);
        EXPECT_FALSE(door->IsUnlocking());
        Runtime().Destroy(&door->GetObject());
        Runtime().Destroy(&ball->GetObject());
        Steps(1);
    }
}

TEST_F(ObjectKeyTest, ABallAlreadyAtTheDoorStartsTheUnlockOnceItsKeyIsCounted) {
    ObjectDoorKey* door = Door("gate", {0, 1.15f});
    Key("gate", {-12, 0.75f});
    Player* ball = Ball(PlayerType::Red, {-1.4f, 0.6f});
    Player* other = Ball(PlayerType::Blue, {-12, 0.6f});  // takes the key far away
    Steps(30);
    EXPECT_FALSE(door->IsUnlocking());
    Steps(25);
    EXPECT_TRUE(door->IsUnlocking());
    (void)ball;
    (void)other;
}

}  // namespace
}  // namespace velspan::testing
