#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Easing curves by name. Scene data names them with the enumerator's own spelling ("OutQuad").
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
};

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// Maps a time fraction to a progress fraction. t is clamped to [0, 1]; 0 gives exactly 0 and 1
// exactly 1 for every curve. The back curves overshoot in between.
float EvaluateEase(Ease ease, float t);

// Exact, case-sensitive match on the enumerator's name; anything else is nullopt (the caller logs).
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
