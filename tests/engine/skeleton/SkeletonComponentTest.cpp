/*
 * Runs the world and interface skeleton components inside a scene runtime, from their fields
 * through waking and frame updates to drawing. A small test skeleton sits in a bound library, and
 * a recording drawer registered for its kind notes the pose and painter transform instead of
 * painting. Components find both through the bound library and registry, so these have to be in
 * place before a component builds its state. The remaining tests cover missing data, missing
 * drawers, fields read from scene files, and cloning.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SkeletonTestData.hpp"
#include "engine/draw/Camera2D.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/ComponentRegistry.hpp"
#include "engine/scene/SceneFixture.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonComponents.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/time/Time.hpp"

namespace engine::test {
namespace {

// Remembers what it was asked to paint and where the skeleton's bounds landed.
struct RecordingDrawer : SkeletonDrawer {
    int draws = 0;
    std::string animation, skin, body;
    Color tint;
    PointF lowCorner, highCorner;  // bounds corners (x, y) and (right, top) under the painter
    RectF bounds;
    // Maps two opposite corners of the bounds through the painter's current transform, so a test
    // can check scale, offset and flips without reading pixels.
    void Draw(Painter& painter, const SkeletonPose& pose) override {
        ++draws;
        animation = pose.animation;
        skin = pose.skinName;
        body = pose.Attachment("body");
        tint = pose.tint;
        lowCorner = painter.GetTransform().Apply({bounds.x, bounds.y});
        highCorner = painter.GetTransform().Apply({bounds.Right(), bounds.Bottom()});
    }
};

class SkeletonComponentTest : public ::testing::Test, public RuntimeFixture {
protected:
    SkeletonComponentTest() {
        // Works on a copy of the shared test data, because its bounds are changed and it is then
        // moved into the library.
        SkeletonData data = *MakeTestSkeleton();
        data.SetBounds({-1, 0, 2, 4});
        library.Add(std::move(data));
        auto recorder = std::make_unique<RecordingDrawer>();
        // The registry takes ownership below; this raw pointer stays usable for as long as the
        // registry keeps the drawer.
        drawer = recorder.get();
        // Must match the bounds given to the skeleton data above, or the recorded corners would
        // not be the skeleton's own.
        drawer->bounds = {-1, 0, 2, 4};
        drawers.Add("testkind", std::move(recorder));
    }

    // Creates an active object with a skeleton component built from the given fields.
    template <class T>
    T* MakeSkeleton(const std::string& animation = "walk", bool loop = true) {
        Object* object = runtime.CreateObject("skeleton");
        // The object is switched off while the fields are set, so that waking the component sees
        // the finished values and not the defaults.
        object->SetActive(false);
        T* skeleton = object->AddComponent<T>();
        skeleton->m_skeletonName = "test";
        skeleton->m_initialSkin = "red";
        skeleton->m_initialAnimation = animation;
        skeleton->m_loop = loop;
        object->SetActive(true);
        return skeleton;
    }

    // Each binder refers to the member declared just before it, so it is destroyed first and the
    // binding ends while its target still exists.
    SkeletonDataLibrary library;
    SkeletonDataLibrary::Binder libraryBinder{library};
    SkeletonDrawerRegistry drawers;
    SkeletonDrawerRegistry::Binder drawerBinder{drawers};
    RecordingDrawer* drawer = nullptr;
};

TEST_F(SkeletonComponentTest, StartsWithTheInitialSkinAndAnimation) {
    auto* skeleton = MakeSkeleton<SkeletonAnimation>();
    SkeletonState& state = skeleton->GetState();
    EXPECT_EQ(state.GetCurrentAnimationName(), "walk");
    EXPECT_TRUE(state.GetCurrent()->GetLoop());
    EXPECT_EQ(state.GetSkinName(), "red");
    EXPECT_EQ(skeleton->GetSkeletonData()->GetName(), "test");
}

TEST_F(SkeletonComponentTest, AdvancesWithGameTimeAndStopsWhileTheGameIsStopped) {
    auto* world = MakeSkeleton<SkeletonAnimation>();
    auto* ui = MakeSkeleton<SkeletonGraphic>();
    auto* realTime = MakeSkeleton<SkeletonGraphic>();
    // Set after the component has already woken, so the flag has to be read during updates and not
    // only at the start.
    realTime->m_unscaledTime = true;
    Frames(30);
    // 30 frames at 60 a second make 0.5 seconds of track time.
    EXPECT_NEAR(world->GetState().GetCurrent()->GetTrackTime(), 0.5f, 1e-3f);
    EXPECT_NEAR(ui->GetState().GetCurrent()->GetTrackTime(), 0.5f, 1e-3f);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(world->GetState().GetCurrent()->GetTrackTime(), 0.5f, 1e-3f);
    EXPECT_NEAR(ui->GetState().GetCurrent()->GetTrackTime(), 0.5f, 1e-3f);
    // Real time went on through the stopped half: 0.5 + 0.5 = 1.0 seconds.
    EXPECT_NEAR(realTime->GetState().GetCurrent()->GetTrackTime(), 1.0f, 1e-3f);
    // The time scale is global, so it is set back for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(SkeletonComponentTest, StateIsBuiltOnFirstUseBeforeTheObjectWakes) {
    Object* object = runtime.CreateObject("sleeping");
    object->SetActive(false);
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->m_skeletonName = "test";
    skeleton->m_initialAnimation = "open";
    CallbackLog log;
    log.Listen(skeleton->GetState());  // as a sibling's Awake would, before the skeleton's own
    EXPECT_EQ(skeleton->GetState().GetCurrentAnimationName(), "open");
    object->SetActive(true);  // Awake keeps the built state and its handlers
    Frames(40);
    EXPECT_EQ(log.Count("complete:open"), 1u);
}

TEST_F(SkeletonComponentTest, RebuildingKeepsHandlersAndTakesTheNewFields) {
    auto* skeleton = MakeSkeleton<SkeletonAnimation>();
    CallbackLog log;
    // The handlers are attached to the state before the rebuild, so the event counted below proves
    // that they survived it.
    log.Listen(skeleton->GetState());
    skeleton->m_initialSkin = "hat";
    skeleton->m_initialAnimation = "open";
    skeleton->m_loop = false;
    // The new field values take effect here; true asks for a rebuild although a state already
    // exists.
    skeleton->Initialize(true);
    EXPECT_EQ(skeleton->GetState().GetSkinName(), "hat");
    Frames(40);
    EXPECT_EQ(log.Count("complete:open"), 1u);
}

TEST_F(SkeletonComponentTest, HiddenMeshDrawsNothingWhileTheAnimationRunsOn) {
    // Without looping, the animation completes a single time, which makes the count below exact.
    auto* skeleton = MakeSkeleton<SkeletonGraphic>("open", false);
    CallbackLog log;
    log.Listen(skeleton->GetState());
    auto device = RenderDevice::CreateHeadless(64, 64);
    ASSERT_NE(device, nullptr);
    device->BeginFrame(Color::Black());
    skeleton->SetMeshVisible(false);
    EXPECT_FALSE(skeleton->IsMeshVisible());
    skeleton->Draw(device->GetPainter(), {0, 0, 64, 64});
    EXPECT_EQ(drawer->draws, 0);
    // No draw call happens in these frames, so the complete event must come from the update alone.
    Frames(40);
    EXPECT_EQ(log.Count("complete:open"), 1u);
    skeleton->SetMeshVisible(true);
    skeleton->Draw(device->GetPainter(), {0, 0, 64, 64});
    EXPECT_EQ(drawer->draws, 1);
}

TEST_F(SkeletonComponentTest, InterfaceSkeletonFitsItsBoundsIntoTheRectangle) {
    auto* skeleton = MakeSkeleton<SkeletonGraphic>();
    skeleton->m_color = {1, 0, 0, 0.5f};
    auto device = RenderDevice::CreateHeadless(200, 200);
    ASSERT_NE(device, nullptr);
    device->BeginFrame(Color::Black());
    // The scale is the smaller of 100 / 2 = 50 and 100 / 4 = 25, so the skeleton becomes 50 wide
    // and 100 high. Centred in the rectangle it runs from x = 20 + 25 = 45 to 95, and from y = 40
    // to 140.
    skeleton->Draw(device->GetPainter(), {20, 40, 100, 100});
    ASSERT_EQ(drawer->draws, 1);
    // Bounds 2 x 4 units fill the height; y up in the skeleton is y down on screen.
    EXPECT_NEAR(drawer->lowCorner.x, 45, 1e-3f);
    // The low corner is the skeleton's bottom, so it lands on the larger screen y.
    EXPECT_NEAR(drawer->lowCorner.y, 140, 1e-3f);
    EXPECT_NEAR(drawer->highCorner.x, 95, 1e-3f);
    EXPECT_NEAR(drawer->highCorner.y, 40, 1e-3f);
    EXPECT_EQ(drawer->animation, "walk");
    EXPECT_EQ(drawer->skin, "red");
    EXPECT_EQ(drawer->body, "red-body");
    EXPECT_EQ(drawer->tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(device->GetPainter().GetTransform().tx, 0.0f);  // the painter is given back as it was
}

TEST_F(SkeletonComponentTest, WorldSkeletonDrawsInItsLocalSpaceAndFlips) {
    auto* skeleton = MakeSkeleton<SkeletonAnimation>();
    Object* cameraObject = runtime.CreateObject("camera");
    auto* camera = cameraObject->AddComponent<Camera2D>();
    auto device = RenderDevice::CreateHeadless(64, 64);
    ASSERT_NE(device, nullptr);
    device->BeginFrame(Color::Black());
    Painter& painter = device->GetPainter();
    DrawContext context{painter, *camera};
    // Draw is called directly on a fresh frame, outside the scene's draw pass, so the recorded
    // corner is in the skeleton's local space.
    skeleton->Draw(context);
    EXPECT_EQ(drawer->lowCorner, (PointF{-1, 0}));
    skeleton->GetState().SetFlipX(true);
    skeleton->Draw(context);
    // The flip negates x, which takes the corner from (-1, 0) to (1, 0).
    EXPECT_EQ(drawer->lowCorner, (PointF{1, 0}));
    RectF bounds;
    ASSERT_TRUE(skeleton->GetLocalBounds(bounds));
    EXPECT_EQ(bounds, (RectF{-1, 0, 2, 4}));  // symmetric about the origin, so the flip keeps it
}

TEST_F(SkeletonComponentTest, MissingDataIsLoggedAndDrawsNothing) {
    Object* object = runtime.CreateObject("lost");
    object->SetActive(false);
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->m_skeletonName = "nowhere";
    skeleton->m_initialAnimation = "walk";
    Log::CaptureBegin();
    // Activation wakes the component, and that is when the missing name is looked up and logged,
    // together with the object's name.
    object->SetActive(true);
    const std::string logged = Log::CaptureEnd();
    EXPECT_NE(logged.find("no skeleton data named \"nowhere\""), std::string::npos) << logged;
    EXPECT_NE(logged.find("lost"), std::string::npos);
    Frames(3);
    RectF bounds;
    EXPECT_FALSE(skeleton->GetLocalBounds(bounds));
    // The state can still be asked for without data; it just has no current track.
    EXPECT_EQ(skeleton->GetState().GetCurrent(), nullptr);
}

TEST_F(SkeletonComponentTest, KindWithoutDrawerIsReportedOnce) {
    // The data names a kind for which the fixture has registered no drawer.
    library.Add(SkeletonData("orphan", "nobody"));
    auto device = RenderDevice::CreateHeadless(32, 32);
    ASSERT_NE(device, nullptr);
    device->BeginFrame(Color::Black());
    SkeletonState state(library.Find("orphan"));
    Log::CaptureBegin();
    EXPECT_FALSE(drawers.Draw(device->GetPainter(), state.GetPose()));
    EXPECT_FALSE(drawers.Draw(device->GetPainter(), state.GetPose()));
    const std::string logged = Log::CaptureEnd();
    EXPECT_NE(logged.find("no drawer for kind nobody"), std::string::npos);
    // The search starts again one character after the first hit, so npos means that the two failed
    // draws logged a single message.
    EXPECT_EQ(logged.find("no drawer", logged.find("no drawer") + 1), std::string::npos);
}

TEST_F(SkeletonComponentTest, SceneFilesSetTheFieldsByName) {
    ComponentRegistry registry;
    RegisterSkeletonComponents(registry);
    const auto* entry = registry.Find("SkeletonAnimation");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(registry.Find("SkeletonGraphic"), nullptr);
    auto component = registry.Create("SkeletonAnimation");
    std::vector<std::string> errors;
    FieldReadContext context;
    context.errors = &errors;
    context.where = "test";
    const auto fields = nlohmann::json::parse(R"({"m_skeletonName": "test", "m_initialSkin": "hat",
        "m_initialAnimation": "open", "m_loop": true, "m_timeScale": 0.5, "m_unscaledTime": true,
        "m_sortingOrder": 4, "m_color": "#FF000080"})");
    // Reads the JSON fields into the component by name; problems are added to the errors list that
    // the context points to.
    entry->read(*component, fields, context);
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto& skeleton = static_cast<SkeletonAnimation&>(*component);
    EXPECT_EQ(skeleton.m_initialSkin, "hat");
    EXPECT_TRUE(skeleton.m_loop);
    EXPECT_FLOAT_EQ(skeleton.m_timeScale, 0.5f);
    EXPECT_TRUE(skeleton.m_unscaledTime);
    EXPECT_EQ(skeleton.m_sortingOrder, 4);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(skeleton.m_color.a, 128.0f / 255.0f, 1e-3f);
    entry->read(*component, nlohmann::json::parse(R"({"m_loop": "yes"})"), context);
    EXPECT_EQ(errors.size(), 1u);  // a wrong type is a field error; the value stays
    EXPECT_TRUE(skeleton.m_loop);
}

TEST_F(SkeletonComponentTest, ClonesStartAfreshFromTheirFields) {
    ComponentRegistry& registry = runtime.Registry();
    RegisterSkeletonComponents(registry);
    Object* object = runtime.CreateObject("template");
    object->SetActive(false);
    auto* original = object->AddComponent<SkeletonAnimation>();
    original->m_skeletonName = "test";
    original->m_initialAnimation = "walk";
    original->m_loop = true;
    object->SetActive(true);
    // Moves the original about a third of a second into its walk, so a clone that copied the
    // running state would not start at zero.
    Frames(20);
    Object* copy = runtime.Instantiate(*object);
    auto* cloned = copy->GetComponent<SkeletonAnimation>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->GetState().GetCurrentAnimationName(), "walk");
    EXPECT_FLOAT_EQ(cloned->GetState().GetCurrent()->GetTrackTime(), 0.0f);
}

}  // namespace
}  // namespace engine::test
