/*
 * Gives object tests the pieces they share: a way to create objects, a floor, a playable ball
 * without art, and a log of the trigger channel. The base fixture supplies the runtime, the frame
 * steps and the box helper. Construction resets the shared health and starts the recording, and
 * destruction ends it. Pieces that need their fields at wake time are created inactive, filled in
 * and then switched on.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ball/CharacterController2D.hpp"
#include "ball/Player.hpp"
#include "ball/PlayerChild.hpp"
#include "core/GameConstant.hpp"
#include "core/MainModel.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/physics/PhysicsFixture.hpp"
#include "play/GameController.hpp"

// The physics fixture with tiny level pieces, a bare ball and a recorder of the trigger channel.
struct ObjectPhysicsFixture : PhysicsFixture {
    std::vector<std::pair<std::string, bool>> triggers;

    // Health and the trigger event are static, so they carry over from one fixture to the next
    // unless health is reset here.
    ObjectPhysicsFixture() {
        velspan::MainModel::health = 100;
        velspan::GameController::triggerEvent.Add(this, 1, [this](const std::string& key, bool state) {
            triggers.emplace_back(key, state);
        });
    }
    // Takes off the handler under the same owner and number it was added with; left behind, it
    // would write into a destroyed vector.
    ~ObjectPhysicsFixture() { velspan::GameController::triggerEvent.Remove(this, 1); }

    // There are 50 steps to a second. The added half rounds to the nearest step, so a product that
    // falls just under 30 for 0.6 s is not cut to 29.
    void Seconds(double s) { Steps(static_cast<int>(s * 50 + 0.5)); }

    // An inactive object: fill it, then SetActive(true), so Awake sees the fields.
    engine::Object* Make(const std::string& name, engine::Vector2 pos, int layer = engine::PhysicsLayers::DEFAULT,
                         engine::Object* parent = nullptr, bool active = true) {
        engine::Object* o = runtime.CreateObject(name, parent);
        // Objects start active, so this comes before the caller adds a component; otherwise that
        // component would wake with default fields.
        if (!active) o->SetActive(false);
        o->SetLayer(layer);
        o->GetTransform().SetPosition(pos);
        return o;
    }
    // A static floor whose top lies at y = top.
    engine::Object* Floor(float top = 0, float width = 60, float x = 0) {
        engine::Object* floor = Make("floor", {x, top - 0.5f}, engine::PhysicsLayers::GROUND);
        floor->SetTag(velspan::GameConstant::TAG_GROUND);
        Box(floor, {width, 1});
        return floor;
    }

    // A bare ball: tagged "Player", a dynamic body, its movement collider (radius 0.5), the
    // controller and a PlayerChild, without art.
    velspan::Player* Ball(engine::Vector2 pos, velspan::PlayerType type = velspan::PlayerType::Red) {
        engine::Object* ball = Make(type == velspan::PlayerType::Red ? "red" : "blue", pos,
                                    engine::PhysicsLayers::PLAYER, nullptr, false);
        ball->SetTag(velspan::GameConstant::TAG_PLAYER);
        auto* body = ball->AddComponent<engine::Rigidbody2D>();
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        auto* circle = ball->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(0.5f);
        auto* controller = ball->AddComponent<velspan::CharacterController2D>();
        controller->m_collider = circle;
        controller->m_rigidbody2D = body;
        // The colour is kept by both the controller and the player, and the two must agree.
        controller->m_playerType = type;
        // Only GROUND counts as footing for this ball, which is the layer the floor above is on.
        controller->m_groundLayer = engine::LayerMask::Of(engine::PhysicsLayers::GROUND);
        auto* player = ball->AddComponent<velspan::Player>();
        player->playerType = type;
        player->m_controller = controller;
        ball->AddComponent<velspan::PlayerChild>()->player = player;
        // Everything is wired by now, so the components wake with their references set.
        ball->SetActive(true);
        return player;
    }
    engine::Rigidbody2D* BodyOf(velspan::Player* p) { return p->GetObject().GetComponent<engine::Rigidbody2D>(); }
    engine::Vector2 PosOf(velspan::Player* p) {
        auto v = p->GetObject().GetTransform().GetPosition();
        return {v.x, v.y};
    }
};
