/*
 * Works out how much of a collider lies below a horizontal water line and pushes its body
 * accordingly. Apply turns each fixture into world space, gets its submerged area and centroid
 * from PolygonBelow or CircleBelow, and merges these into one area-weighted point. Lift, linear
 * drag and flow act at that point, so a partly submerged body is also turned.
 */
#include "engine/physics/BuoyancyEffector2D.hpp"

#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/ShapeBuilder.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

namespace {
struct Submerged {
    float area = 0;
    b2Vec2 centroid{0, 0};
};

// The part of a world polygon below y = surface (Sutherland-Hodgman against one line).
Submerged PolygonBelow(const std::vector<b2Vec2>& poly, float surface) {
    std::vector<b2Vec2> clip;
    for (size_t i = 0; i < poly.size(); ++i) {
        b2Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        bool ain = a.y <= surface, bin = b.y <= surface;
        if (ain) clip.push_back(a);
        // The edge crosses the surface, so its ends differ in height and the division is sound.
        // From y = 1 to y = -1 with the surface at 0, t is 0.5.
        if (ain != bin) {
            float t = (surface - a.y) / (b.y - a.y);
            clip.push_back(a + t * (b - a));
        }
    }
    Submerged s;
    if (clip.size() < 3) return s;
    float twice = 0;
    b2Vec2 c(0, 0);
    for (size_t i = 0; i < clip.size(); ++i) {
        b2Vec2 a = clip[i], b = clip[(i + 1) % clip.size()];
        // Sums the signed area twice over. Dividing the centroid by the same signed value cancels
        // the sign, so either winding works. A 2 x 2 square from the origin with the surface at 1
        // gives area 2 and centroid (1, 0.5).
        float cross = b2Cross(a, b);
        twice += cross;
        c += cross * (a + b);
    }
    if (std::fabs(twice) < 1e-9f) return s;
    s.area = std::fabs(twice) * 0.5f;
    s.centroid = (1.0f / (3.0f * twice)) * c;
    return s;
}

// The part of a circle below y = surface.
Submerged CircleBelow(b2Vec2 center, float r, float surface) {
    Submerged s;
    float d = surface - center.y;  // the surface's height above the centre
    // These two exits, fully above and fully below, also keep the square root and acos below
    // within their domains.
    if (d <= -r) return s;
    if (d >= r) return {PI * r * r, center};
    // This is half the chord's length.
    float chord = std::sqrt(r * r - d * d);
    float above = r * r * std::acos(d / r) - d * chord;  // the cap above the surface
    float full = PI * r * r;
    s.area = full - above;
    float capCentroid = above > 1e-9f ? (2.0f * chord * chord * chord) / (3.0f * above) : r;
    // The two parts must balance around the centre, so the submerged centroid sinks by the cap's
    // share. With r = 1 and d = 0 both areas are about 1.571 and it lies about 0.424 below the
    // centre.
    s.centroid = {center.x, center.y - above * capCentroid / s.area};
    return s;
}
}  // namespace

float BuoyancyEffector2D::SurfaceY() const { return GetTransform().TransformPoint({0, m_surfaceLevel}).y; }

void BuoyancyEffector2D::Apply(const Collider2D&, const Collider2D& inside, b2Body& body) {
    float surface = SurfaceY();
    Submerged total;
    b2Vec2 weighted(0, 0);
    for (b2Fixture* f : inside.m_fixtures) {
        // Shapes other than circles and polygons keep zero area and add nothing.
        Submerged s;
        const b2Shape* shape = f->GetShape();
        if (shape->GetType() == b2Shape::e_circle) {
            auto* c = static_cast<const b2CircleShape*>(shape);
            s = CircleBelow(body.GetWorldPoint(c->m_p), c->m_radius, surface);
        } else if (shape->GetType() == b2Shape::e_polygon) {
            auto* p = static_cast<const b2PolygonShape*>(shape);
            std::vector<b2Vec2> world;
            for (int i = 0; i < p->m_count; ++i) world.push_back(body.GetWorldPoint(p->m_vertices[i]));
            s = PolygonBelow(world, surface);
        }
        total.area += s.area;
        weighted += s.area * s.centroid;
    }
    // Nothing is under water, so there is no point to push at; this also skips the flow.
    if (total.area <= 0) return;
    b2Vec2 at = (1.0f / total.area) * weighted;
    float g = std::fabs(PhysicsWorld2D::GRAVITY_Y);
    body.ApplyForce(b2Vec2(0, m_density * total.area * g), at, true);
    // The velocity at the submerged point includes the body's spin, so drag there also resists
    // rotation.
    b2Vec2 v = body.GetLinearVelocityFromWorldPoint(at);
    body.ApplyForce(-m_drag * total.area * v, at, true);
    // Multiplying by the inertia cancels it out of the resulting angular acceleration, so light
    // and heavy bodies lose spin at the same rate.
    body.ApplyTorque(-m_angularDrag * total.area * body.GetInertia() * body.GetAngularVelocity(), true);
    if (m_flowMagnitude != 0) {
        float r = m_flowAngle * DEG2RAD;
        // Unlike lift and drag, the flow force does not grow with the submerged area.
        body.ApplyForce(m_flowMagnitude * b2Vec2(std::cos(r), std::sin(r)), at, true);
    }
}

}  // namespace engine
