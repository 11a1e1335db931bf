/*
 * A small interface scene is built from JSON text, and the values that reach the live components
 * are compared with those in the text. The fixture registers the interface component types first,
 * then Build() parses the text, builds detached trees and hands them to the runtime. Problems are
 * gathered in a list of messages instead of stopping the test, so the second test can check the
 * wording of several from one bad scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiComponents.hpp"

namespace engine::test {
namespace {

class UiSceneFile : public UiFixture {
protected:
    // The type names in the JSON are looked up in the runtime's registry, so registration has to
    // come before any Build().
    UiSceneFile() { RegisterUiComponents(m_rt.runtime.Registry()); }
    // Returns the adopted root objects, or an empty list when the text does not parse. Each tree
    // is moved into the runtime, so the returned pointers do not own anything. Messages from
    // parsing and from building end up in the same list.
    std::vector<Object*> Build(const char* text, std::vector<std::string>& errors) {
        std::vector<Object*> built;
        auto file = SceneFile::Parse(text, "hud.json", errors);
        if (!file) return built;
        auto trees = file->BuildDetached(m_rt.runtime.SceneContext(), errors);
        for (auto& tree : trees) built.push_back(m_rt.runtime.Adopt(std::move(tree)));
        return built;
    }
};

// References go by id and may point forward: the slider names object 5, its own child, and the
// toggle names object 7, which is declared after it. The slider's value of 30 is deliberately
// above its maximum of 20. Colours appear both as hex text and as number arrays.
const char* HUD = R"({"objects": [
  {"id": 1, "name": "hud", "components": [
     {"type": "RectTransform"},
     {"type": "Canvas", "fields": {"m_sortingOrder": 2, "m_referenceResolution": [1280, 720]}}],
   "children": [
     {"id": 2, "name": "button_pause", "components": [
        {"type": "RectTransform", "fields": {"m_anchorMin": [1, 1], "m_anchorMax": [1, 1], "m_pivot": [1, 1],
                                             "m_anchoredPosition": [-20, -20], "m_sizeDelta": [80, 80]}},
        {"type": "Image", "fields": {"m_sprite": {"shape": "roundedBox", "color": "#FFCC00", "cornerRadius": 16,
                                                  "gradient": "vertical", "gradientColor": [1, 0.5, 0, 1],
                                                  "outlineWidth": 3, "nativeSize": [90, 90]}}},
        {"type": "Button", "fields": {"m_colors": {"normalColor": "#FFFFFF", "pressedColor": [0.5, 0.5, 0.5, 1],
                                                   "fadeDuration": 0}, "m_pressedScale": 0.9}}],
      "children": [
        {"id": 3, "name": "text", "components": [
           {"type": "RectTransform", "fields": {"m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_sizeDelta": [0, 0]}},
           {"type": "Label", "fields": {"m_text": "<#00FFFF>II", "m_fontSize": 40, "m_raycastTarget": false}}]}]},
     {"id": 4, "name": "health", "components": [
        {"type": "RectTransform"},
        {"type": "Slider", "fields": {"m_maxValue": 20, "m_value": 30, "m_wholeNumbers": true, "m_fillRect": {"ref": 5}}}],
      "children": [{"id": 5, "name": "fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
     {"id": 6, "name": "music", "components": [
        {"type": "RectTransform"}, {"type": "Toggle", "fields": {"m_isOn": true, "m_group": {"ref": 7}}}]},
     {"id": 7, "name": "tabs", "components": [{"type": "ToggleGroup", "fields": {"m_allowSwitchOff": true}}]}]}
]})";

TEST_F(UiSceneFile, InterfaceComponentsBuildFromTheirFieldTables) {
    std::vector<std::string> errors;
    std::vector<Object*> built = Build(HUD, errors);
    // The streamed message is evaluated only when the assertion fails, so front() is never called
    // on an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(built.size(), 1u);
    Object* hud = built[0];
    EXPECT_EQ(hud->GetComponent<Canvas>()->GetSortingOrder(), 2);

    Object* pause = hud->Find("button_pause");
    ASSERT_NE(pause, nullptr);
    // No frame has run since the build, so the layout is asked for directly before positions are
    // read.
    m_ui->Layout();
    const RectTransform* rt = pause->GetComponent<RectTransform>();
    // Anchor and pivot are both the top right corner, and the offset is -20 on each axis. That
    // gives x = 1280 - 20 = 1260 and y = 20, because screen y grows downwards while the offset's y
    // grows upwards.
    EXPECT_FLOAT_EQ(rt->LocalToScreen({0, 0}).x, 1280 - 20);  // its pivot, the top right corner
    EXPECT_FLOAT_EQ(rt->LocalToScreen({0, 0}).y, 20);
    const UiSprite& look = pause->GetComponent<Image>()->GetSprite();
    EXPECT_EQ(look.shape, SpriteShape::RoundedBox);
    EXPECT_EQ(look.gradient, UiGradient::Vertical);
    EXPECT_EQ(look.color, Color::FromHex("#FFCC00"));
    EXPECT_FLOAT_EQ(look.nativeSize.x, 90);
    auto* button = pause->GetComponent<Button>();
    EXPECT_FLOAT_EQ(button->GetColors().pressedColor.r, 0.5f);
    EXPECT_FLOAT_EQ(button->GetColors().highlightedColor.r, ColorBlock{}.highlightedColor.r);  // default kept
    EXPECT_FLOAT_EQ(button->m_pressedScale, 0.9f);
    EXPECT_EQ(pause->Find("text")->GetComponent<Label>()->GetText(), "<#00FFFF>II");

    auto* slider = hud->Find("health")->GetComponent<Slider>();
    // The stored 30 is cut to the maximum of 20. The fill's right anchor is then 20 / 20 = 1,
    // which also shows that the reference to object 5 was resolved.
    EXPECT_FLOAT_EQ(slider->GetValue(), 20);
    EXPECT_FLOAT_EQ(hud->Find("health/fill")->GetComponent<RectTransform>()->GetAnchorMax().x, 1);
    // The group stands later in the file than the toggle, so this holds only if references are
    // resolved once both exist.
    EXPECT_EQ(hud->Find("music")->GetComponent<Toggle>()->GetGroup(), hud->Find("tabs")->GetComponent<ToggleGroup>());
}

TEST_F(UiSceneFile, BadLooksAndColourBlocksAreFieldErrors) {
    const char* bad = R"({"objects": [{"id": 1, "name": "x", "components": [
        {"type": "Image", "fields": {"m_sprite": {"shape": "blob", "colour": "#FFF"}}},
        {"type": "Button", "fields": {"m_colors": {"normalColor": "not a colour"}}}]}]})";
    std::vector<std::string> errors;
    // Bad fields leave no tree behind at all, yet every one of them is reported: the unknown
    // shape, the unknown key and the unreadable colour make three messages.
    EXPECT_TRUE(Build(bad, errors).empty());
    ASSERT_EQ(errors.size(), 3u);
    // Looks for a fragment in any message, so the order of the errors does not matter.
    auto mentioned = [&](const char* text) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != e.npos; });
    };
    EXPECT_TRUE(mentioned("Image.m_sprite.shape: unknown shape \"blob\""));
    EXPECT_TRUE(mentioned("Image.m_sprite: unknown key colour"));
    EXPECT_TRUE(mentioned("Button.m_colors.normalColor"));
}

}  // namespace
}  // namespace engine::test
