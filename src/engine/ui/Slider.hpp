#pragma once
#include <tuple>

#include "engine/scene/Event.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft, BottomToTop, TopToBottom };

// A value between m_minValue and m_maxValue (whole numbers if asked), shown by a fill rectangle
// that stretches from the start to the value and a handle at the value; both are placed through
// their anchors inside their parents. Pressing or dragging sets the value from the pointer's
// place along the handle's parent (else the fill's parent, else the slider itself).
// onValueChanged(value) tells of every change of the value; setting the value it has sends
// nothing.
class Slider : public Selectable {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(Selectable::Fields(), std::tuple{Field{"m_minValue", &Slider::m_minValue},
                                                               Field{"m_maxValue", &Slider::m_maxValue},
                                                               Field{"m_value", &Slider::m_value},
                                                               Field{"m_wholeNumbers", &Slider::m_wholeNumbers},
                                                               Field{"m_direction", &Slider::m_direction},
                                                               Field{"m_fillRect", &Slider::m_fillRect},
                                                               Field{"m_handleRect", &Slider::m_handleRect}});
    }

    float GetValue() const { return Clamped(m_value); }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float t);
    float GetMinValue() const { return m_minValue; }
    float GetMaxValue() const { return m_maxValue; }
    // The value is clamped into the new range (and notified if that changes it).
    void SetRange(float minValue, float maxValue);
    bool GetWholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);

    void OnEnable() override;
    void OnUiPointerDown(const UiPointerEvent& e) override;
    bool IsUiDragHandler() const override { return true; }
    void OnUiDrag(const UiPointerEvent& e) override;

    Event<float> onValueChanged;
    float m_minValue = 0;
    float m_maxValue = 1;
    float m_value = 0;
    bool m_wholeNumbers = false;
    SliderDirection m_direction = SliderDirection::LeftToRight;
    Handle<RectTransform> m_fillRect;
    Handle<RectTransform> m_handleRect;

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void Reclamp(float before);  // after a change of the range rules
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);
};

}  // namespace engine
