#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PointF.hpp"
#include "engine/skeleton/Skin.hpp"

namespace engine {

// A mark inside an animation ("attackready" at 0.35 s) with its optional payload.
struct SkeletonEvent {
    std::string name;
    float time = 0;  // s from the animation's start
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    bool operator==(const SkeletonEvent&) const = default;
};

// The shared, read-only description of one kind of skeleton: its skins and its animations.
// How a pose looks is up to the drawer registered for the data's kind.
//
// Text form (JSON):
//   {"kind": "ball", "bounds": [x, y, w, h],
//    "skins": [{"name": "default", "attachments": {"slot": "attachment", ...}}, ...],
//    "animations": [{"name": "idle", "duration": 1.2,
//                    "events": [{"name": "step", "time": 0.3, "int": 1, "float": 0.5, "string": "x"}]}]}
// Bounds are in skeleton units with y up around the skeleton's origin; an interface skeleton
// fits them into its rectangle.
class SkeletonData {
public:
    struct Animation {
        std::string name;
        float duration = 0;                // s
        std::vector<SkeletonEvent> events;  // by time, then data order
    };

    // Reads the text form. Each bad element is skipped (a bad bounds or kind keeps its default)
    // and described in errors; nullopt when the text is not a JSON object at all.
    static std::optional<SkeletonData> Parse(std::string name, std::string_view text, std::vector<std::string>& errors);

    const std::string& GetName() const { return m_name; }
    const std::string& GetKind() const { return m_kind; }
    const RectF& GetBounds() const { return m_bounds; }

    const std::vector<Skin>& GetSkins() const { return m_skins; }
    const Skin* FindSkin(std::string_view name) const;
    // The skin named "default": what every slot shows unless the current skin says otherwise.
    const Skin* GetDefaultSkin() const { return FindSkin("default"); }

    // In data order.
    const std::vector<Animation>& GetAnimations() const { return m_animations; }
    const Animation* FindAnimation(std::string_view name) const;

    // For code-built data (tests, tools).
    SkeletonData() = default;
    SkeletonData(std::string name, std::string kind) : m_name(std::move(name)), m_kind(std::move(kind)) {}
    void AddSkin(Skin skin) { m_skins.push_back(std::move(skin)); }
    void AddAnimation(Animation animation);
    void SetBounds(const RectF& bounds) { m_bounds = bounds; }

private:
    std::string m_name;
    std::string m_kind;
    RectF m_bounds{-0.5f, -0.5f, 1.0f, 1.0f};
    std::vector<Skin> m_skins;
    std::vector<Animation> m_animations;
};

}  // namespace engine
