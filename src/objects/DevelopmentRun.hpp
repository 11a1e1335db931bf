#pragma once
#include "engine/services/DeviceInfo.hpp"
#include "engine/services/DeviceServices.hpp"

namespace velspan {

// A development run (--dev) grants ad-gated level pickups at once, without a video.
inline bool IsDevelopmentRun() {
    engine::DeviceServices* services = engine::DeviceServices::Current();
    return services && services->Device().IsDevelopment();
}

}  // namespace velspan
