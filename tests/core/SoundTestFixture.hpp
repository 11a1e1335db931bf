#pragma once
#include <string>
#include <vector>

#include "ModelFixture.hpp"
#include "core/AudioHelper.hpp"
#include "core/SoundManager.hpp"
#include "engine/audio/AudioComponents.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Wav.hpp"
#include "engine/scene/SceneFile.hpp"
#include "engine/scene/SceneFixture.hpp"

namespace velspan::testing {

// The start-up scene's sound service as scene data: an inactive audio template (a fully
// positioned source and its AudioHelper) under the SoundManager, which lists the game's clips.
inline constexpr const char* SOUND_SCENE = R"({"objects": [
  {"id": 1, "name": "SoundManager", "components": [{"type": "SoundManager", "fields": {
     "m_audioTemplate": {"ref": 2},
     "m_clips": ["click", "collect-coin", "ball-jump", "music-main", "music-game-2"]}}],
   "children": [
     {"id": 2, "name": "AudioTemplate", "active": false, "components": [
        {"type": "AudioSource", "fields": {"m_spatialBlend": 1.0, "m_maxDistance": 20}},
        {"type": "AudioHelper", "fields": {"m_source": {"ref": 2}}}]}]}]})";

// A loaded player, a silent audio system with the clips above (and one the service does not
// list), and scenes "Loading" (with the service), "Main" and "Game" (empty).
class SoundFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        MainModel::LoadUserInfo();
        for (const char* clip : {"click", "collect-coin", "music-main", "music-game-2"}) audio.AddClip(clip, ClipOf(0.5));
        audio.AddClip("ball-jump", ClipOf(2.0));
        audio.AddClip("unlisted", ClipOf(0.5));
        engine::ComponentRegistry& registry = f.runtime.Registry();
        engine::RegisterAudioComponents(registry);
        registry.Add<SoundManager>("SoundManager");
        registry.Add<AudioHelper>("AudioHelper");
        f.runtime.RegisterScene("Loading", [&context = f.runtime.SceneContext()](engine::Scene& scene) {
            std::vector<std::string> errors;
            auto file = engine::SceneFile::Parse(SOUND_SCENE, "Loading.json", errors);
            return file && file->BuildInto(scene, nullptr, context);
        });
        for (const char* name : {"Main", "Game"}) f.runtime.RegisterScene(name, [](engine::Scene&) { return true; });
    }

    // Starts the service as the start-up scene does, then moves on to the main menu.
    void StartService() {
        ASSERT_TRUE(f.runtime.LoadSceneImmediate("Loading"));
        f.runtime.LoadScene("Main");
        f.Frames(1);
    }
    void SwitchScene(const char* name) {
        f.runtime.LoadScene(name);
        f.Frames(1);
    }

    static std::vector<std::uint8_t> ClipOf(double seconds) {
        return engine::Wav::EncodeMono16(std::vector<std::int16_t>(std::size_t(seconds * 22050), 800), 22050);
    }
    static engine::AudioSource* SourceOf(engine::Object* o) {
        return o ? o->GetComponent<engine::AudioSource>() : nullptr;
    }
    static float VolumeOf(engine::Object* o) { return SourceOf(o)->GetVolume(); }

    RuntimeFixture f;
    engine::AudioSystem audio{true};
    engine::AudioSource::Binder binder{audio, f.runtime};
};

}  // namespace velspan::testing
