#pragma once
#include <functional>
#include <string>
#include <vector>

#include "../ball/BallFixture.hpp"

namespace velspan::testing {

// The ball world plus the shipped prepared pieces of the level objects (assets/templates).
class ObjectsFixture : public BallFixture {
protected:
    // Builds the template at pos; edit may change its document first (a field, a key name).
    engine::Object* Place(const std::string& name, engine::Vector2 pos,
                          const std::function<void(nlohmann::json&)>& edit = {}) {
        nlohmann::json doc = nlohmann::json::parse(ReadSource("assets/templates/" + name + ".json"));
        doc["objects"][0]["transform"]["position"] = {pos.x, pos.y};
        if (edit) edit(doc["objects"][0]);
        std::vector<std::string> errors;
        auto file = engine::SceneFile::FromJson(doc, name, errors);
        EXPECT_TRUE(file.has_value());
        std::vector<engine::Object*> built;
        EXPECT_TRUE(file->BuildInto(Runtime().ActiveScene(), nullptr, Runtime().SceneContext(), &built));
        for (auto& e : errors) ADD_FAILURE() << e;
        return built.empty() ? nullptr : built.front();
    }

    // Sets one field of the top object's component of that type.
    static std::function<void(nlohmann::json&)> Field(const std::string& type, const std::string& field, nlohmann::json value) {
        return [=](nlohmann::json& top) {
            for (auto& c : top["components"])
                if (c["type"] == type) c["fields"][field] = value;
        };
    }

    static void MoveTo(Player* ball, engine::Vector2 to) {
        ball->GetTransform().SetPosition({to.x, to.y, 0});
        Body(ball).SetVelocity({0, 0});
    }
};

}  // namespace velspan::testing
