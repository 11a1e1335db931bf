#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../scene/SceneFixture.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine::test {

// A runtime with input and an interface system, one overlay canvas at the 1280 x 720 reference
// (canvas units are logical pixels; its centre is the screen's centre, y up), and fingers that
// take effect at the next frame.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        m_rt.runtime.AddSystem(&m_input);
        m_ui = std::make_unique<UiSystem>(m_rt.runtime, &m_input);
        m_canvasObject = m_rt.runtime.CreateObject("canvas");
        m_canvas = m_canvasObject->AddComponent<Canvas>();
        m_canvasObject->AddComponent<RectTransform>();
    }
    ~UiFixture() override {
        m_ui.reset();
        m_rt.runtime.RemoveSystem(&m_input);
    }

    // An element anchored at its parent's centre: `at` is the offset of its centre, in canvas
    // units (y up).
    Object* Element(const std::string& name, Vector2 at, Vector2 size, Object* parent = nullptr) {
        Object* o = m_rt.runtime.CreateObject(name, parent ? parent : m_canvasObject);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return o;
    }
    Object* Box(const std::string& name, Vector2 at, Vector2 size, Object* parent = nullptr) {
        Object* o = Element(name, at, size, parent);
        o->AddComponent<Image>();
        return o;
    }
    // Screen point of a canvas point (overlay at the reference size).
    static Vector2 Screen(Vector2 canvasPoint) { return {640 + canvasPoint.x, 360 - canvasPoint.y}; }

    void Down(int64_t id, Vector2 canvasPoint) { Queue(InputEvent::Type::PointerDown, id, canvasPoint); }
    void Move(int64_t id, Vector2 canvasPoint) { Queue(InputEvent::Type::PointerMove, id, canvasPoint); }
    void Up(int64_t id, Vector2 canvasPoint) { Queue(InputEvent::Type::PointerUp, id, canvasPoint); }
    void Cancel(int64_t id) {
        InputEvent e;
        e.type = InputEvent::Type::PointerCancel;
        e.pointerId = id;
        e.hasPosition = false;
        m_input.Queue(e);
    }
    void Frame(int n = 1) { m_rt.Frames(n); }

    RuntimeFixture m_rt;
    Input m_input;
    std::unique_ptr<UiSystem> m_ui;
    Object* m_canvasObject = nullptr;
    Canvas* m_canvas = nullptr;

private:
    void Queue(InputEvent::Type type, int64_t id, Vector2 canvasPoint) {
        InputEvent e;
        e.type = type;
        e.pointerId = id;
        e.position = Screen(canvasPoint);
        m_input.Queue(e);
    }
};

}  // namespace engine::test
