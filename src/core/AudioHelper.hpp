#pragma once
#include <string>
#include <tuple>

#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Math.hpp"

namespace velspan {

// On the sound service's audio template: plays one clip on the copy's source, flat or at a world
// position, and removes a one-shot copy once its clip has ended.
class AudioHelper : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{engine::Field{"m_source", &AudioHelper::m_source}}; }

    /// Flat (spatial blend 0). An empty clip name plays silence; a one-shot copy then goes at the next check.
    void Play(const std::string& clip, bool loop);
    /// At (position.x, position.y, 0), heard up to distance; the template's spatial blend stays.
    void Play3D(const std::string& clip, float distance, bool loop, engine::Vector2 position);

    /// @return the template's source; the copy's own AudioSource when the field is unset.
    engine::AudioSource* Source();

private:
    void StartCompletionWait(bool loop);
    engine::Sequence WaitForCompletion();

    engine::Handle<engine::AudioSource> m_source;
};

}  // namespace velspan
