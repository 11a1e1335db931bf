#pragma once
#include <map>
#include <span>
#include <vector>

#include "engine/render/Mesh.hpp"

namespace engine {

// Where the antialiasing band runs, in target units: from inset inside an edge to outset outside it.
struct EdgeBand {
    float inset = 0;
    float outset = 0;
    bool IsEmpty() const { return !(inset + outset > 0); }
};

// Turns outlines into triangles. Works in target coordinates, so that the antialiasing band is
// a fixed fraction of a pixel whatever transform produced the points. Every filled shape comes
// out as two meshes: the interior (opaque when its colours are) and a band that fades from the
// shape's colour to transparent across the edge; drawing them apart lets the software renderer
// copy opaque interiors without blending.
class Tessellator {
public:
    // Segments for a full circle whose radius covers that many target pixels: a multiple of 4,
    // 8..128, keeping every chord within tolerance pixels of the arc.
    static int CircleSegments(float radiusPixels, float tolerance = 0.25f);
    // Points on the unit circle, point k at angle 2*pi*k/segments; cached per count.
    const std::vector<PointF>& UnitCircle(int segments);
    // Four arcs of segmentsPerCorner steps (a plain rectangle when radius is 0).
    static void RoundedRectOutline(const RectF& rect, float radius, int segmentsPerCorner, std::vector<PointF>& out);

    static float SignedArea(std::span<const PointF> points);
    // Convex and simple (winds once); collinear points allowed.
    static bool IsConvex(std::span<const PointF> points);
    // Ear clipping of a simple polygon of either winding; appends index triples. A polygon that
    // crosses itself gets a fan over what is left once no ear can be found.
    static void EarClip(std::span<const PointF> points, std::vector<int>& triangles);

    // Fills a closed outline with a colour per point. A band that is not empty adds the
    // antialiasing band: the interior shrinks by band.inset and the band, fading to transparent,
    // runs on to band.outset outside the outline.
    void FillPolygon(std::span<const PointF> points, std::span<const SDL_Color> colors, bool convex, EdgeBand band,
                     Mesh& interior, Mesh& bandMesh);
    // A fan from the centre (inner colour) to the rim (outer colour).
    void FillRadial(PointF centre, std::span<const PointF> rim, SDL_Color inner, SDL_Color outer, EdgeBand band,
                    Mesh& interior, Mesh& bandMesh);
    // A line of the given half width along the points (butt ends, mitred joins, the mitre
    // limited to 4 half widths), with the antialiasing band on both sides.
    void Stroke(std::span<const PointF> points, bool closed, float halfWidth, SDL_Color color, EdgeBand band,
                Mesh& core, Mesh& bandMesh);

private:
    // Copies points (and colours) without consecutive duplicates into the scratch buffers.
    void Clean(std::span<const PointF> points, std::span<const SDL_Color> colors, bool closed);
    // Unit outward offsets at each scratch point, lengthened for the mitre.
    void Miters(bool closed, float orientation);

    std::map<int, std::vector<PointF>> m_circles;
    std::vector<PointF> m_points;
    std::vector<SDL_Color> m_colors;
    std::vector<PointF> m_miters;
    std::vector<int> m_triangles;
};

}  // namespace engine
