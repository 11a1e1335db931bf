#pragma once
#include <string>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// A level's own settings, carried by its template: at the level's first frame it publishes the
// zoom ratio, the skip-level button schedule, the switch lock and the guide message.
class MapConfig : public engine::Component {
public:
    static inline float maxCameraRatio = 0;  // the zoom ratio of the current level

    float maxScaleCamera = 2;
    float m_waitFirstTimeSkip = 20;       // s; below 0: the skip button is in at once for good
    float m_waitAfterFirstTimeSkip = 10;  // s before it comes in again after it was hidden
    float m_visibleTimeSkip = -1;         // s it stays in; below 0: for good
    bool m_lockSwapPlayer = false;
    std::string m_message;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"maxScaleCamera", &MapConfig::maxScaleCamera},
                          engine::Field{"m_waitFirstTimeSkip", &MapConfig::m_waitFirstTimeSkip},
                          engine::Field{"m_waitAfterFirstTimeSkip", &MapConfig::m_waitAfterFirstTimeSkip},
                          engine::Field{"m_visibleTimeSkip", &MapConfig::m_visibleTimeSkip},
                          engine::Field{"m_lockSwapPlayer", &MapConfig::m_lockSwapPlayer},
                          engine::Field{"m_message", &MapConfig::m_message}};
    }

    void Start() override;

private:
    engine::Sequence ShowSkip();
    engine::Sequence HideSkip();
    engine::Sequence AgainSkip();
};

}  // namespace velspan
