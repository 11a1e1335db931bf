/*
 * Holds indexed triangles in SDL's vertex format and converts float colours to the 8-bit ones
 * those vertices carry. Painter builds such meshes shape by shape and appends them to its batch.
 */
#pragma once
#include <SDL2/SDL_render.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Color.hpp"
#include "engine/render/PointF.hpp"

namespace engine {

inline SDL_Color ToSdlColor(const Color& c) {
    auto byte = [](float v) {
        if (!(v > 0.0f)) return Uint8{0};  // NaN too
        // Caps before scaling, so 1.7 gives 255, and rounds instead of cutting, so 0.5 becomes
        // 127.5 and then 128.
        return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Triangles in target coordinates, ready for SDL_RenderGeometry.
struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool IsEmpty() const { return indices.empty(); }
    int AddVertex(PointF p, SDL_Color color, PointF uv = {}) {
        vertices.push_back({{p.x, p.y}, color, {uv.x, uv.y}});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void AddQuad(int a, int b, int c, int d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
    // Also true for a mesh with no vertices, as all_of is on an empty range.
    bool IsOpaque() const {
        return std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
    }
};

}  // namespace engine
