#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Event.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonPose.hpp"
#include "engine/skeleton/Skin.hpp"
#include "engine/skeleton/TrackEntry.hpp"

namespace engine {

// A live skeleton: its data, its skin and the animation playing on track 0, advanced by Update.
// Callbacks (state lists after the entry's own):
// - completeEvent: at the end of every pass of a looping animation and once at the end of a
//   single pass. An animation replaced before its end reports none.
// - animationEvent: each time the track time passes an event's time, once per pass.
// A handler may set another animation; the replaced entry then reports nothing more, and the new
// one starts at 0 with the next update.
class SkeletonState {
public:
    explicit SkeletonState(std::shared_ptr<const SkeletonData> data = nullptr);
    SkeletonState(const SkeletonState&) = delete;
    SkeletonState& operator=(const SkeletonState&) = delete;

    // Swaps the data; the track and the skin are cleared, the callback lists are kept.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* GetData() const { return m_data.get(); }
    const std::shared_ptr<const SkeletonData>& GetDataShared() const { return m_data; }

    // Replaces what track plays, from its start. Only track 0 exists; an unknown name or another
    // track is logged and changes nothing (nullptr).
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // The entry playing on track, or nullptr.
    TrackEntry* GetCurrent(int track = 0) const;
    // The name of the animation on track 0, or empty.
    std::string_view GetCurrentAnimationName() const;
    // Stops track 0 without a completion; the pose goes back to rest.
    void ClearTrack(int track = 0);

    // Advances the track by delta s times the time scales and raises what it passes. Negative
    // deltas count as 0; a call made from inside a callback does nothing.
    void Update(float delta);
    float GetTimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0 ? 0 : scale; }

    // Skins. FindSkin looks in the data; SetSkin by name logs and keeps the current skin when
    // the data has none of that name. A skin set by value may be one made in code (Skin::Combine).
    const Skin* FindSkin(std::string_view name) const;
    bool SetSkin(std::string_view name);
    void SetSkin(Skin skin);
    const Skin* GetSkin() const { return m_hasSkin ? &m_skin : nullptr; }
    std::string_view GetSkinName() const { return m_hasSkin ? std::string_view(m_skin.GetName()) : std::string_view(); }
    // What each slot shows: the default skin's attachments overlaid by the skin's.
    const Skin& GetAttachments() const { return m_resolved; }

    // Hides the drawing while the animation runs on.
    void SetMeshVisible(bool visible) { m_meshVisible = visible; }
    bool IsMeshVisible() const { return m_meshVisible; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool GetFlipX() const { return m_flipX; }

    // The pose to hand a drawer now (untinted; components add their colour); valid until the
    // state changes.
    SkeletonPose GetPose() const;

    Event<TrackEntry&> completeEvent;
    Event<TrackEntry&, const SkeletonEvent&> animationEvent;

private:
    void Advance(const std::shared_ptr<TrackEntry>& entry, double delta);
    // Raises the events of entry with times in [from, to), and those at to when includeEnd.
    // False when a handler replaced the entry.
    bool RaiseEvents(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool includeEnd);
    bool RaiseComplete(const std::shared_ptr<TrackEntry>& entry);
    void Resolve();
    std::string Describe() const;

    std::shared_ptr<const SkeletonData> m_data;
    std::shared_ptr<TrackEntry> m_current;
    float m_timeScale = 1;
    Skin m_skin;
    bool m_hasSkin = false;
    Skin m_resolved;
    bool m_meshVisible = true;
    bool m_flipX = false;
    bool m_updating = false;
};

}  // namespace engine
