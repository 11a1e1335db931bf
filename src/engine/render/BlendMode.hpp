#pragma once

namespace engine {

enum class BlendMode {
    Alpha,     // source over destination, by the source's alpha
    Additive,  // destination + source * alpha: glows, sparks
    Multiply,  // destination * source, faded toward no change by the source's alpha
};

}  // namespace engine
