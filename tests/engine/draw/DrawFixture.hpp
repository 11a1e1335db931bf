#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/draw/Camera2D.hpp"
#include "engine/draw/DrawSystem.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/SceneFixture.hpp"

namespace engine::test {

// A bound runtime, a 1280 x 720 headless device, the draw pass and a camera of half height 5
// (72 pixels a world unit) at the origin, looking at a plain background.
class DrawFixture : public ::testing::Test {
protected:
    static constexpr Color BACKGROUND{0.2f, 0.4f, 0.6f, 1};

    void SetUp() override {
        m_device = RenderDevice::CreateHeadless(1280, 720);
        ASSERT_NE(m_device, nullptr);
        Object* cameraObject = Spawn("Main Camera", {0, 0, -10});
        m_camera = cameraObject->AddComponent<Camera2D>();
        m_camera->SetBackgroundColor(BACKGROUND);
    }

    Object* Spawn(const std::string& name, Vector3 position = {}, Object* parent = nullptr) {
        Object* o = m_rt.runtime.CreateObject(name, parent);
        o->GetTransform().SetLocalPosition(position);
        return o;
    }

    // One frame through the draw pass, ended, so pixels can be read.
    void Render() {
        m_draw.DrawFrame(*m_device, m_rt.runtime);
        m_device->EndFrame();
    }

    Color At(Vector2 world) {
        const Vector2 s = m_camera->WorldToScreen(world);
        return m_device->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    Color AtScreen(int x, int y) { return m_device->ReadPixel(x, y); }

    RuntimeFixture m_rt;
    std::unique_ptr<RenderDevice> m_device;
    DrawSystem m_draw;
    Camera2D* m_camera = nullptr;
};

}  // namespace engine::test
