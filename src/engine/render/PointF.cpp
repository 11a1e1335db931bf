/*
 * Computes the overlap and the bounding box of two rectangles, with separate handling for empty
 * results and empty inputs.
 */
#include "engine/render/PointF.hpp"

#include <algorithm>

namespace engine {

RectF RectF::Intersect(const RectF& a, const RectF& b) {
    float left = std::max(a.x, b.x);
    float top = std::max(a.y, b.y);
    float right = std::min(a.Right(), b.Right());
    float bottom = std::min(a.Bottom(), b.Bottom());
    // Rectangles that merely touch count as not overlapping.
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

RectF RectF::Union(const RectF& a, const RectF& b) {
    // Without these checks an empty rectangle's position would still stretch the box.
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    float left = std::min(a.x, b.x);
    float top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

}  // namespace engine
