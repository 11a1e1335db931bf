/*
 * Gives the ball tests a small running world in which they can place blocks and the shipped ball,
 * step time by hand and look at the result. SetUp loads the catalogues and skeletons and then
 * creates the runtime, Block and Ball fill its active scene, and Steps moves it on. TearDown takes
 * everything apart in the opposite order. The event buses are static and outlive each runtime, so
 * they are reset at both ends.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../core/ModelFixture.hpp"
#include "app/ComponentRegistration.hpp"
#include "ball/CharacterController2D.hpp"
#include "ball/InputController.hpp"
#include "ball/Player.hpp"
#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "play/GameController.hpp"

namespace velspan::testing {

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up later,
// for instance as a JSON parse failure in Ball.
inline std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(VELSPAN_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A flat world for the shipped ball template: a runtime stepped one fixed step (0.02 s) a frame,
// every game component registered, the ball skeletons bound, a loaded new player, and a floor
// tagged "ground" whose top lies at y = 0.
class BallFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        MainModel::LoadConfig(ReadSource("assets/catalogues/store.json"), ReadSource("assets/catalogues/skins.json"));
        GameController::ResetEvents();
        MainController::ResetEvents();
        m_skeletons.LoadFolder(std::string(VELSPAN_SOURCE_DIR) + "/assets/skeletons");
        // The skeletons are bound before any ball is built and unbound only after the runtime is
        // gone, so no living object outlasts the data it draws on.
        m_bindSkeletons = std::make_unique<engine::SkeletonDataLibrary::Binder>(m_skeletons);
        m_runtime = std::make_unique<engine::Runtime>();
        m_scope = std::make_unique<engine::RuntimeScope>(*m_runtime);
        RegisterAllComponents(m_runtime->Registry());
    }
    void TearDown() override {
        // The scope refers to the runtime, so it has to go first.
        m_scope.reset();
        m_runtime.reset();
        m_bindSkeletons.reset();
        GameController::ResetEvents();
        MainController::ResetEvents();
        ModelFixture::TearDown();
    }

    engine::Runtime& Runtime() { return *m_runtime; }
    engine::PhysicsWorld2D& World() { return m_runtime->ActiveScene().GetService<engine::PhysicsWorld2D>(); }
    // Sixty steps are 1.2 s of game time. Nothing moves between calls, so a test can set state and
    // read it back without the world changing underneath.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) m_runtime->Frame(0.02);
    }

    // A static block (on the Ground layer unless told) with this tag.
    engine::Object* Block(const std::string& tag, engine::Vector2 centre, engine::Vector2 size,
                          int layer = engine::PhysicsLayers::GROUND) {
        engine::Object* o = m_runtime->CreateObject(tag + " block");
        o->SetTag(tag);
        o->SetLayer(layer);
        o->GetTransform().SetPosition({centre.x, centre.y, 0});
        o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return o;
    }
    // The centre lies at -0.5 and the height is 1, which puts the top at -0.5 + 0.5 = 0. The floor
    // reaches from x = -100 to x = 100.
    engine::Object* Floor(const std::string& tag = GameConstant::TAG_GROUND) { return Block(tag, {0, -0.5f}, {200, 1}); }

    // The shipped ball template, built at pos (its centre).
    Player* Ball(PlayerType type, engine::Vector2 pos) {
        // Colour and position are written into the JSON before the build, so the components have
        // them from the start and the template file itself stays untouched. Only the first object
        // in the template is changed.
        nlohmann::json doc = nlohmann::json::parse(ReadSource("assets/templates/ball.json"));
        for (auto& c : doc["objects"][0]["components"])
            if (c["type"] == "Player") c["fields"]["playerType"] = static_cast<int>(type);
        doc["objects"][0]["transform"]["position"] = {pos.x, pos.y};
        std::vector<std::string> errors;
        auto file = engine::SceneFile::FromJson(doc, "ball", errors);
        EXPECT_TRUE(file.has_value());
        std::vector<engine::Object*> built;
        EXPECT_TRUE(file->BuildInto(m_runtime->ActiveScene(), nullptr, m_runtime->SceneContext(), &built));
        // Build messages count as test failures but do not stop the test. The result is null if
        // nothing was built.
        for (auto& e : errors) ADD_FAILURE() << e;
        return built.empty() ? nullptr : built.front()->GetComponent<Player>();
    }

    static engine::Rigidbody2D& Body(Player* p) { return *p->controller()->Rigidbody(); }

private:
    engine::SkeletonDataLibrary m_skeletons;
    std::unique_ptr<engine::SkeletonDataLibrary::Binder> m_bindSkeletons;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<engine::RuntimeScope> m_scope;
};

}  // namespace velspan::testing
