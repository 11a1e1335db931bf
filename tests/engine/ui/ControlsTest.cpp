/*
 * Drives toggles, sliders and input fields through the interface system and checks both their
 * values and the notifications they send. Listeners write to a log, a counter or a list, so the
 * order of events and their absence are tested as well as the end state. Values are set directly
 * and through queued pointer events, which need a frame after each one to take effect. Typed text
 * and keys take another path: they go straight to the interface system as SDL events, and reach a
 * field once a click has focused it.
 */
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine::test {
namespace {

class UiControls : public UiFixture {
protected:
    // The toggle joins its group and gets its starting state before the listener is added, so
    // setup leaves the log empty. The check mark's Image becomes m_graphic, whose enabled flag
    // follows the toggle's state.
    Toggle* MakeToggle(const std::string& name, Vector2 at, ToggleGroup* group, bool on) {
        Object* o = Box(name, at, {100, 50});
        Object* check = Box(name + "/check", {0, 0}, {20, 20}, o);
        auto* toggle = o->AddComponent<Toggle>();
        toggle->m_graphic = check->GetComponent<Image>();
        toggle->SetGroup(group);
        toggle->SetIsOnWithoutNotify(on);
        // The name is captured by value because the listener outlives the reference parameter.
        // Taking m_tag++ gives each listener of the fixture a tag of its own.
        toggle->onValueChanged.Add(this, m_tag++, [this, name](bool value) {
            m_log.push_back(name + (value ? ":on" : ":off"));
        });
        return toggle;
    }
    // Empties the log while returning it, so a check sees just the events since the previous call.
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

    std::vector<std::string> m_log;
    int m_tag = 0;
};

using Log = std::vector<std::string>;

TEST_F(UiControls, SwitchingAGroupToggleOnSwitchesTheOtherOffFirst) {
    ToggleGroup* group = m_canvasObject->AddComponent<ToggleGroup>();
    Toggle* packages = MakeToggle("packages", {-200, 0}, group, true);
    Toggle* premium = MakeToggle("premium", {0, 0}, group, false);
    Toggle* rescue = MakeToggle("rescue", {200, 0}, group, false);
    rescue->GetObject().SetActive(false);  // hidden toggles of the group take part too
    EXPECT_TRUE(TakeLog().empty());

    premium->SetIsOn(true);
    EXPECT_EQ(TakeLog(), (Log{"packages:off", "premium:on"}));
    EXPECT_FALSE(packages->IsOn());
    EXPECT_FALSE(packages->m_graphic->IsEnabled());
    EXPECT_TRUE(premium->m_graphic->IsEnabled());

    premium->SetIsOn(true);  // already on
    premium->SetIsOn(false);  // the group's only toggle that is on
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(premium->IsOn());

    rescue->SetIsOn(true);
    EXPECT_EQ(TakeLog(), (Log{"premium:off", "rescue:on"}));
    EXPECT_EQ(group->FirstActiveToggle(), rescue);

    // Once switching off is allowed, the kind of call that was refused for premium above goes
    // through and leaves the group with no toggle on.
    group->SetAllowSwitchOff(true);
    rescue->SetIsOn(false);
    EXPECT_EQ(TakeLog(), (Log{"rescue:off"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiControls, ClickingAToggleSwitchesItThroughTheGroup) {
    ToggleGroup* group = m_canvasObject->AddComponent<ToggleGroup>();
    MakeToggle("music", {-200, 0}, group, true);
    Toggle* sound = MakeToggle("sound", {200, 0}, group, false);
    Frame();
    for (int i = 0; i < 2; ++i) {  // the second click lands on a toggle that is on: nothing
        Down(1, {200, 0});
        Frame();
        Up(1, {200, 0});
        Frame();
    }
    EXPECT_EQ(TakeLog(), (Log{"music:off", "sound:on"}));
    EXPECT_TRUE(sound->IsOn());
}

struct SliderCase {
    float min, max;
    bool whole;
    float set;
    float expected;
};

TEST_F(UiControls, SliderValuesClampAndRound) {
    // A half rounds up (4.5 gives 5), -5.6 ends at the minimum -5 and not at -6, NAN becomes the
    // minimum, and the range 2..2 leaves 2 as the sole value.
    const SliderCase cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},     {0, 1, false, 7, 1},
        {0, 20, true, 4.4f, 4},      {0, 20, true, 4.5f, 5},   {0, 20, true, 25, 20},
        {-5, 5, true, -5.6f, -5},    {0, 1, false, NAN, 0},    {2, 2, false, 9, 2},
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " whole " << c.whole << " set " << c.set);
        Object* o = Element("slider", {0, 0}, {400, 40});
        auto* slider = o->AddComponent<Slider>();
        slider->SetRange(c.min, c.max);
        slider->SetWholeNumbers(c.whole);
        int notified = 0;
        slider->onValueChanged.Add(this, m_tag++, [&](float) { ++notified; });
        // Read after the range is set, because a slider that already holds the expected result
        // must stay silent even on the first SetValue.
        const float before = slider->GetValue();
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->GetValue(), c.expected);
        EXPECT_EQ(notified, before == c.expected ? 0 : 1);
        // What counts is the stored result, not the input: 7 was stored as 1, so a second 7
        // changes nothing.
        slider->SetValue(c.set);  // unchanged: no notification
        EXPECT_EQ(notified, before == c.expected ? 0 : 1);
        // Destruction waits for the end of a frame, so one is run here, while the counter that the
        // listener refers to still exists.
        m_rt.runtime.Destroy(o);
        Frame();
    }
}

TEST_F(UiControls, SliderFillFollowsTheValueAndPointersSetIt) {
    Object* o = Element("slider", {0, 0}, {400, 40});
    // Gives the press at x = 100 something to hit, since the fill covers only x -200..-100 at that
    // moment.
    o->AddComponent<Image>();
    Object* area = Element("fill area", {0, 0}, {400, 40}, o);
    Object* fill = Box("fill", {0, 0}, {0, 0}, area);
    auto* slider = o->AddComponent<Slider>();
    slider->m_fillRect = fill->GetComponent<RectTransform>();
    slider->SetRange(0, 20);
    slider->SetWholeNumbers(true);
    slider->SetValue(5);
    m_ui->Layout();
    // 5 in 0..20 is a quarter, so the right anchor goes to 0.25 and the width to 0.25 * 400 = 100;
    // the size delta of zero adds nothing.
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->GetAnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->GetSize().x, 100);

    // The slider spans x -200..200, so this is (100 + 200) / 400 = 0.75 of the way, and 0.75 * 20
    // = 15.
    Down(1, {100, 0});  // three quarters along
    Frame();
    EXPECT_FLOAT_EQ(slider->GetValue(), 15);
    Move(1, {-300, 0});  // dragged past the start
    Frame();
    EXPECT_FLOAT_EQ(slider->GetValue(), 0);
    Up(1, {-300, 0});
    Frame();
}

TEST_F(UiControls, InputFieldTakesTypedTextWhileFocused) {
    Object* o = Box("level input", {0, 0}, {300, 60});
    Object* text = Element("text", {0, 0}, {300, 60}, o);
    auto* label = text->AddComponent<Label>();
    Object* hint = Element("placeholder", {0, 0}, {300, 60}, o);
    auto* placeholder = hint->AddComponent<Label>();
    auto* field = o->AddComponent<InputField>();
    field->m_textComponent = label;
    field->m_placeholder = placeholder;
    field->SetCharacterLimit(4);
    std::vector<std::string> ended;
    field->onEndEdit.Add(this, m_tag++, [&](const std::string& t) { ended.push_back(t); });

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof typed.text.text, "12");
    EXPECT_FALSE(m_ui->HandleEvent(typed));  // not focused yet

    Frame();
    Down(1, {0, 0});
    Frame();
    Up(1, {0, 0});
    Frame();
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(m_ui->HandleEvent(typed));
    // The limit counts characters, not bytes: the accepted text has four characters in five bytes.
    // The literal is split because the 9 would otherwise be read as part of the hex escape.
    std::snprintf(typed.text.text, sizeof typed.text.text, "3\xC3\xA9" "9");  // "3é9": one over the limit
    m_ui->HandleEvent(typed);
    EXPECT_EQ(field->GetText(), "123\xC3\xA9");
    EXPECT_EQ(label->GetText(), "123\xC3\xA9");
    EXPECT_FALSE(placeholder->IsEnabled());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    // Backspace has to take both bytes of the last character, or the text would end in broken
    // UTF-8.
    m_ui->HandleEvent(key);
    EXPECT_EQ(field->GetText(), "123");
    key.key.keysym.sym = SDLK_RETURN;
    m_ui->HandleEvent(key);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"123"}));
}

}  // namespace
}  // namespace engine::test
