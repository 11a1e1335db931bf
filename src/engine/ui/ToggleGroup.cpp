/*
 * Finds the member toggles by a fresh search at each call, so there is no member list to maintain
 * when toggles join, leave or are destroyed.
 */
#include "engine/ui/ToggleGroup.hpp"

#include "engine/scene/Object.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Toggle.hpp"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> all;
    if (Scene* scene = GetObject().GetScene()) {
        scene->CollectComponents(all, true);
    } else {
        // Outside a scene, the search covers the whole tree from the topmost ancestor.
        const Object* root = &GetObject();
        while (root->GetParent()) root = root->GetParent();
        all = root->GetComponentsInChildren<Toggle>(true);
    }
    std::erase_if(all, [&](const Toggle* t) { return t->m_group.Get() != this || t->GetObject().IsPendingDestroy(); });
    return all;
}

bool ToggleGroup::AnyTogglesOn() const { return FirstActiveToggle() != nullptr; }

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* t : Toggles())
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SwitchOthersOff(const Toggle& on, bool notify) {
    for (Toggle* t : Toggles()) {
        if (t == &on || !t->m_isOn) continue;
        // State and graphic change before the notification, so a listener finds its toggle already
        // off.
        t->m_isOn = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Raise(false);
    }
}

}  // namespace engine
