/*
 * Paints the ball for a pose: a look from its skin and a frame from its animation clocks, both
 * handed to the painter.
 */
#include "ball/art/BallDrawer.hpp"

#include "ball/art/BallFrame.hpp"
#include "ball/art/BallPainter.hpp"

namespace velspan {

void BallDrawer::Draw(engine::Painter& painter, const engine::SkeletonPose& pose) {
    std::string_view lookName = pose.Attachment("body");
    // Without a body attachment, the skin name picks the look.
    if (lookName.empty()) lookName = pose.skinName;
    const BallLook look = m_looks ? m_looks->Get(lookName) : BallLookBook::Fallback(lookName);
    const BallFrame frame = BallMotion::Compute(pose.animation, pose.time, pose.duration, pose.trackTime);
    BallPainter::Paint(painter, look, frame, art::Ink{pose.tint});
}

}  // namespace velspan
