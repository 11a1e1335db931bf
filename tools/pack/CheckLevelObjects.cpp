/*
 * Rebuilds just enough of a level's geometry from its JSON to test beams, maces, moving pieces and
 * falling spikes without running the game. The scan makes three passes in a fixed order: it
 * flattens the object tree into nodes with world poses, turns the enabled box and circle colliders
 * into world shapes, and then checks each node against both lists. Nodes, shapes and the id map
 * refer to each other by address, so the node list must not reallocate once it is being filled.
 * Problems are appended to the caller's error list, and the scan carries on after each one.
 */
#include "pack/CheckLevelObjects.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "engine/physics/PhysicsLayers.hpp"
#include "pack/LevelJson.hpp"
#include "engine/scene/Math.hpp"

namespace pack {
namespace {

using engine::Vector2;
using nlohmann::json;

// Infinity compares greater than any real distance, so a miss needs no special case where
// distances are compared.
constexpr float NO_HIT = std::numeric_limits<float>::infinity();

// A world placement, applied to a local point as scale, then rotation, then position. With
// position {2,0}, rotation 90 and scale {2,1}, the local point {1,0} is scaled to {2,0}, turned to
// {0,2} and ends at {2,2}.
struct Pose {
    Vector2 position;
    float rotation = 0;  // degrees
    Vector2 scale{1, 1};

    Vector2 Rotate(Vector2 v) const {
        const float r = rotation * engine::DEG2RAD;
        return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
    }
    Vector2 Point(Vector2 local) const { return position + Rotate({local.x * scale.x, local.y * scale.y}); }
    // A negative y scale flips the object, so its up direction flips with it; only the sign
    // matters, and the result keeps unit length.
    Vector2 Up() const { return Rotate({0, scale.y < 0 ? -1.0f : 1.0f}); }
};

struct Node {
    const json* object = nullptr;
    std::string path;  // "Level/Mace 1/Head"
    int layer = 0;
    Pose pose;
    const Node* parent = nullptr;
};

// A collider in world space: a turned box (half extents) or a circle.
struct Shape {
    const Node* node = nullptr;
    bool circle = false;
    Vector2 center;
    Vector2 half;
    float radius = 0;
    float rotation = 0;
};

// Anything but an array starting with two numbers gives the whole fallback, never half of it: [3]
// is rejected, while [3,4,5] reads as {3,4}.
Vector2 ReadVector(const json& j, Vector2 fallback) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

// References to other objects are stored as {"ref": id}. Any other form counts as no reference,
// which callers treat like an id that is not in the level.
std::optional<int64_t> RefId(const json* field) {
    if (!field || !field->is_object() || !field->contains("ref") || !(*field)["ref"].is_number_integer())
        return std::nullopt;
    return (*field)["ref"].get<int64_t>();
}

class LevelScan {
public:
    LevelScan(const std::string& file, std::vector<std::string>& errors) : m_file(file), m_errors(errors) {}

    void Scan(const json& document) {
        if (!document.contains("objects") || !document["objects"].is_array()) return;
        // Without this, a growing vector would move the nodes and leave the parent pointers, the
        // id map and the shapes dangling. The count includes entries that Walk skips for not being
        // objects, so it can be too high but not too low.
        m_nodes.reserve(CountObjects(document["objects"]));
        for (const json& o : document["objects"]) Walk(o, nullptr);
        // Shapes must be complete before the first check, because a mace's ray may land on a
        // collider of an object that comes later in the document.
        for (const Node& n : m_nodes) CollectShapes(n);
        for (const Node& n : m_nodes) CheckNode(n);
    }

private:
    static size_t CountObjects(const json& list) {
        size_t n = 0;
        for (const json& o : list) {
            ++n;
            if (o.contains("children") && o["children"].is_array()) n += CountObjects(o["children"]);
        }
        return n;
    }

    void Walk(const json& object, const Node* parent) {
        if (!object.is_object()) return;
        Node node;
        node.object = &object;
        node.parent = parent;
        const std::string name = object.value("name", "Object");
        node.path = parent ? parent->path + "/" + name : name;
        node.layer = ReadLayer(object);
        Pose local;
        if (object.contains("transform") && object["transform"].is_object()) {
            const json& t = object["transform"];
            if (t.contains("position")) local.position = ReadVector(t["position"], {});
            if (t.contains("rotation") && t["rotation"].is_number()) local.rotation = t["rotation"].get<float>();
            if (t.contains("scale")) local.scale = ReadVector(t["scale"], {1, 1});
        }
        if (parent) {
            // The child's offset goes through the parent's full pose, while rotations add up and
            // scales multiply per axis. The parent's pose is already in world space here, since
            // parents are walked first.
            node.pose.position = parent->pose.Point(local.position);
            node.pose.rotation = parent->pose.rotation + local.rotation;
            node.pose.scale = {parent->pose.scale.x * local.scale.x, parent->pose.scale.y * local.scale.y};
        } else {
            node.pose = local;
        }
        m_nodes.push_back(node);
        // Children and the id map need the address of the stored copy; the local node is gone when
        // this call returns.
        const Node* self = &m_nodes.back();
        // If two objects share an id, the later one in document order replaces the earlier.
        if (object.contains("id") && object["id"].is_number_integer()) m_byId[object["id"].get<int64_t>()] = self;
        if (object.contains("children") && object["children"].is_array())
            for (const json& child : object["children"]) Walk(child, self);
    }

    void CollectShapes(const Node& n) {
        if (!n.object->contains("components") || !(*n.object)["components"].is_array()) return;
        for (const json& c : (*n.object)["components"]) {
            const std::string type = c.value("type", "");
            // Only an explicit false turns a collider off; a missing or non-boolean flag leaves it
            // on.
            if (c.contains("enabled") && c["enabled"].is_boolean() && !c["enabled"].get<bool>()) continue;
            Shape s;
            s.node = &n;
            const json* offsetField = Field(c, "m_offset");
            const Vector2 offset = offsetField ? ReadVector(*offsetField, {}) : Vector2{};
            s.center = n.pose.Point(offset);
            s.rotation = n.pose.rotation;
            if (type == "BoxCollider2D") {
                const json* sizeField = Field(c, "m_size");
                const Vector2 size = sizeField ? ReadVector(*sizeField, {1, 1}) : Vector2{1, 1};
                // A mirrored object has a negative scale, but Hit needs positive half extents:
                // size {2,1} at scale {-3,1} gives {3,0.5}.
                s.half = {std::fabs(size.x * n.pose.scale.x) / 2, std::fabs(size.y * n.pose.scale.y) / 2};
            } else if (type == "CircleCollider2D") {
                const json* r = Field(c, "m_radius");
                s.circle = true;
                // A circle stays a circle under uneven scale and takes the larger axis: radius 0.5
                // at scale {2,-4} becomes 2.
                s.radius = (r && r->is_number() ? r->get<float>() : 0.5f) *
                           std::max(std::fabs(n.pose.scale.x), std::fabs(n.pose.scale.y));
            } else {
                continue;
            }
            m_shapes.push_back(s);
        }
    }

    // Distance along a unit direction to the shape's outline; 0 when the start lies inside.
    static float Hit(const Shape& s, Vector2 origin, Vector2 dir) {
        // Solves the quadratic for a ray meeting a circle, with the leading term left out because
        // dir has unit length. Once c is positive the start lies outside, so b > 0 means the ray
        // points away. With m = {5,0}, dir = {-1,0} and radius 2, c is 21, b is -5 and disc is 4,
        // which gives a distance of 3.
        if (s.circle) {
            const Vector2 m = origin - s.center;
            const float c = Vector2::Dot(m, m) - s.radius * s.radius;
            if (c <= 0) return 0;
            const float b = Vector2::Dot(m, dir);
            const float disc = b * b - c;
            if (b > 0 || disc < 0) return NO_HIT;
            return -b - std::sqrt(disc);
        }
        // Turning the ray back by the box's rotation makes the box axis-aligned, so each axis can
        // be clipped on its own. Rotation keeps lengths, so distances found in this frame hold in
        // the world.
        const float r = -s.rotation * engine::DEG2RAD;
        auto toLocal = [r](Vector2 v) {
            return Vector2{v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
        };
        const Vector2 o = toLocal(origin - s.center);
        const Vector2 d = toLocal(dir);
        // The ray is inside the box where its ranges on both axes overlap. Starting tMin at 0
        // rejects a box behind the start and gives 0 for a start inside. From {0,5} along {0,-1}
        // against half extents {1,1}, x sets no limit and y gives 4 to 6, so the hit is at 4.
        float tMin = 0, tMax = NO_HIT;
        for (int axis = 0; axis < 2; ++axis) {
            const float oa = axis ? o.y : o.x, da = axis ? d.y : d.x, h = axis ? s.half.y : s.half.x;
            // A ray parallel to this pair of sides never crosses them, and dividing by da would
            // blow up. It misses if it starts outside them; otherwise this axis sets no limit.
            if (std::fabs(da) < 1e-9f) {
                if (oa < -h || oa > h) return NO_HIT;
                continue;
            }
            float t1 = (-h - oa) / da, t2 = (h - oa) / da;
            if (t1 > t2) std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMin > tMax) return NO_HIT;
        }
        return tMin;
    }

    // The nearest shape on the mask along the ray, as the game's unlimited ray cast sees it.
    const Shape* Raycast(Vector2 origin, Vector2 dir, int32_t mask, float& distance) const {
        const Shape* best = nullptr;
        distance = NO_HIT;
        for (const Shape& s : m_shapes) {
            if (!engine::LayerMask::Contains(mask, s.node->layer)) continue;
            const float d = Hit(s, origin, dir);
            // The strict comparison keeps a miss from becoming the best hit, and on a tie the
            // shape collected first stays.
            if (d < distance) {
                distance = d;
                best = &s;
            }
        }
        return best;
    }

    // The node itself counts as under the ancestor, so colliders on the object being checked are
    // found as well as those on its descendants.
    static bool IsUnder(const Node* node, const Node* ancestor) {
        for (; node; node = node->parent)
            if (node == ancestor) return true;
        return false;
    }

    void Fail(const Node& n, const std::string& field, const std::string& why) {
        m_errors.push_back(m_file + ": " + n.path + ": " + field + ": " + why);
    }

    void CheckNode(const Node& n) {
        const json& o = *n.object;
        if (const json* beam = Component(o, "ObjectLaserProjecter")) CheckBeam(n, *beam);
        if (const json* mace = Component(o, "ObjectMace")) CheckMace(n, *mace);
        for (const char* mover : {"ObjectSaw", "ObjectIsland"})
            if (const json* c = Component(o, mover)) {
                const json* path = Field(*c, "m_path");
                // A missing field, a value that is not an array and an empty array are all
                // reported alike.
                if (!path || !path->is_array() || path->empty())
                    Fail(n, std::string(mover) + ".m_path", "no points: the piece would never move");
            }
        if (const json* spike = Component(o, "ObjectFlaxFall")) {
            const int32_t mask = ReadMask(Field(*spike, "m_layerGround"));
            if (engine::LayerMask::Contains(mask, n.layer))
                Fail(n, "ObjectFlaxFall.m_layerGround",
                     "holds the spike's own layer " + std::string(engine::PhysicsLayers::LayerToName(n.layer)) +
                         ": its floor ray would stop at the spike itself");
        }
    }

    void CheckBeam(const Node& n, const json& beam) {
        const int32_t mask = ReadMask(Field(beam, "m_layer"));
        if (mask == 0) {
            Fail(n, "ObjectLaserProjecter.m_layer", "no layer mask: the beam would pass through everything");
            // With no layer on the mask the checks below could find nothing, so one message is
            // enough.
            return;
        }
        const int ice = engine::PhysicsLayers::NameToLayer("Ice");
        // A negative result is no layer index and must not be tested against the mask.
        if (ice >= 0 && engine::LayerMask::Contains(mask, ice))
            Fail(n, "ObjectLaserProjecter.m_layer", "holds the Ice layer: a frozen pool would stop the beam and never melt");
        // The pools' ice, wherever it lies, must stay off the beam's mask too.
        for (const Node& other : m_nodes) {
            const json* water = Component(*other.object, "ObjectWater");
            if (!water) continue;
            auto id = RefId(Field(*water, "m_iceSprite"));
            // A pool without an ice reference, or with an id that is not in the level, ends up at
            // end() and is passed over here.
            auto it = id ? m_byId.find(*id) : m_byId.end();
            if (it != m_byId.end() && engine::LayerMask::Contains(mask, it->second->layer))
                Fail(n, "ObjectLaserProjecter.m_layer",
                     "holds the layer of " + it->second->path + ", the ice of " + other.path +
                         ": the ice would stop the beam and never melt");
        }
        for (const Shape& s : m_shapes)
            if (IsUnder(s.node, &n) && engine::LayerMask::Contains(mask, s.node->layer)) {
                Fail(n, "ObjectLaserProjecter.m_layer", "holds the layer of its own collider on " + s.node->path);
                // One message per beam is enough, however many of its own colliders lie on the
                // mask.
                break;
            }
    }

    void CheckMace(const Node& n, const json& mace) {
        const int32_t mask = ReadMask(Field(mace, "m_layer"));
        auto id = RefId(Field(mace, "m_body"));
        auto it = id ? m_byId.find(*id) : m_byId.end();
        if (it == m_byId.end()) {
            Fail(n, "ObjectMace.m_body", "no head: the mace would never move");
            return;
        }
        const Node& head = *it->second;
        float distance = 0;
        // The ray starts at the head's position and runs along the head's own down direction, so a
        // turned mace is tested the way it faces: at rotation 90, up is {-1,0} and the ray goes
        // along {1,0}. An empty mask hits nothing and is reported as a missing floor.
        const Shape* floor = Raycast(head.pose.position, -head.pose.Up(), mask, distance);
        if (!floor || distance > 10000) {
            Fail(n, "ObjectMace.m_layer", "no floor under the mace on its mask: it would never move");
        } else if (IsUnder(floor->node, &n)) {
            Fail(n, "ObjectMace.m_layer",
                 "the mace's own collider on " + floor->node->path + " lies on its mask: it would land at once");
        }
    }

    const std::string& m_file;
    std::vector<std::string>& m_errors;
    std::vector<Node> m_nodes;  // reserved up front: parents are held by address
    // Points into m_nodes, as do the shapes' node pointers.
    std::map<int64_t, const Node*> m_byId;
    std::vector<Shape> m_shapes;
};

}  // namespace

void CheckLevelObjects(const std::string& path, const json& document, std::vector<std::string>& errors) {
    LevelScan(path, errors).Scan(document);
}

}  // namespace pack
