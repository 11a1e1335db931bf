/*
 * Builds draw components from JSON scene text and checks that their fields arrive with the right
 * values. The fixture registers the component types with the runtime's registry, then Build wraps
 * object snippets in a scene envelope, parses it and returns detached objects that the test owns.
 * Parse and build problems go into one list of errors, which the good case expects to be empty and
 * the bad cases search for the field's name. The last test sends a built object through CloneTree
 * with the same registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Camera2D.hpp"
#include "engine/draw/DrawComponents.hpp"
#include "engine/draw/Light2D.hpp"
#include "engine/draw/LineRenderer.hpp"
#include "engine/draw/ParticleEmitter.hpp"
#include "engine/draw/SpriteMask.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/draw/WorldLabel.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/scene/SceneFixture.hpp"

namespace engine::test {
namespace {

struct DrawSceneFile : ::testing::Test {
    // Registration has to come before any Build, since the scene text names its components by type
    // string.
    DrawSceneFile() { RegisterDrawComponents(rt.runtime.Registry()); }

    // Takes one or more JSON objects separated by commas, without the surrounding array. A text
    // that fails to parse gives an empty vector with the reason in errors; otherwise the build
    // step adds its own problems to the same list.
    std::vector<std::unique_ptr<Object>> Build(const std::string& objects, std::vector<std::string>& errors) {
        auto file = SceneFile::Parse(R"({"objects": [)" + objects + "]}", "draw-test.json", errors);
        if (!file) return {};
        return file->BuildDetached(rt.runtime.SceneContext(), errors);
    }

    RuntimeFixture rt;
};

TEST_F(DrawSceneFile, BuildsEveryDrawComponentFromItsFields) {
    std::vector<std::string> errors;
    // Several spellings of a value are mixed on purpose. Colours come as hex, as a name and as a
    // number array; the shape comes by name, while other enums come as numbers, such as m_drawMode
    // 2 for Tiled and m_gradient 1 for Vertical.
    auto built = Build(R"(
      {"id": 1, "name": "Camera", "components": [{"type": "Camera2D", "fields": {"m_orthographicSize": 4.21875, "m_backgroundColor": "#102030"}}]},
      {"id": 2, "name": "Door", "components": [
        {"type": "SpriteRenderer", "fields": {"m_shape": "roundedBox", "m_size": [1.2, 2], "m_color": [1, 0.5, 0, 0.8],
          "m_gradient": 1, "m_gradientColor": "orange", "m_outlineWidth": 0.05, "m_pivot": [0.5, 1], "m_drawMode": 2,
          "m_maskInteraction": 1, "m_sortingLayer": 2, "m_sortingOrder": -3}},
        {"type": "SpriteMask", "fields": {"m_shape": "circle", "m_size": [2, 2]}}]},
      {"id": 3, "name": "Beam", "components": [{"type": "LineRenderer", "fields": {"m_positions": [[0, 0], [1, 2, 0]], "m_startColor": "#FF0000", "m_endWidth": 0.3}}]},
      {"id": 4, "name": "Burst", "components": [{"type": "ParticleEmitter", "fields": {"m_count": 40, "m_loop": true, "m_gravity": [0, -2], "m_colorEnd": "#FFFFFF00"}}]},
      {"id": 5, "name": "Light", "components": [{"type": "Light2D", "fields": {"m_lightType": 1, "m_intensity": 0.4, "m_outerRadius": 5}}]},
      {"id": 6, "name": "Pop", "components": [{"type": "WorldLabel", "fields": {"m_text": "+5", "m_size": 0.4, "m_alignment": 0, "m_bold": false}}]}
    )", errors);
    // The message is evaluated only when the assertion fails, and then errors has a first entry to
    // show.
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Has to be an ASSERT: the lines below index built[0] to built[5].
    ASSERT_EQ(built.size(), 6u);

    const Camera2D* camera = built[0]->GetComponent<Camera2D>();
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 4.21875f);
    EXPECT_EQ(camera->GetBackgroundColor(), Color::FromHex("#102030"));

    const SpriteRenderer* sprite = built[1]->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->m_shape, SpriteShape::RoundedBox);
    EXPECT_EQ(sprite->GetSize(), Vector2(1.2f, 2));
    EXPECT_EQ(sprite->GetColor(), (Color{1, 0.5f, 0, 0.8f}));
    EXPECT_EQ(sprite->m_gradient, SpriteGradient::Vertical);
    EXPECT_EQ(sprite->m_gradientColor, *Color::FromName("orange"));
    EXPECT_EQ(sprite->m_pivot, Vector2(0.5f, 1));
    EXPECT_EQ(sprite->m_drawMode, SpriteDrawMode::Tiled);
    EXPECT_EQ(sprite->GetMaskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(sprite->GetSortingLayer(), 2);
    EXPECT_EQ(sprite->GetSortingOrder(), -3);
    EXPECT_EQ(built[1]->GetComponent<SpriteMask>()->m_shape, SpriteShape::Circle);

    const LineRenderer* line = built[2]->GetComponent<LineRenderer>();
    // The first point was written with two numbers and the second with three, and both count. The
    // assertion also guards the index on the next line.
    ASSERT_EQ(line->GetPositionCount(), 2);
    EXPECT_EQ(line->GetPositions()[1], Vector3(1, 2, 0));
    EXPECT_EQ(line->m_startColor, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(line->m_endWidth, 0.3f);

    const ParticleEmitter* burst = built[3]->GetComponent<ParticleEmitter>();
    EXPECT_EQ(burst->m_count, 40);
    EXPECT_TRUE(burst->m_loop);
    // Eight hex digits carry alpha, so the trailing 00 gives 0, while the six digits of
    // m_startColor above give alpha 1.
    EXPECT_EQ(burst->m_colorEnd, (Color{1, 1, 1, 0}));

    const Light2D* light = built[4]->GetComponent<Light2D>();
    EXPECT_EQ(light->GetLightType(), Light2DType::Global);
    EXPECT_FLOAT_EQ(light->GetOuterRadius(), 5);

    const WorldLabel* pop = built[5]->GetComponent<WorldLabel>();
    EXPECT_EQ(pop->GetText(), "+5");
    EXPECT_EQ(pop->m_alignment, HAlign::Left);
    EXPECT_FALSE(pop->m_bold);
}

TEST_F(DrawSceneFile, BadValuesAreErrorsNamingTheField) {
    // The expected text only has to occur somewhere in the first error, so the rest of the wording
    // may change without breaking the test.
    struct Case {
        const char* fields;
        const char* expected;
    };
    // Covers a malformed hex colour, an array with a non-number in it, a bare number as a colour,
    // an unknown shape name, a shape number out of range and a single number where a pair is
    // needed.
    for (const Case& c : {Case{R"({"m_color": "#GG0000"})", "SpriteRenderer.m_color"},
                          Case{R"({"m_color": [1, "x", 0]})", "SpriteRenderer.m_color"},
                          Case{R"({"m_color": 3})", "SpriteRenderer.m_color"},
                          Case{R"({"m_shape": "blob"})", "unknown shape \"blob\""},
                          Case{R"({"m_shape": 42})", "SpriteRenderer.m_shape"},
                          Case{R"({"m_size": 1})", "SpriteRenderer.m_size"}}) {
        std::vector<std::string> errors;
        // The tail closes the component, the components array and the object, in that order; Build
        // adds what closes the scene.
        auto built = Build(std::string(R"({"id": 1, "name": "S", "components": [{"type": "SpriteRenderer", "fields": )") +
                               c.fields + "}]}",
                           errors);
        // One bad field is enough to leave the result empty, so no half-filled sprite comes back.
        EXPECT_TRUE(built.empty()) << c.fields;
        // Stops the test before errors.front() could be called on an empty vector.
        ASSERT_FALSE(errors.empty()) << c.fields;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
}

TEST_F(DrawSceneFile, ClonesCopyTheLook) {
    std::vector<std::string> errors;
    auto built = Build(R"({"id": 1, "name": "Star", "components": [{"type": "SpriteRenderer", "fields": {"m_shape": "star", "m_sides": 6, "m_color": "yellow"}}]})",
                       errors);
    ASSERT_EQ(built.size(), 1u);
    // The clone is a separate tree with its own owner. Shape, side count and colour must come
    // across from the source component, not from a fresh one's defaults.
    auto clone = CloneTree(*built[0], rt.runtime.Registry());
    const SpriteRenderer* copy = clone->GetComponent<SpriteRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_shape, SpriteShape::Star);
    EXPECT_EQ(copy->m_sides, 6);
    EXPECT_EQ(copy->GetColor(), *Color::FromName("yellow"));
}

}  // namespace
}  // namespace engine::test
