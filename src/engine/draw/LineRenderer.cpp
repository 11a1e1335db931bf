/*
 * Keeps a line's points and draws them as tapered bands with discs at the bends. Draw first adds
 * up the length along the line, then reads width and colour at each point from its share of the
 * total, so bands and discs agree where they meet. The setters hold the count within MAX_POINTS. A
 * non-finite point is left out of the bounds but stops the whole line from being drawn.
 */
#include "engine/draw/LineRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.hpp"
#include "engine/render/Painter.hpp"

namespace engine {
namespace {

bool Finite(Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    if (count < 0 || count > MAX_POINTS) {
        Log::Warning("line on \"%s\": %d points clamped to 0..%d", GetObject().GetName().c_str(), count, MAX_POINTS);
        count = std::clamp(count, 0, MAX_POINTS);
    }
    m_positions.resize(static_cast<std::size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= GetPositionCount()) {
        Log::Warning("line on \"%s\": point %d outside its %d points", GetObject().GetName().c_str(), index,
                     GetPositionCount());
        return;
    }
    m_positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) {
        Log::Warning("line on \"%s\": point %d outside its %d points", GetObject().GetName().c_str(), index,
                     GetPositionCount());
        return {};
    }
    return m_positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    // Points beyond MAX_POINTS are dropped without a log entry.
    const std::size_t count = std::min(positions.size(), static_cast<std::size_t>(MAX_POINTS));
    m_positions.assign(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(count));
}

bool LineRenderer::GetLocalBounds(RectF& bounds) const {
    bounds = {};
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (const Vector3& p : m_positions) {
        if (!Finite(p)) continue;
        // The first finite point seeds both extremes; otherwise the starting zeros would stretch
        // the box to the origin.
        minX = any ? std::min(minX, p.x) : p.x, maxX = any ? std::max(maxX, p.x) : p.x;
        minY = any ? std::min(minY, p.y) : p.y, maxY = any ? std::max(maxY, p.y) : p.y;
        any = true;
    }
    // With no finite point the bounds are empty but still reported as known.
    if (!any) return true;
    // Width between the ends never exceeds the wider end, so half of that pads every side. Points
    // from x = 0 to 4 with widths 0.2 and 0.6 give x = -0.3 and a box width of 4.6.
    const float half = 0.5f * std::max({m_startWidth, m_endWidth, 0.0f});
    bounds = {minX - half, minY - half, maxX - minX + 2 * half, maxY - minY + 2 * half};
    return true;
}

void LineRenderer::Draw(DrawContext& context) {
    const std::size_t n = m_positions.size();
    if (n < 2 || !std::all_of(m_positions.begin(), m_positions.end(), Finite)) return;
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i)
        along[i] = along[i - 1] + Vector2::Distance(m_positions[i - 1], m_positions[i]);
    const float total = along.back();
    // Coincident points give a total of 0, which the two lambdas below would divide by; the
    // negated test also catches NaN.
    if (!(total > 0) || !std::isfinite(total)) return;
    // For points (0,0), (3,0), (3,1) the lengths are 0, 3 and 4. The middle point lies at 0.75, so
    // widths 0.2 to 0.6 give 0.5 there.
    auto widthAt = [&](std::size_t i) { return m_startWidth + (m_endWidth - m_startWidth) * (along[i] / total); };
    auto colorAt = [&](std::size_t i) { return Color::Lerp(m_startColor, m_endColor, along[i] / total); };

    Painter& painter = context.painter;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vector2 a = m_positions[i], b = m_positions[i + 1];
        const float length = along[i + 1] - along[i];
        // Repeated points leave a segment without length or direction.
        if (!(length > 0)) continue;
        // Negative widths become 0, so a band can taper to a point; it is skipped only when both
        // ends are 0.
        const float wa = std::max(0.0f, widthAt(i)) * 0.5f, wb = std::max(0.0f, widthAt(i + 1)) * 0.5f;
        if (!(wa > 0) && !(wb > 0)) continue;
        // Each segment is a band along its own x axis, so the painter's gradient runs along it.
        painter.PushTransform();
        painter.Translate(a.x, a.y);
        painter.Rotate(std::atan2(b.y - a.y, b.x - a.x) * RAD2DEG);
        const PointF band[4] = {{0, -wa}, {length, -wb}, {length, wb}, {0, wa}};
        painter.FillPolygon(band, Fill::Horizontal(colorAt(i), colorAt(i + 1)));
        painter.PopTransform();
    }
    // Round bends close the gaps between the bands.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const float radius = widthAt(i) * 0.5f;
        if (radius > 0 && along[i] > along[i - 1] && along[i + 1] > along[i])
            painter.FillCircle({m_positions[i].x, m_positions[i].y}, radius, colorAt(i));
    }
}

}  // namespace engine
