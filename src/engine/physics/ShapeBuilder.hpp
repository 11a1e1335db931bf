#pragma once
#include <box2d/box2d.h>

#include <cmath>

#include "engine/scene/Math.hpp"

namespace engine {

class Collider2D;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Turns a collider's shapes into fixtures on the body it sits on (physics layer only).
class ShapeBuilder {
public:
    ShapeBuilder(Collider2D& collider, b2Body& body) : m_collider(collider), m_body(body) {}
    void Add(const b2Shape& shape);

    // A point of the collider's own space (offset included, before scale) in body coordinates.
    static b2Vec2 Place(Vector2 framePosition, float frameAngle, Vector2 frameScale, Vector2 local) {
        Vector2 v{local.x * frameScale.x, local.y * frameScale.y};
        float c = std::cos(frameAngle), s = std::sin(frameAngle);
        return {framePosition.x + c * v.x - s * v.y, framePosition.y + s * v.x + c * v.y};
    }

private:
    Collider2D& m_collider;
    b2Body& m_body;
};

}  // namespace engine
