#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Its toggles are those whose m_group names it, in the
// scene of the group's object (hidden ones included, so a tab bar's hidden tab is switched off
// too), in scene order.
class ToggleGroup : public Component {
public:
    static constexpr auto Fields() { return std::tuple{Field{"m_allowSwitchOff", &ToggleGroup::m_allowSwitchOff}}; }

    bool GetAllowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }
    std::vector<Toggle*> Toggles() const;
    bool AnyTogglesOn() const;
    Toggle* FirstActiveToggle() const;  // the first toggle that is on, or null

    bool m_allowSwitchOff = false;

private:
    friend class Toggle;
    // Switches every other toggle off, each raising its notification when notify is set.
    void SwitchOthersOff(const Toggle& on, bool notify);
};

}  // namespace engine
