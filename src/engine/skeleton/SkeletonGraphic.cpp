/*
 * Plays a skeleton and paints it fitted into an interface rectangle. Update and Draw both reach
 * the state through GetState, which sets it up on first use, so neither depends on Awake having
 * run.
 */
#include "engine/skeleton/SkeletonGraphic.hpp"

#include <algorithm>

#include "engine/render/Painter.hpp"
#include "engine/scene/Object.hpp"
#include "engine/skeleton/SkeletonDrawer.hpp"
#include "engine/skeleton/SkeletonSetup.hpp"
#include "engine/time/Time.hpp"

namespace engine {

void SkeletonGraphic::Initialize(bool overwrite) {
    if (m_initialized && !overwrite) return;
    // Set before the setup and whatever its outcome, so missing data is not looked up and logged
    // again each frame; a retry needs overwrite.
    m_initialized = true;
    SetUpSkeleton(m_state, {m_skeletonName, m_initialSkin, m_initialAnimation, m_loop, m_timeScale},
                  "SkeletonGraphic on " + GetObject().GetName());
}

SkeletonState& SkeletonGraphic::GetState() {
    Initialize();
    return m_state;
}

void SkeletonGraphic::Update() {
    GetState().Update(m_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void SkeletonGraphic::Draw(Painter& painter, const RectF& rect) {
    SkeletonState& state = GetState();
    SkeletonDrawerRegistry* drawers = SkeletonDrawerRegistry::Current();
    if (!state.IsMeshVisible() || !state.GetData() || !drawers || rect.IsEmpty()) return;
    const RectF& bounds = state.GetData()->GetBounds();
    // The smaller ratio keeps the whole bounds visible: a 200 by 100 rectangle and 1 by 1 bounds
    // give min(200, 100) = 100 units per skeleton unit.
    const float scale = std::min(rect.w / bounds.w, rect.h / bounds.h);
    painter.PushTransform();
    painter.Translate(rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f);
    painter.Scale(scale, -scale);  // skeleton units, y up
    painter.Translate(-(bounds.x + bounds.w * 0.5f), -(bounds.y + bounds.h * 0.5f));
    // Applied last, so it mirrors around the skeleton's origin rather than the centre of its
    // bounds.
    if (state.GetFlipX()) painter.Scale(-1, 1);
    SkeletonPose pose = state.GetPose();
    pose.tint = DrawColor();
    drawers->Draw(painter, pose);
    painter.PopTransform();
}

}  // namespace engine
