#pragma once
#include <string>
#include <utility>
#include <vector>

#include "app/GameStatics.hpp"
#include "ball/CharacterController2D.hpp"
#include "ball/Player.hpp"
#include "ball/PlayerChild.hpp"
#include "core/AudioHelper.hpp"
#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/audio/AudioComponents.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Wav.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "core/MainModel.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "play/ChestIngamePopup.hpp"
#include "play/GameController.hpp"
#include "play/GamePlayScene.hpp"
#include "services/ServicesFixture.hpp"

namespace velspan::testing {

// A level's surroundings for the switches, mechanisms and pickups: the model, a runtime stepped by 1/60 s frames, the
// device services (started by the test that needs ads), and every trigger event in a log as
// "key:1" or "key:0".
class LevelObjectFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        skeletons.LoadFolder(std::string(VELSPAN_SOURCE_DIR) + "/assets/skeletons");
        ResetGameStatics();  // every hub as at start-up, the video grants in place
        MainModel::LoadUserInfo();
        GameController::triggerEvent.Add(this, 0, [this](const std::string& key, bool state) {
            triggers.push_back(key + (state ? ":1" : ":0"));
        });
    }
    void TearDown() override {
        ResetGameStatics();
        SoundManager::ResetApi();
        ServicesFixture::TearDown();
    }

    // The sound service with the level objects' clips, on a silent audio system.
    void StartSound() {
        SoundManager::ResetApi();
        const std::vector<std::string> clips = {
            GameConstant::AUDIO_OBJECT_DOOR_SWITCH, GameConstant::AUDIO_OBJECT_ELEVATOR, GameConstant::AUDIO_OBJECT_SWITCH,
            GameConstant::AUDIO_OBJECT_SWITCH_PRESS, GameConstant::AUDIO_EAT_COIN,      GameConstant::AUDIO_EAT_ITEM,
            GameConstant::AUDIO_MAGNET};
        for (const std::string& clip : clips)
            audio.AddClip(clip, engine::Wav::EncodeMono16(std::vector<std::int16_t>(2205, 800), 22050));
        engine::ComponentRegistry& registry = runtime.Registry();
        engine::RegisterAudioComponents(registry);
        registry.Add<SoundManager>("SoundManager");
        registry.Add<AudioHelper>("AudioHelper");
        nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
          {"id": 1, "name": "SoundManager", "components": [{"type": "SoundManager", "fields": {"m_audioTemplate": {"ref": 2}}}],
           "children": [{"id": 2, "name": "AudioTemplate", "active": false, "components": [
             {"type": "AudioSource", "fields": {"m_spatialBlend": 1.0, "m_maxDistance": 20}},
             {"type": "AudioHelper", "fields": {"m_source": {"ref": 2}}}]}]}]})");
        scene["objects"][0]["components"][0]["fields"]["m_clips"] = clips;
        std::vector<std::string> errors;
        auto file = engine::SceneFile::FromJson(scene, "Sound.json", errors);
        ASSERT_TRUE(file && file->BuildInto(runtime.ActiveScene(), nullptr, runtime.SceneContext())) << ::testing::PrintToString(errors);
    }

    // A ball as level objects see it: tagged "Player", a Player with its controller, whose movement
    // collider sits on the ball's own object with a PlayerChild pointing back.
    Player* Ball(PlayerType type = PlayerType::Red, engine::Vector2 at = {0, 0}) {
        engine::Object* o = runtime.CreateObject(type == PlayerType::Red ? "Red Ball" : "Blue Ball");
        o->SetTag(GameConstant::TAG_PLAYER);
        o->SetLayer(engine::PhysicsLayers::PLAYER);
        o->GetTransform().SetPosition(at);
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        auto* collider = o->AddComponent<engine::CircleCollider2D>();
        collider->SetRadius(0.5f);
        auto* controller = o->AddComponent<CharacterController2D>();
        controller->m_collider = collider;
        controller->m_rigidbody2D = body;
        auto* player = o->AddComponent<Player>();
        player->playerType = type;
        player->m_controller = controller;
        o->AddComponent<PlayerChild>()->player = player;
        return player;
    }
    static engine::Collider2D& ColliderOf(Player* ball) { return *ball->GetCollider(); }

    // A collider on an object of its own with the given tag (a box, a monster, a magnet field).
    engine::Collider2D& Tagged(const std::string& tag, const std::string& name = "Thing") {
        engine::Object* o = runtime.CreateObject(name);
        o->SetTag(tag);
        auto* c = o->AddComponent<engine::BoxCollider2D>();
        c->SetTrigger(true);
        return *c;
    }

    template <class C>
    C* Make(const std::string& name, engine::Object* parent = nullptr) {
        return runtime.CreateObject(name, parent)->AddComponent<C>();
    }

    // The gameplay scene's controller as the level objects reach it, asleep (it would start a
    // level run), with its fly-in icons and the chest popup as children.
    GamePlayScene* Scene() {
        engine::Object* o = runtime.CreateObject("GamePlayScene");
        o->SetActive(false);
        auto* scene = o->AddComponent<GamePlayScene>();
        auto icon = [&](const char* name) {
            engine::Object* i = runtime.CreateObject(name, o);
            i->SetActive(false);
            return i;
        };
        scene->m_keyTreasureEff = icon("Treasure Key Icon");
        scene->m_heartAdsEff = icon("Heart Icon");
        engine::Object* popup = icon("Chest Popup");
        popup->AddComponent<ChestIngamePopup>();
        scene->m_chestIngamePopup = popup;
        return scene;
    }
    static ChestIngamePopup* PopupOf(GamePlayScene* scene) {
        return scene->m_chestIngamePopup->GetComponent<ChestIngamePopup>();
    }

    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    std::vector<std::string> triggers;
    engine::SkeletonDataLibrary skeletons;
    engine::SkeletonDataLibrary::Binder bindSkeletons{skeletons};
    engine::AudioSystem audio{true};
    engine::AudioSource::Binder binder{audio, runtime};
};

}  // namespace velspan::testing
