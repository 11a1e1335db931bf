/*
 * Drives the gameplay HUD and the flying item icon without a scene file. The fixture builds the
 * HUD's object tree in code and hands the parts to GamePlayScene. Tests then call GameController
 * or the HUD directly, step frames of 0.02 s where an effect needs time, and read back visibility,
 * text and sprites. The HUD begins its level run on its first frame, so a test that cares about
 * that run steps once before doing anything else.
 */
#include <gtest/gtest.h>

#include "../ball/BallFixture.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "play/GamePlayScene.hpp"
#include "play/ItemIngameEff.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velspan::testing {
namespace {

// The HUD controller with the parts these tests look at, made in code.
class GamePlaySceneTest : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        // Set before the HUD goes active, because GamePlayScene starts no level while this flag is
        // false.
        MainModel::configLoaded = true;
        engine::Object* hud = Runtime().CreateObject("HUD");
        // The HUD stays inactive while its fields are filled in, so the controller becomes active
        // only once its parts are in place.
        hud->SetActive(false);
        m_hud = hud->AddComponent<GamePlayScene>();
        m_hud->m_keyTarget = Runtime().CreateObject("Key Icon", hud);
        m_hud->m_textKey = Runtime().CreateObject("Key Count", hud)->AddComponent<engine::Label>();
        auto* effect = Runtime().CreateObject("Key Effect", hud)->AddComponent<engine::SkeletonGraphic>();
        effect->m_skeletonName = "effect-hud-key";
        m_hud->m_effectKey = effect;
        m_hud->m_textLevel = Runtime().CreateObject("Level", hud)->AddComponent<engine::Label>();
        engine::Object* treasure = Runtime().CreateObject("Treasure Keys", hud);
        // The names "keys" and "effect" matter: the slot test finds these children by name under
        // the treasure object.
        engine::Object* keys = Runtime().CreateObject("keys", treasure);
        for (int i = 0; i < 4; ++i) Runtime().CreateObject("Slot", keys)->AddComponent<engine::Image>();
        auto* glint = Runtime().CreateObject("effect", treasure)->AddComponent<engine::SkeletonGraphic>();
        glint->m_skeletonName = "effect-treasure-key";
        glint->GetObject().SetActive(false);
        m_hud->m_objectTreasureKeys = treasure;
        engine::UiSprite filled, empty;
        filled.color = engine::Color::FromHex("#FFD84D");
        empty.color = engine::Color::FromHex("#00000055");
        // Index 0 is the filled look and index 1 the empty one. The two colours differ so that
        // comparing sprites can tell a filled slot from an empty one.
        m_hud->m_spriteKeys = {filled, empty};
        hud->SetActive(true);
    }
    bool KeyIcon() const { return m_hud->m_keyTarget->IsActiveSelf(); }
    bool KeyText() const { return m_hud->m_textKey->GetObject().IsActiveSelf(); }
    bool Effect() const { return m_hud->m_effectKey->GetObject().IsActiveSelf(); }
    std::string Count() const { return m_hud->m_textKey->GetText(); }

    GamePlayScene* m_hud = nullptr;
};

// Door keys: a pickup plays the effect and the icon follows when it ends; a second key shows the
// count; spending one hides the count at once and keeps the icon.
TEST_F(GamePlaySceneTest, DoorKeyIconFollowsTheHeldKeys) {
    Steps(1);  // its first frame starts the level run
    m_hud->InitUI(0);
    EXPECT_FALSE(KeyIcon());
    GameController::PickupKey("a");
    EXPECT_TRUE(Effect());
    EXPECT_FALSE(KeyIcon());
    // 40 frames of 0.02 s make 0.8 s, enough to pass the end of the effect.
    Steps(40);  // the 0.6 s effect ends
    EXPECT_FALSE(Effect());
    EXPECT_TRUE(KeyIcon());
    EXPECT_FALSE(KeyText());
    GameController::PickupKey("b");
    Steps(40);
    EXPECT_TRUE(KeyText());
    EXPECT_EQ(Count(), "X2");
    // No frames are stepped after a removal: the icon and the count must be right as soon as
    // RemoveKey returns. With one key left the icon stays and the count goes, as after the first
    // pickup.
    GameController::RemoveKey("a");
    EXPECT_TRUE(KeyIcon());
    EXPECT_FALSE(KeyText());
    GameController::RemoveKey("b");
    EXPECT_FALSE(KeyIcon());
}

TEST_F(GamePlaySceneTest, TreasureSlotsFillUpToTheCountAndTheGlintMarksTheLast) {
    engine::Object* keys = m_hud->m_objectTreasureKeys->FindChild("keys");
    engine::Object* glint = m_hud->m_objectTreasureKeys->FindChild("effect");
    struct Case {
        int value;
        std::vector<bool> filled;
        // Whether the glint must be showing. With 0 keys there is no last filled slot to mark, so
        // it stays hidden.
        bool glint;
    } cases[] = {{0, {false, false, false, false}, false}, {2, {true, true, false, false}, true}, {6, {true, true, true, true}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Hidden again before each case. Otherwise the glint left on by the value 2 would let the
        // value 6 pass even if the call had not shown it.
        glint->SetActive(false);
        m_hud->OnUpdateTreasureKey(c.value);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(keys->GetChild(i)->GetComponent<engine::Image>()->GetSprite() == m_hud->m_spriteKeys[0], c.filled[i]) << i;
        EXPECT_EQ(glint->IsActiveSelf(), c.glint);
        if (c.glint) {
            // A value above the slot count is capped: 6 gives min(6, 4) - 1 = 3, the fourth slot,
            // and 2 gives slot index 1. The value 0 would give -1, which the check on c.glint
            // keeps out.
            engine::Object* last = keys->GetChild(std::min(c.value, 4) - 1);
            EXPECT_NEAR(glint->GetTransform().GetPosition().x, last->GetTransform().GetPosition().x, 1e-4);
        }
    }
}

TEST_F(GamePlaySceneTest, LevelLabel) {
    EXPECT_EQ(GamePlayScene::LevelLabel(-1), "TUTORIAL");
    EXPECT_EQ(GamePlayScene::LevelLabel(0), "TUTORIAL");
    EXPECT_EQ(GamePlayScene::LevelLabel(1), "LEVEL 1");
    EXPECT_EQ(GamePlayScene::LevelLabel(7), "LEVEL 7");
    // The label shows one more than the stored index, so 6 reads LEVEL 7. The 3 passed to InitUI
    // has no part in it.
    MainModel::SaveMapLevel(6);
    m_hud->InitUI(3);
    EXPECT_EQ(m_hud->m_textLevel->GetText(), "LEVEL 7");
}

// Without the configuration the scene asks for the start-up scene and this run touches nothing:
// no level starts, so no empty model is saved over the player's data.
TEST_F(GamePlaySceneTest, WithoutTheConfigurationNothingStarts) {
    // This must come before the listener is added, or the first HUD's own loadMap would be counted
    // against the second one.
    Steps(1);  // the configured HUD has started its run
    MainModel::configLoaded = false;
    int loads = 0;
    engine::Subscriptions listen;
    listen.Add(GameController::loadMapEvent, this, 1, [&loads] { ++loads; });
    engine::Object* other = Runtime().CreateObject("HUD 2");
    // None of this HUD's parts are set, so the frames below also run the scene with its fields
    // left at their defaults.
    other->AddComponent<GamePlayScene>();
    Steps(3);
    EXPECT_EQ(loads, 0);
}

TEST_F(GamePlaySceneTest, AnItemIconPopsFliesAndHidesThenSaysSo) {
    int finished = 0;
    engine::Subscriptions listen;
    listen.Add(ItemIngameEff::finishMoveItemIngameEvent, this, 1, [&finished] { ++finished; });
    engine::Object* icon = Runtime().CreateObject("Item");
    auto* rect = icon->AddComponent<engine::RectTransform>();
    auto* item = icon->AddComponent<ItemIngameEff>();
    item->m_image = icon->AddComponent<engine::Image>();
    item->m_sprites.resize(2);
    // Only sprite 1 gets this colour, so the check after Move shows that its first argument picks
    // the sprite by index.
    item->m_sprites[1].color = engine::Color::FromHex("#FF0000");
    item->Move(1, {40, -20});
    EXPECT_EQ(item->m_image->GetSprite(), item->m_sprites[1]);
    // Frames add up from Move: 52 make 1.04 s, where the icon stands at scale 1.1. After 152
    // frames, 3.04 s, it must not have finished, and after 204, 4.08 s, it must have raised its
    // event once, hidden itself and reached x = 40.
    Steps(52);
    EXPECT_NEAR(icon->GetTransform().GetLocalScale().x, 1.1f, 0.01f);
    Steps(100);
    EXPECT_EQ(finished, 0);
    Steps(52);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(icon->IsActiveSelf());
    EXPECT_NEAR(rect->GetAnchoredPosition().x, 40, 1e-3);
}

}  // namespace
}  // namespace velspan::testing
