#pragma once
#include <string>
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

// A laser receiver: sends (m_key, true) when a beam first lights it and (m_key, false) once no
// beam has touched it for more than HOLD_TIME of game time.
class ObjectLaserReceiver : public engine::Component {
public:
    static constexpr double HOLD_TIME = 0.2;  // game seconds a receiver stays open after the beam

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_key", &ObjectLaserReceiver::m_key},
                          engine::Field{"m_anim", &ObjectLaserReceiver::m_anim}};
    }

    void Start() override;
    void Update() override;

    // A beam touches the receiver now.
    void Received();

    bool IsActive() const { return m_active; }

    std::string m_key;
    engine::Handle<engine::SkeletonAnimation> m_anim;  // "open" and "close", played once each
    double m_timeReceived = -1;                         // game time of the last touch
    bool m_received = false;
    bool m_active = false;

private:
    void Play(const char* animation);
};

}  // namespace velspan
