#pragma once
#include "engine/render/Color.hpp"
#include "engine/render/PointF.hpp"

namespace engine {

// One corner of a triangle given to Painter::DrawVertices; uv in 0..1 of the texture, if any.
struct Vertex {
    PointF position;
    Color color;
    PointF uv;
};

}  // namespace engine
