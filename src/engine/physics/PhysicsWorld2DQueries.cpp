/*
 * Answers point, ray and box queries against the world's fixtures, filtered by layer mask. Each
 * query gathers candidate fixtures through a Box2D callback and finds their colliders through the
 * fixtures' user data. RaycastAll and BoxCastAll share Setup, which tidies the input, and
 * NearestPerCollider, which orders the result; the single-result forms return the front of the
 * matching list. RaycastAll also calls OverlapPointAll at its origin, so a ray that starts inside
 * a shape reports it at distance 0.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/CastGeometry.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/ShapeBuilder.hpp"

// PhysicsWorld2D's queries. Box2D finds the candidates; the answers come from the shapes' true
// outlines: Box2D's ray cast already ignores the polygon skin, its shape cast does not (and
// misses a shape the cast starts in), so box casts are swept here.

namespace engine {

namespace {
constexpr int32_t RAY_FILTER = -1;    // Box2D: ignore this fixture
constexpr float RAY_CONTINUE = 1.0f;  // Box2D: keep going, report every fixture on the ray

struct CastSetup {
    Vector2 direction;
    float distance = 0;
    bool point = false;  // a zero direction or length: a point overlap
};

// NaN, infinity of either sign and overlong distances become UNLIMITED_DISTANCE, so the cast's end
// stays finite. A negative distance becomes 0 and with it a point test.
CastSetup Setup(Vector2 direction, float distance) {
    CastSetup s;
    if (!std::isfinite(distance) || distance > PhysicsWorld2D::UNLIMITED_DISTANCE)
        distance = PhysicsWorld2D::UNLIMITED_DISTANCE;
    s.distance = std::max(distance, 0.0f);
    s.direction = direction.Normalized();
    s.point = s.distance <= 0 || s.direction.SqrLength() == 0;
    return s;
}

// The user data holds the collider's address as an integer; 0 comes back as null, which the
// callers skip.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

struct AabbCollector : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* fixture) override {
        fixtures.push_back(fixture);
        // True asks Box2D for the next fixture; false would end the query here.
        return true;
    }
};

struct RayCollector : b2RayCastCallback {
    int32_t mask = LayerMask::ALL;
    std::vector<RaycastHit2D>* hits = nullptr;
    // Must be set before the cast: Box2D reports a fraction of the segment, so 0.25 on a ray of
    // length 20 becomes distance 5.
    float length = 0;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(fixture);
        if (!c || !LayerMask::Contains(mask, c->GetObject().GetLayer())) return RAY_FILTER;
        hits->push_back({c, c->GetAttachedRigidbody(), FromB2(point), FromB2(normal), fraction * length, fraction});
        return RAY_CONTINUE;
    }
};

// Keeps each collider once, at its nearest hit, nearest first; initial overlaps (distance 0)
// keep the order they were found in.
void NearestPerCollider(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    std::vector<RaycastHit2D> out;
    // After the sort a collider's first entry is its nearest, so later ones are dropped: A at 3, B
    // at 2, A at 1 becomes A at 1, B at 2.
    for (auto& h : hits)
        if (std::none_of(out.begin(), out.end(), [&](auto& o) { return o.collider == h.collider; })) out.push_back(h);
    hits.swap(out);
}
}  // namespace

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, int32_t layerMask) {
    AabbCollector found;
    b2AABB box;
    // The small margin gives the search box some area. It only widens the candidate list;
    // TestPoint below decides with the exact point.
    box.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
    m_world->QueryAABB(&found, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : found.fixtures) {
        Collider2D* c = ColliderOf(f);
        if (!c || !LayerMask::Contains(layerMask, c->GetObject().GetLayer())) continue;
        if (!f->TestPoint(ToB2(point))) continue;  // polygons test their outline without the skin
        // A collider made of several fixtures can be found several times but is listed once.
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 point, int32_t layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    // First in the order Box2D reported the fixtures, which says nothing about depth or distance.
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                     int32_t layerMask) {
    CastSetup s = Setup(direction, distance);
    std::vector<RaycastHit2D> hits;
    // Box2D's ray cast reports no hit on a shape that contains the ray's start, so these are added
    // by hand, with the normal facing back along the ray.
    for (Collider2D* c : OverlapPointAll(origin, layerMask))
        hits.push_back({c, c->GetAttachedRigidbody(), origin, -s.direction, 0, 0});
    // Has to come before the cast, since Box2D needs a segment of non-zero length.
    if (s.point) return hits;
    std::vector<RaycastHit2D> along;
    RayCollector ray;
    ray.mask = layerMask;
    ray.hits = &along;
    ray.length = s.distance;
    m_world->RayCast(&ray, ToB2(origin), ToB2(origin + s.direction * s.distance));
    // If one fixture of a collider holds the origin and another is hit at distance 2, the entry at
    // 0 is the one that remains.
    hits.insert(hits.end(), along.begin(), along.end());
    NearestPerCollider(hits);
    return hits;
}

std::optional<RaycastHit2D> PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                    int32_t layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit2D> PhysicsWorld2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                     float distance, int32_t layerMask) {
    CastSetup s = Setup(direction, distance);
    // Negative sizes are mirrored and thin ones get a minimum half extent, so the box keeps four
    // distinct corners: size (-2, 0) gives hx = 1, hy = 0.0001.
    float hx = std::max(std::fabs(size.x) * 0.5f, 1e-4f), hy = std::max(std::fabs(size.y) * 0.5f, 1e-4f);
    float r = angle * DEG2RAD, cs = std::cos(r), sn = std::sin(r);
    std::array<Vector2, 4> box;
    // Counter-clockwise from the lower left. With hx = 2, hy = 1 and a 90 degree turn, the corner
    // (-2, -1) lands at (1, -2) from the origin.
    const Vector2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (size_t i = 0; i < 4; ++i)
        box[i] = origin + Vector2{cs * local[i].x - sn * local[i].y, sn * local[i].x + cs * local[i].y};

    Vector2 travel = s.point ? Vector2{} : s.direction * s.distance;
    // Bounds the corners at both ends of the move. On a slanted cast this covers more than the box
    // sweeps, so the exact sweep below still has to reject candidates.
    b2AABB area;
    area.lowerBound = area.upperBound = ToB2(box[0]);
    for (Vector2 p : box) {
        for (Vector2 q : {p, p + travel}) {
            area.lowerBound = b2Min(area.lowerBound, ToB2(q));
            area.upperBound = b2Max(area.upperBound, ToB2(q));
        }
    }
    AabbCollector found;
    m_world->QueryAABB(&found, area);

    // A point cast still needs a direction to sweep; it stops at once.
    Vector2 dir = s.point ? Vector2{1, 0} : s.direction;
    float reach = s.point ? 0.0f : s.distance;
    std::vector<RaycastHit2D> hits;
    std::vector<Vector2> target;
    for (b2Fixture* f : found.fixtures) {
        Collider2D* c = ColliderOf(f);
        if (!c || !LayerMask::Contains(layerMask, c->GetObject().GetLayer())) continue;
        const b2Body* body = f->GetBody();
        const b2Shape* shape = f->GetShape();
        std::optional<cast::CastHit> hit;
        if (shape->GetType() == b2Shape::e_circle) {
            auto* circle = static_cast<const b2CircleShape*>(shape);
            hit = cast::SweepBoxCircle(box, origin, dir, reach, FromB2(body->GetWorldPoint(circle->m_p)),
                                       circle->m_radius);
        } else {
            // The vector is reused between fixtures; without the clear, the last outline's points
            // would join this one.
            target.clear();
            if (shape->GetType() == b2Shape::e_polygon) {
                auto* poly = static_cast<const b2PolygonShape*>(shape);
                for (int i = 0; i < poly->m_count; ++i) target.push_back(FromB2(body->GetWorldPoint(poly->m_vertices[i])));
            } else if (shape->GetType() == b2Shape::e_edge) {
                // An edge is swept as a two-point outline. A shape type with no branch here leaves
                // target empty, and so gives no hit.
                auto* edge = static_cast<const b2EdgeShape*>(shape);
                target.push_back(FromB2(body->GetWorldPoint(edge->m_vertex1)));
                target.push_back(FromB2(body->GetWorldPoint(edge->m_vertex2)));
            }
            if (target.size() >= 2) hit = cast::SweepBoxPolygon(box, origin, dir, reach, target);
        }
        if (!hit) continue;
        RaycastHit2D h{c, c->GetAttachedRigidbody(), hit->point, hit->normal, hit->distance,
                       s.distance > 0 ? hit->distance / s.distance : 0.0f};
        // Same rule as RaycastAll for a shape touched at the start. It uses s.direction, not dir,
        // so the made-up (1, 0) of a point cast doesn't show up in the normal.
        if (hit->distance == 0) h.normal = -s.direction;
        hits.push_back(h);
    }
    NearestPerCollider(hits);
    return hits;
}

std::optional<RaycastHit2D> PhysicsWorld2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                    float distance, int32_t layerMask) {
    auto hits = BoxCastAll(origin, size, angle, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
