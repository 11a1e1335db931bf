#pragma once
#include <tuple>

#include "engine/scene/Event.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine {

// An on/off switch: a click flips it, and onValueChanged(isOn) tells of every change. Its
// m_graphic (the check mark) is enabled while it is on.
// In a group, switching one on first switches the group's toggle that was on off and raises that
// toggle's notification, then its own. Setting a toggle to the state it has sends nothing, and
// the group's only toggle that is on cannot be switched off unless the group allows it.
class Toggle : public Selectable {
public:
    static constexpr auto Fields() {
        return std::tuple_cat(Selectable::Fields(), std::tuple{Field{"m_isOn", &Toggle::m_isOn},
                                                               Field{"m_graphic", &Toggle::m_graphic},
                                                               Field{"m_group", &Toggle::m_group}});
    }

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* GetGroup() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group) { m_group = group; }

    void OnEnable() override;
    void OnUiPointerClick(const UiPointerEvent& e) override;

    Event<bool> onValueChanged;
    bool m_isOn = false;
    Handle<Graphic> m_graphic;
    Handle<ToggleGroup> m_group;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
};

}  // namespace engine
