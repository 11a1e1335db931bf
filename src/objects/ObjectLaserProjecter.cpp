/*
 * Each frame Trace follows the beam from mirror to mirror, collecting the points that both
 * renderers draw and the water it ends on. Receivers are told during the cast loop, but water is
 * handled after it, by comparing the pools of the previous trace with the new ones. m_waters
 * carries that memory from one frame to the next. Start sets only colours and widths.
 */
#include "objects/ObjectLaserProjecter.hpp"

#include <algorithm>

#include "core/GameConstant.hpp"
#include "engine/draw/LineRenderer.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/scene/Object.hpp"
#include "objects/ObjectLaserReceiver.hpp"
#include "objects/ObjectWater.hpp"

namespace velspan {

using engine::Vector2;
using engine::Vector3;

void ObjectLaserProjecter::Start() {
    if (auto* line = m_lineRenderer.Get()) {
        line->SetColors(m_color, m_color);
        line->SetWidth(m_size, m_size);
    }
    if (auto* glow = m_glowRenderer.Get()) {
        engine::Color halo = m_color;
        halo.a *= GLOW_ALPHA;
        glow->SetColors(halo, halo);
        // A beam 0.1 wide at full alpha gets a halo 0.35 wide at alpha 0.3.
        glow->SetWidth(m_size * GLOW_WIDTH, m_size * GLOW_WIDTH);
    }
}

void ObjectLaserProjecter::Update() { Trace(); }

void ObjectLaserProjecter::Trace() {
    std::vector<engine::Handle<ObjectWater>> oldWaters = std::move(m_waters);
    // A moved-from vector has no guaranteed content, so it is cleared before being filled again.
    m_waters.clear();
    m_points.clear();
    m_castCount = 0;

    engine::Transform& transform = GetTransform();
    const Vector3 p0 = transform.GetPosition();
    m_points.push_back(p0);
    Vector2 start{p0.x, p0.y};
    Vector2 direction = transform.Up();
    engine::PhysicsWorld2D* world = engine::PhysicsWorld2D::Of(GetObject());

    // The cap ends a beam caught between two facing mirrors. Without a physics world no ray is
    // cast and the beam is just its start point.
    for (int cast = 0; cast < MAX_CASTS && world; ++cast) {
        ++m_castCount;
        // The offset starts a reflected ray clear of the mirror it has just left, not on its
        // surface.
        auto hit = world->Raycast(start + direction * START_OFFSET, direction, MAX_DISTANCE, m_layer);
        if (!hit) {
            Vector2 end = start + direction * MAX_DISTANCE;
            m_points.push_back({end.x, end.y, 0});
            break;
        }
        m_points.push_back({hit->point.x, hit->point.y, 0});
        engine::Object& other = hit->collider->GetObject();
        bool goOn = false;
        if (other.CompareTag(GameConstant::TAG_WATER)) {
            if (auto* water = other.GetComponent<ObjectWater>()) m_waters.emplace_back(water);
        } else if (other.CompareTag(GameConstant::TAG_MIRROR)) {
            goOn = true;
        } else if (other.CompareTag(GameConstant::TAG_LASER_RECEIVER)) {
            if (auto* receiver = other.GetComponent<ObjectLaserReceiver>()) receiver->Received();
        }
        if (!goOn) break;
        start = hit->point;
        Vector2 n = hit->normal;
        // Mirrors the direction about the normal: (0.6, -0.8) on a floor with normal (0, 1) has
        // dot product -0.8 and becomes (0.6, 0.8).
        Vector2 reflected = direction - n * (2 * Vector2::Dot(direction, n));
        float length = reflected.Length();
        // Rescaling to length 1 keeps rounding errors from building up over many bounces; the
        // check avoids dividing by zero.
        direction = length > 1e-5f ? reflected / length : Vector2{};
    }

    // The previous trace's pools: a pool reacts in the second frame in a row that the beam rests
    // on it and is let go in the first frame it no longer does.
    auto inNew = [this](ObjectWater* w) {
        return std::any_of(m_waters.begin(), m_waters.end(), [w](auto& h) { return h.Get() == w; });
    };
    for (auto& handle : oldWaters) {
        ObjectWater* water = handle.Get();
        // A pool destroyed since the last trace reads as null and is passed over.
        if (!water) continue;
        if (m_type == LaserType::Blue) {
            if (inNew(water)) {
                water->AddLaserCold(&GetObject());
            } else {
                water->RemoveLaserCold(&GetObject());
            }
        } else if (m_type == LaserType::Red) {
            if (inNew(water)) water->AddLaserHot(&GetObject());
            else water->RemoveLaserHot(&GetObject());
        }
    }

    if (auto* line = m_lineRenderer.Get()) line->SetPositions(m_points);
    if (auto* glow = m_glowRenderer.Get()) glow->SetPositions(m_points);
}

}  // namespace velspan
