/*
 * Finds a button by a loosely written name and confirms that a press at its centre would land on
 * it. Find walks the object trees and compares normalized names, then Reachable takes the point
 * from Centre and asks the interface system what lies there. A button that is covered, inactive or
 * not laid out is therefore not returned, even if its name matches.
 */
#include "play/ScreenButtons.hpp"

#include <cctype>
#include <functional>

#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiSystem.hpp"

namespace velspan {

std::string ScreenButtons::Normalize(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == ' ' || c == '-' || c == '_') continue;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    constexpr std::string_view word = "button";
    // The word is cut from one end only, and only when something remains: "button_switch" gives
    // "switch", while a plain "Button" stays "button" and does not become empty.
    if (out.size() > word.size() && out.starts_with(word)) out.erase(0, word.size());
    else if (out.size() > word.size() && out.ends_with(word)) out.erase(out.size() - word.size());
    return out;
}

std::optional<engine::Vector2> ScreenButtons::Centre(const engine::Object& element) {
    auto* rect = element.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const engine::RectF r = rect->GetRect();
    if (r.IsEmpty()) return std::nullopt;
    const engine::Vector2 screen = rect->LocalToScreen({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    engine::Vector2 back;
    // The converted point is not used; the call only tests that the element's transform can be
    // inverted.
    if (!rect->ScreenToLocal(screen, back)) return std::nullopt;  // not laid out, or scaled to nothing
    return screen;
}

bool ScreenButtons::Reachable(const engine::Object& element) {
    if (!element.IsActiveInHierarchy() || element.IsPendingDestroy()) return false;
    auto centre = Centre(element);
    engine::UiSystem* ui = engine::UiSystem::Current();
    if (!centre || !ui) return false;
    engine::Object* target = ui->TargetAt(*centre);
    // The topmost target may be a label or icon inside the button, so a descendant counts as a hit
    // too.
    return target && (target == &element || target->IsChildOf(&element));
}

engine::Object* ScreenButtons::Find(std::string_view name) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    const std::string wanted = Normalize(name);
    engine::Object* found = nullptr;
    auto visit = [&](auto& self, engine::Object& o) -> void {
        // An inactive object ends the search of its whole subtree, as its children cannot be shown
        // either.
        if (found || !o.IsActiveInHierarchy()) return;
        const bool pressable = o.GetComponent<engine::Selectable>() || o.GetComponent<engine::PointerHandler>();
        // A match that cannot be reached does not end the search, so a second button of the same
        // name can still be found.
        if (pressable && Normalize(o.GetName()) == wanted && Reachable(o)) {
            found = &o;
            return;
        }
        for (auto& child : o.Children()) self(self, *child);
    };
    // The active scene comes first, so its button wins over one of the same name in the persistent
    // scene.
    for (engine::Scene* scene : {&runtime->ActiveScene(), &runtime->PersistentScene()})
        for (auto& root : scene->Roots()) visit(visit, *root);
    return found;
}

}  // namespace velspan
