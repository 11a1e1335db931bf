#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"

namespace velspan {

// The busy overlay shown while a rewarded video is asked for or up. A request that never ends is
// dropped after 30 s: the overlay hides and the ad service forgets the request. The wait counts
// real time, because videos are also asked for while the game stands still (a paused level).
class CircleLoading : public engine::Component {
public:
    static constexpr float TIMEOUT = 30.0f;  // s

    static constexpr auto Fields() { return std::tuple{engine::Field{"m_fader", &CircleLoading::m_fader}}; }

    void OnActive(bool active);
    void Awake() override;
    bool Waiting() const { return m_timer.IsRunning(); }

    engine::Handle<engine::Object> m_fader;

private:
    engine::Sequence Timeout();
    engine::SequenceHandle m_timer;
};

}  // namespace velspan
