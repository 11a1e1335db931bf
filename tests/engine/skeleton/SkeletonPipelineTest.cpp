/*
 * Draws skeletons through the full world and interface passes and checks the resulting pixels. A
 * simple drawer fills a unit box in the pose's tint, so the colour at a point tells whether the
 * skeleton was painted there. Both fixtures add the same library and drawer bindings to their own
 * scene setup, and objects stay inactive until the component's fields are set.
 */
#include <gtest/gtest.h>

#include "../draw/DrawFixture.hpp"
#include "../render/HeadlessCanvas.hpp"
#include "../ui/UiFixture.hpp"
#include "SkeletonTestData.hpp"
#include "engine/render/Painter.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"

namespace engine::test {
namespace {

// Fills the skeleton's unit box around its origin in the pose's tint.
struct BoxDrawer : SkeletonDrawer {
    void Draw(Painter& painter, const SkeletonPose& pose) override {
        painter.FillRect({-0.5f, -0.5f, 1, 1}, pose.tint);
    }
};

// The skeleton library and a box drawer for "testkind", bound for the test.
struct SkeletonBindings {
    SkeletonBindings() {
        library.Add(*MakeTestSkeleton());
        drawers.Add("testkind", std::make_unique<BoxDrawer>());
    }
    // The binders follow the objects they refer to, so they are released first.
    SkeletonDataLibrary library;
    SkeletonDataLibrary::Binder libraryBinder{library};
    SkeletonDrawerRegistry drawers;
    SkeletonDrawerRegistry::Binder drawerBinder{drawers};
};

// The bindings are the second base, so they are built after the scene fixture and torn down before
// it.
class SkeletonInTheWorld : public DrawFixture, public SkeletonBindings {};

TEST_F(SkeletonInTheWorld, DrawPassPaintsItAtItsObjectUnlessTheMeshIsHidden) {
    Object* object = Spawn("monster", {2, 1, 0});
    object->SetActive(false);
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->m_skeletonName = "test";
    skeleton->m_initialAnimation = "walk";
    skeleton->m_loop = true;
    skeleton->m_color = {1, 0, 0, 1};
    object->SetActive(true);
    Render();
    EXPECT_COLOR_NEAR(At({2, 1}), (Color{1, 0, 0, 1}));
    // The box covers half a unit to each side of (2, 1), so the mirrored point must show the
    // background.
    EXPECT_COLOR_NEAR(At({-2, -1}), BACKGROUND);
    skeleton->SetMeshVisible(false);
    Render();
    EXPECT_COLOR_NEAR(At({2, 1}), BACKGROUND);
}

class SkeletonInACanvas : public UiFixture, public SkeletonBindings {};

TEST_F(SkeletonInACanvas, InterfacePassPaintsItInItsRectangle) {
    Object* element = Element("ball", {100, 50}, {80, 80});
    element->SetActive(false);
    auto* skeleton = element->AddComponent<SkeletonGraphic>();
    skeleton->m_skeletonName = "test";
    skeleton->m_color = {0, 0, 1, 1};
    element->SetActive(true);
    auto device = RenderDevice::CreateHeadless(1280, 720);
    ASSERT_NE(device, nullptr);
    device->BeginFrame(Color::Black());
    m_ui->Draw(device->GetPainter());
    device->EndFrame();
    const Vector2 centre = Screen({100, 50});
    EXPECT_COLOR_NEAR(device->ReadPixel(static_cast<int>(centre.x), static_cast<int>(centre.y)), (Color{0, 0, 1, 1}));
    // The rectangle is 80 wide and so ends 40 from its centre; 60 to the right must be outside it.
    EXPECT_COLOR_NEAR(device->ReadPixel(static_cast<int>(centre.x) + 60, static_cast<int>(centre.y)), Color::Black());
}

}  // namespace
}  // namespace engine::test
