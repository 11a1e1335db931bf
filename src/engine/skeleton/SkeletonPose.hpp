#pragma once
#include <string_view>

#include "engine/render/Color.hpp"
#include "engine/skeleton/Skin.hpp"

namespace engine {

// What a drawer paints: the skeleton's kind, dress and where its animation stands. It points
// into the skeleton's state and is valid for the one Draw call it is handed to.
struct SkeletonPose {
    std::string_view kind;
    std::string_view dataName;
    std::string_view skinName;        // empty when no skin is set
    const Skin* attachments = nullptr;  // the default skin's attachments overlaid by the skin's
    std::string_view animation;       // empty when nothing plays
    float time = 0;                   // s into the current pass
    float duration = 0;               // s of one pass
    float normalizedTime = 0;         // time / duration, 0..1 (0 for a zero-length animation)
    float trackTime = 0;              // s since the animation was set, loops included
    bool loop = false;
    bool flipX = false;  // already applied to the painter's transform; for art that keeps its light
    Color tint = Color::White();

    // The attachment shown in slot, or empty.
    std::string_view Attachment(std::string_view slot) const {
        if (!attachments) return {};
        const std::string* name = attachments->GetAttachment(slot);
        return name ? std::string_view(*name) : std::string_view();
    }
    // color multiplied by the tint.
    Color Tinted(const Color& color) const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
};

}  // namespace engine
