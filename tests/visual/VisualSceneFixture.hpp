#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameAreas.hpp"
#include "engine/draw/Camera2D.hpp"
#include "engine/draw/DrawSystem.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonDataLibrary.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace velspan::test {

using engine::Color;
using engine::Object;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;

// No colour: no gradient, outline or text effect.
inline constexpr Color NONE{0, 0, 0, 0};

inline std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(VELSPAN_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The whole drawing stack as the app sets it up, headless at 1280 x 720: the shipped skeleton
// data and the game's drawers bound, a world camera of half height 5 (72 pixels a unit), the
// draw pass with the interface as its overlay. Helpers make world sprites, balls and canvas
// elements in a few lines each.
class VisualSceneFixture : public ::testing::Test {
protected:
    VisualSceneFixture() {
        m_skeletons.LoadFolder(std::string(VELSPAN_SOURCE_DIR) + "/assets/skeletons");
        RegisterSkeletonDrawers(m_drawers, BallLookBook::Parse(ReadSourceFile("assets/catalogues/skin-looks.json")));
        m_runtime.AddSystem(&m_input);
        m_ui = std::make_unique<engine::UiSystem>(m_runtime, &m_input);
        m_draw.AddOverlay([ui = m_ui.get()](engine::Painter& p) { ui->Draw(p); });
    }
    ~VisualSceneFixture() override {
        m_ui.reset();
        m_runtime.RemoveSystem(&m_input);
    }

    void SetUp() override {
        m_device = engine::RenderDevice::CreateHeadless(1280, 720);
        ASSERT_NE(m_device, nullptr);
        Object* cameraObject = Spawn("Main Camera", {0, 0, -10});
        m_camera = cameraObject->AddComponent<engine::Camera2D>();
    }

    Object* Spawn(const std::string& name, Vector3 position = {}, Object* parent = nullptr) {
        Object* o = m_runtime.CreateObject(name, parent);
        o->GetTransform().SetLocalPosition(position);
        return o;
    }

    engine::SpriteRenderer* Sprite(const std::string& name, Vector3 position, SpriteShape shape, Vector2 size,
                                   Color color, int order, Object* parent = nullptr) {
        auto* s = Spawn(name, position, parent)->AddComponent<engine::SpriteRenderer>();
        s->m_shape = shape;
        s->m_size = size;
        s->m_color = color;
        s->m_sortingOrder = order;
        return s;
    }

    // A skeleton standing in the world, playing its idle loop.
    engine::SkeletonAnimation* Skeleton(const std::string& data, const std::string& skin, Vector3 position,
                                        float scale, int order) {
        Object* o = Spawn(data + " " + skin, position);
        o->GetTransform().SetLocalScale({scale, scale, 1});
        o->SetActive(false);  // the state is built from the fields when it activates
        auto* s = o->AddComponent<engine::SkeletonAnimation>();
        s->m_skeletonName = data;
        s->m_initialSkin = skin;
        s->m_initialAnimation = "idle";
        s->m_loop = true;
        s->m_sortingOrder = order;
        o->SetActive(true);
        return s;
    }

    // A root overlay canvas covering the screen.
    Object* MakeCanvas(const std::string& name, int sortingOrder) {
        Object* o = m_runtime.CreateObject(name);
        o->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
        o->AddComponent<engine::RectTransform>();
        return o;
    }

    // An element whose centre sits at `at` (canvas units, y up) from the anchor point of its parent.
    Object* Element(const std::string& name, Object* parent, Vector2 anchor, Vector2 at, Vector2 size) {
        Object* o = m_runtime.CreateObject(name, parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return o;
    }
    // A child stretched over its parent's whole rectangle.
    Object* Stretched(const std::string& name, Object* parent) {
        Object* o = m_runtime.CreateObject(name, parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        return o;
    }

    engine::Image* Look(Object* o, SpriteShape shape, Color color, Color gradientTo = NONE, float corner = 0,
                        float outline = 0, Color outlineColor = NONE) {
        auto* image = o->AddComponent<engine::Image>();
        engine::UiSprite sprite;
        sprite.shape = shape;
        sprite.color = color;
        if (gradientTo.a > 0) {
            sprite.gradient = engine::UiGradient::Vertical;
            sprite.gradientColor = gradientTo;
        }
        sprite.cornerRadius = corner;
        sprite.outlineWidth = outline;
        sprite.outlineColor = outlineColor;
        image->SetSprite(sprite);
        return image;
    }

    engine::Label* Text(Object* parent, const std::string& text, float size, Color color, Color outline = NONE) {
        auto* label = Stretched("Text", parent)->AddComponent<engine::Label>();
        label->SetText(text);
        label->SetFontSize(size);
        label->SetBold(true);
        label->SetColor(color);
        label->SetRaycastTarget(false);
        if (outline.a > 0) label->SetEffect(engine::TextEffect::Outline, outline, 3);
        return label;
    }

    // One frame stepped and drawn, ended so pixels can be read.
    void Render() {
        m_runtime.Frame(1.0 / 60.0);
        m_draw.DrawFrame(*m_device, m_runtime);
        m_device->EndFrame();
    }

    Color AtWorld(Vector2 world) {
        const Vector2 s = m_camera->WorldToScreen(world);
        return m_device->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // A canvas point (centre origin, y up) on the 1280 x 720 screen.
    Color AtCanvas(Vector2 p) { return m_device->ReadPixel(static_cast<int>(640 + p.x), static_cast<int>(360 - p.y)); }

    engine::Runtime m_runtime;
    engine::RuntimeScope m_scope{m_runtime};
    engine::SkeletonDataLibrary m_skeletons;
    engine::SkeletonDrawerRegistry m_drawers;
    engine::SkeletonDataLibrary::Binder m_skeletonBinder{m_skeletons};
    engine::SkeletonDrawerRegistry::Binder m_drawerBinder{m_drawers};
    engine::Input m_input;
    std::unique_ptr<engine::UiSystem> m_ui;
    engine::DrawSystem m_draw;
    std::unique_ptr<engine::RenderDevice> m_device;
    engine::Camera2D* m_camera = nullptr;
};

}  // namespace velspan::test
