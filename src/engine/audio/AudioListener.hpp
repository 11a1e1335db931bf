#pragma once
#include "engine/scene/Component.hpp"

namespace engine {

// The ear of positioned sounds: while enabled on an active object, its position is where the
// bound AudioSystem listens from. With several enabled, the one enabled last listens; when it is
// switched off, the previous one still enabled takes over.
class AudioListener : public Component {
public:
    /// @return the listener in effect, nullptr when none is enabled.
    static AudioListener* Current();

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply() const;
    void Unlist();
};

}  // namespace engine
