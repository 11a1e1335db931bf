/*
 * Connects a SkeletonState to an object's frame cycle: it is built lazily from the data fields,
 * advanced in Update and painted in Draw. Non-const access goes through GetState, which makes sure
 * the state is built first.
 */
#include "engine/skeleton/SkeletonAnimation.hpp"

#include "engine/render/Painter.hpp"
#include "engine/scene/Object.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"
#include "engine/skeleton/SkeletonSetup.hpp"
#include "engine/time/Time.hpp"

namespace engine {

void SkeletonAnimation::Initialize(bool overwrite) {
    if (m_initialized && !overwrite) return;
    m_initialized = true;
    SetUpSkeleton(m_state, {m_skeletonName, m_initialSkin, m_initialAnimation, m_loop, m_timeScale},
                  "SkeletonAnimation on " + GetObject().GetName());
}

SkeletonState& SkeletonAnimation::GetState() {
    Initialize();
    return m_state;
}

void SkeletonAnimation::Update() {
    GetState().Update(m_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void SkeletonAnimation::Draw(DrawContext& context) {
    SkeletonState& state = GetState();
    SkeletonDrawerRegistry* drawers = SkeletonDrawerRegistry::Current();
    if (!state.IsMeshVisible() || !state.GetData() || !drawers) return;
    Painter& painter = context.painter;
    painter.PushTransform();
    // Mirrors about the local x origin; the surrounding push and pop keep the flip from reaching
    // later drawing.
    if (state.GetFlipX()) painter.Scale(-1, 1);
    SkeletonPose pose = state.GetPose();
    pose.tint = m_color;
    drawers->Draw(painter, pose);
    painter.PopTransform();
}

bool SkeletonAnimation::GetLocalBounds(RectF& bounds) const {
    // Being const, this reads m_state directly and cannot trigger the build.
    const SkeletonData* data = m_state.GetData();
    if (!data) return false;
    bounds = data->GetBounds();
    // Mirroring swaps the edges: a box from x 10 to 40 becomes -40 to -10, so the new left edge is
    // the negated right one.
    if (m_state.GetFlipX()) bounds.x = -bounds.Right();
    return true;
}

}  // namespace engine
