/*
 * Loads small JSON scenes and checks the objects, references and error messages that come out.
 * Text is parsed first, entries that name a template are expanded next, and the result is then
 * built into the active scene or as detached objects. Templates are registered in the scene
 * context before expansion, since that is the step that looks them up. One component type carries
 * the field kinds under test, so values, object references and component references all take the
 * same route. Bad input can be refused at any of the three stages, and the tests pin both the
 * stage and the wording.
 */
#include <gtest/gtest.h>

#include "SceneFixture.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/scene/SceneFile.hpp"

using namespace engine;

namespace {
// The starting values matter: m_lives begins at 3, so a loader that zeroed fields absent from the
// JSON would be caught.
struct Mover : Component {
    float m_speed = 2.5f;
    int m_lives = 3;
    std::string m_label = "none";
    bool m_loop = false;
    Vector3 m_offset{};
    std::vector<int> m_steps;
    Handle<Object> m_target;
    Handle<Mover> m_partner;
    std::vector<Handle<Object>> m_waypoints;
    // These names are the keys used in the JSON under "fields" and "overrides", and error messages
    // repeat them. A key outside this list is refused as an unknown field. awakeCount is left out
    // on purpose of the tests: it counts real wake calls and is not scene data.
    static constexpr auto Fields() {
        return std::tuple{Field{"m_speed", &Mover::m_speed},         Field{"m_lives", &Mover::m_lives},
                          Field{"m_label", &Mover::m_label},         Field{"m_loop", &Mover::m_loop},
                          Field{"m_offset", &Mover::m_offset},       Field{"m_steps", &Mover::m_steps},
                          Field{"m_target", &Mover::m_target},       Field{"m_partner", &Mover::m_partner},
                          Field{"m_waypoints", &Mover::m_waypoints}};
    }
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
};

struct SceneFileFixture : RuntimeFixture {
    // The name given here is what "type" in the JSON has to match. Each fixture owns its runtime,
    // so each one registers the type again.
    SceneFileFixture() { runtime.Registry().Add<Mover>("Mover"); }
    // Nothing is read from disk. The file name is only a label, and the expected messages below
    // begin with it.
    std::optional<SceneFile> Parse(const char* text, std::vector<std::string>& errors) {
        return SceneFile::Parse(text, "level-test.json", errors);
    }
};

// Two top objects, ids 1 and 9, with id 2 as a child of 1. The references run forward (1 to 2, 2
// to 9), back to the object itself (waypoint 1) and out of the subtree (2 to 9), so they cannot
// all be resolved while reading from top to bottom.
const char* TREE = R"({"objects": [
  {"id": 1, "name": "Platform", "tag": "ground", "layer": 3, "transform": {"position": [1, 2], "rotation": 90, "scale": [2, 2]},
   "components": [{"type": "Mover", "fields": {"m_speed": 4, "m_label": "lift", "m_target": {"ref": 2},
                   "m_partner": {"ref": 2}, "m_waypoints": [{"ref": 1}, {"ref": 2}], "m_steps": [1, 2, 3]}}],
   "children": [
     {"id": 2, "name": "Rider", "active": false,
      "components": [{"type": "Mover", "enabled": false, "fields": {"m_offset": [1, 2, 3], "m_target": {"ref": 9}}}]}
   ]},
  {"id": 9, "name": "Outside"}
]})";
}  // namespace

TEST(SceneFileTest, BuildsTreeWithFieldsDefaultsAndReferences) {
    SceneFileFixture f;
    std::vector<std::string> errors;
    auto file = f.Parse(TREE, errors);
    ASSERT_TRUE(file);
    std::vector<Object*> built;
    ASSERT_TRUE(file->BuildInto(f.runtime.ActiveScene(), nullptr, f.runtime.SceneContext(), &built));
    // The list holds top objects only: three objects are built, but Rider is reached through its
    // parent. The assertion also guards the use of built[1] further down.
    ASSERT_EQ(built.size(), 2u);
    Object* platform = built[0];
    Object* rider = platform->FindChild("Rider");
    ASSERT_NE(rider, nullptr);
    auto* m = platform->GetComponent<Mover>();
    EXPECT_EQ(platform->GetTag(), "ground");
    EXPECT_EQ(platform->GetLayer(), 3);
    EXPECT_FLOAT_EQ(platform->GetTransform().GetLocalScale().x, 2);
    EXPECT_FLOAT_EQ(m->m_speed, 4);
    EXPECT_EQ(m->m_lives, 3);  // absent: keeps its default
    EXPECT_EQ(m->m_label, "lift");
    EXPECT_EQ(m->m_steps, (std::vector<int>{1, 2, 3}));
    // The same {"ref": 2} gives the object here and that object's Mover in m_partner: the handle
    // type of the field decides which one is looked up.
    EXPECT_EQ(m->m_target.Get(), rider);
    EXPECT_EQ(m->m_partner.Get(), rider->GetComponent<Mover>());
    ASSERT_EQ(m->m_waypoints.size(), 2u);
    EXPECT_EQ(m->m_waypoints[0].Get(), platform);
    EXPECT_EQ(m->awakeCount, 1);  // woke when adopted by the live scene
    EXPECT_FALSE(rider->IsActiveSelf());
    EXPECT_FALSE(rider->GetComponent<Mover>()->IsEnabled());
    // Rider is inactive and its Mover is disabled, so joining the live scene does not wake it. Its
    // reference to id 9 is filled in all the same.
    EXPECT_EQ(rider->GetComponent<Mover>()->awakeCount, 0);
    EXPECT_EQ(rider->GetComponent<Mover>()->m_target.Get(), built[1]);
}

TEST(SceneFileTest, RejectsBadFilesNamingFileObjectAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each message gives the file, the path of object names, then the component and field. A fault
    // in child B of A reads "A/B", and the bad second entry of m_steps reads "m_steps[1]", counted
    // from zero. The value 1.5 for an int field is an error and is not rounded.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "level-test.json: A: unknown component type Nope"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"m_speed": "fast"}}]}]})",
         "level-test.json: A: Mover.m_speed: expected a number"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Mover", "fields": {"m_target": {"ref": 7}}}]}]}]})",
         "level-test.json: A/B: Mover.m_target: dangling reference to id 7"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"m_speeed": 1}}]}]})",
         "level-test.json: A: Mover: unknown field m_speeed"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"m_lives": 1.5}}]}]})",
         "level-test.json: A: Mover.m_lives: expected an integer"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Mover", "fields": {"m_steps": [1, "x"]}}]}]})",
         "level-test.json: A: Mover.m_steps[1]: expected an integer"},
        {R"({"objects": {}})", "level-test.json: needs an \"objects\" list"},
        {R"({"objects": [)", "level-test.json: not valid JSON"},
    };
    // A fresh runtime for each case means that any root found afterwards can only come from that
    // case.
    for (const Case& c : cases) {
        SceneFileFixture f;
        std::vector<std::string> errors;
        auto file = f.Parse(c.text, errors);
        // Malformed text is refused by Parse, which fills the error list. Faults in objects,
        // components or fields may surface only in BuildInto, which is given no error list here,
        // so its message is read from the captured log.
        if (file) {
            Log::CaptureBegin();
            EXPECT_FALSE(file->BuildInto(f.runtime.ActiveScene(), nullptr, f.runtime.SceneContext())) << c.text;
            std::string log = Log::CaptureEnd();
            EXPECT_NE(log.find(c.expected), std::string::npos) << log;
            // In the dangling reference case both A and B are sound in themselves and only the
            // link between objects fails, yet neither may stay in the scene.
            EXPECT_TRUE(f.runtime.ActiveScene().Roots().empty()) << "a rejected file builds nothing";
        } else {
            ASSERT_FALSE(errors.empty());
            EXPECT_EQ(errors[0], c.expected);
        }
    }
}

// The template and the file both use ids 1 and 2, so a reference followed without regard to its
// own copy would land on the wrong object.
TEST(SceneFileTest, InstancesPlaceTemplatesWithOverridesAndFreshIds) {
    SceneFileFixture f;
    std::vector<std::string> errors;
    auto star = nlohmann::json::parse(R"({"objects": [{"id": 1, "name": "star", "tag": "star",
        "components": [{"type": "Mover", "fields": {"m_lives": 1, "m_target": {"ref": 2}}}],
        "children": [{"id": 2, "name": "glow"}]}]})");
    // Star A has an id of its own and Star B has none. Door takes id 2, the same number as the
    // template's inner "glow".
    auto file = f.Parse(R"({"objects": [
        {"instance": "star", "id": 1, "name": "Star A", "transform": {"position": [5, 0]}, "overrides": {"Mover": {"m_lives": 7}}},
        {"instance": "star", "name": "Star B"},
        {"id": 2, "name": "Door", "components": [{"type": "Mover", "fields": {"m_target": {"ref": 1}}}]}]})",
                        errors);
    ASSERT_TRUE(file);
    // The template has to be registered before ExpandInstances runs, and expansion has to come
    // before BuildInto.
    ASSERT_TRUE(f.runtime.SceneContext().Templates().Add("star", star));
    ASSERT_TRUE(file->ExpandInstances(f.runtime.SceneContext(), errors));
    std::vector<Object*> built;
    ASSERT_TRUE(file->BuildInto(f.runtime.ActiveScene(), nullptr, f.runtime.SceneContext(), &built));
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[0]->GetName(), "Star A");
    // The placement gives no tag, so the template's tag stands, while the name and position it
    // does give win.
    EXPECT_EQ(built[0]->GetTag(), "star");
    EXPECT_FLOAT_EQ(built[0]->GetTransform().GetLocalPosition().x, 5);
    // The override turns the template's 1 into 7 for this copy alone; Star B still reads 1 on the
    // next line.
    EXPECT_EQ(built[0]->GetComponent<Mover>()->m_lives, 7);
    EXPECT_EQ(built[1]->GetComponent<Mover>()->m_lives, 1);
    // Each copy's inner reference points into its own copy.
    EXPECT_EQ(built[0]->GetComponent<Mover>()->m_target.Get(), built[0]->FindChild("glow"));
    EXPECT_EQ(built[1]->GetComponent<Mover>()->m_target.Get(), built[1]->FindChild("glow"));
    // Door's ref 1 is read among the ids of the file, where 1 is Star A.
    EXPECT_EQ(built[2]->GetComponent<Mover>()->m_target.Get(), built[0]);

    std::vector<std::string> missing;
    // Parsing does not look templates up, so an unregistered name gets through here and is refused
    // by the expansion.
    auto bad = f.Parse(R"({"objects": [{"instance": "ghost"}]})", missing);
    EXPECT_FALSE(bad->ExpandInstances(f.runtime.SceneContext(), missing));
    EXPECT_NE(missing.back().find("ghost"), std::string::npos);
}

// A template whose root names itself (a component pointing at a collider on its own object):
// every placement, with or without an id of its own, still resolves that reference to the copy.
TEST(SceneFileTest, ATemplateRootsReferenceToItselfHoldsInEveryPlacement) {
    SceneFileFixture f;
    std::vector<std::string> errors;
    auto home = nlohmann::json::parse(R"({"objects": [{"id": 1, "name": "home",
        "components": [{"type": "Mover", "fields": {"m_target": {"ref": 1}}}]}]})");
    // Home B is placed as id 7 while the template's component still says ref 1, and that ref has
    // to reach the copy. Home A covers a placement without an id, and Sign checks that 7 can be
    // reached from outside the template.
    auto file = f.Parse(R"({"objects": [
        {"instance": "home", "name": "Home A"},
        {"instance": "home", "id": 7, "name": "Home B"},
        {"id": 8, "name": "Sign", "components": [{"type": "Mover", "fields": {"m_target": {"ref": 7}}}]}]})",
                        errors);
    ASSERT_TRUE(file);
    ASSERT_TRUE(f.runtime.SceneContext().Templates().Add("home", home));
    ASSERT_TRUE(file->ExpandInstances(f.runtime.SceneContext(), errors));
    std::vector<Object*> built;
    ASSERT_TRUE(file->BuildInto(f.runtime.ActiveScene(), nullptr, f.runtime.SceneContext(), &built)) << errors.size();
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[0]->GetComponent<Mover>()->m_target.Get(), built[0]);
    EXPECT_EQ(built[1]->GetComponent<Mover>()->m_target.Get(), built[1]);
    EXPECT_EQ(built[2]->GetComponent<Mover>()->m_target.Get(), built[1]);
}

TEST(SceneFileTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    SceneFileFixture f;
    std::vector<std::string> errors;
    auto file = f.Parse(TREE, errors);
    std::vector<Object*> built;
    ASSERT_TRUE(file->BuildInto(f.runtime.ActiveScene(), nullptr, f.runtime.SceneContext(), &built));
    Object* platform = built[0];
    Object* outside = built[1];
    // The position passed in replaces the original's x of 1, so the copy stands at 10.
    Object* copy = f.runtime.Instantiate(*platform, Vector3{10, 0, 0});
    ASSERT_NE(copy, platform);
    Object* riderCopy = copy->FindChild("Rider");
    auto* m = copy->GetComponent<Mover>();
    EXPECT_FLOAT_EQ(copy->GetTransform().GetPosition().x, 10);
    // A handle copied as it stands would still point at the first Rider. References to objects
    // inside the cloned tree have to move to their copies, for object handles, component handles
    // and lists of handles alike.
    EXPECT_EQ(m->m_target.Get(), riderCopy);
    EXPECT_EQ(m->m_partner.Get(), riderCopy->GetComponent<Mover>());
    EXPECT_EQ(m->m_waypoints[0].Get(), copy);
    EXPECT_EQ(riderCopy->GetComponent<Mover>()->m_target.Get(), outside);  // outside the tree: unchanged
    EXPECT_FALSE(riderCopy->IsActiveSelf());
    // The copy woke once itself. Had the original's count of 1 been copied along, this would read
    // 2.
    EXPECT_EQ(m->awakeCount, 1);
    EXPECT_FLOAT_EQ(m->m_speed, 4);
}

TEST(SceneFileTest, LayerNamesComeFromTheContext) {
    SceneFileFixture f;
    std::vector<std::string> errors;
    // The names in the file need not look like the constants: "Ball" gives PLAYER and "Zone" gives
    // TRIGGER. A plain number is taken as the layer itself.
    auto file = f.Parse(R"({"objects": [{"name": "Floor", "layer": "Ground"}, {"name": "Red", "layer": "Ball"},
        {"name": "Coin", "layer": "Zone"}, {"name": "Pool", "layer": "Target"}, {"name": "Numbered", "layer": 3}]})",
                        errors);
    ASSERT_TRUE(file);
    // Unlike the BuildInto calls above, this one returns the built objects and reports faults
    // through the error list.
    auto built = file->BuildDetached(f.runtime.SceneContext(), errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(built.size(), 5u);
    EXPECT_EQ(built[0]->GetLayer(), PhysicsLayers::GROUND);
    EXPECT_EQ(built[1]->GetLayer(), PhysicsLayers::PLAYER);
    EXPECT_EQ(built[2]->GetLayer(), PhysicsLayers::TRIGGER);
    EXPECT_EQ(built[3]->GetLayer(), PhysicsLayers::TARGET);
    EXPECT_EQ(built[4]->GetLayer(), 3);

    // A misspelt name says which names there are.
    auto misspelt = f.Parse(R"({"objects": [{"name": "Floor", "layer": "ground"}]})", errors);
    EXPECT_TRUE(misspelt->BuildDetached(f.runtime.SceneContext(), errors).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("level-test.json: Floor: unknown layer \"ground\" (the layers: Default, "),
              std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Ground"), std::string::npos) << errors[0];

    // Another context, other names: the file builds with whatever context it is given.
    SceneLoadContext own(f.runtime.Registry(),
                         [](std::string_view name) { return name == "deep" ? std::optional<int>(9) : std::nullopt; }, "");
    // Drops the message about the misspelt layer, so the count of one below covers this file only.
    errors.clear();
    auto other = f.Parse(R"({"objects": [{"name": "Sea", "layer": "deep"}, {"name": "Floor", "layer": "Ground"}]})", errors);
    EXPECT_TRUE(other->BuildDetached(own, errors).empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "level-test.json: Floor: unknown layer \"Ground\"");
}

TEST(SceneFileTest, ExpansionReportsEachFaultOnceAndIdsNeverOverflow) {
    SceneFileFixture f;
    SceneLoadContext& context = f.runtime.SceneContext();
    // The missing template is named inside another template, so the fault comes to light only
    // while a crate is being expanded.
    ASSERT_TRUE(context.Templates().Add("crate", nlohmann::json::parse(
        R"({"objects": [{"id": 1, "name": "Crate", "children": [{"instance": "ghost", "name": "Lid"}]}]})")));
    // 9223372036854775807 is the largest signed 64-bit value, so any id counted upwards from it
    // would overflow.
    ASSERT_TRUE(context.Templates().Add("huge", nlohmann::json::parse(
        R"({"objects": [{"id": 9223372036854775807, "name": "Huge"}]})")));
    struct Case {
        const char* text;
        const char* expected;
    };
    // The first message uses the placement's name, "Crate 1", and not the template's "Crate"; the
    // extra child must not cause a second report. The other two put the largest id in the template
    // and then in the file itself, and each is refused before numbering can wrap around.
    const Case cases[] = {
        {R"({"objects": [{"instance": "crate", "name": "Crate 1", "children": [{"name": "Extra"}]}]})",
         "level-test.json: Crate 1/Lid: no template \"ghost\" with exactly one top object"},
        {R"({"objects": [{"instance": "huge", "name": "Huge 1"}]})",
         "level-test.json: Huge 1: the ids of template \"huge\" run past the largest id"},
        {R"({"objects": [{"id": 9223372036854775807, "name": "Last"}, {"instance": "crate"}]})",
         "level-test.json: ids must leave room below the largest id for template copies"},
    };
    // The cases share one runtime because they stop at expansion and build nothing into the scene.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> errors;
        auto file = f.Parse(c.text, errors);
        ASSERT_TRUE(file);
        EXPECT_FALSE(file->ExpandInstances(context, errors));
        // The same list went through Parse and ExpandInstances, so one entry means that neither
        // stage repeated the fault.
        ASSERT_EQ(errors.size(), 1u) << errors.back();
        EXPECT_EQ(errors[0], c.expected);
    }
}
