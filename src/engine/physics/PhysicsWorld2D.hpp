#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/scene/SceneService.hpp"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class ContactTracker;
class Effector2D;
class HingeJoint2D;
class Object;
class Rigidbody2D;
class Scene;

// One Box2D world per scene: scene.GetService<PhysicsWorld2D>().
//
// A fixed step (FixedStep, after every FixedUpdate) runs, in order:
//  1. the exits still queued by disabling (see below);
//  2. transforms to bodies: a transform moved by code, a tween or a parent moves its body;
//     body-less colliders follow their transforms; effectors and one-step forces apply;
//  3. the Box2D step (gravity (0, -9.81) times each body's scale; nothing sleeps);
//  4. bodies to transforms, deepest objects first, so a body under a moving parent rides it;
//  5. the step's callbacks, outside Box2D's lock: exits, then entries, then stays, each pair
//     to the lower-registered collider's object first. Handlers may change bodies, colliders
//     and objects; what they disable sends its exits right after the handler returns.
//
// Disabling a collider, switching a body's simulation off, deactivating or destroying an object
// queues the exits of its pairs to both sides. They go out after the code that made the change
// returns: at the end of the frame (EndOfFrame), or at the start of the next fixed step if that
// comes first; for a destroy, during the end-of-frame destruction before any OnDestroy, while
// the objects still answer.
//
// Queries see the world as of the last fixed step, triggers included, filtered by layer mask.
// A ray or box cast reports first, at distance 0, every collider that holds or overlaps its
// start (point = the start, normal = against the direction), then the others nearest first,
// against each collider's true outline.
class PhysicsWorld2D : public SceneService {
public:
    static constexpr float GRAVITY_Y = -9.81f;          // world units / s^2
    static constexpr float UNLIMITED_DISTANCE = 10000;  // what an unlimited cast length means
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    explicit PhysicsWorld2D(Scene& scene);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The world of the scene the object belongs to (made on first use).
    static PhysicsWorld2D* Of(const Object& object);
    // How far game time stands between the last fixed step and the next, in [0, 1): the
    // alpha for Rigidbody2D::GetDrawPosition.
    static float InterpolationFraction();

    void FixedStep() override;
    void EndOfFrame() override;
    void BeforeDestroyCallbacks() override;
    // Sends the queued exits now (the world calls this itself at the points above).
    void DeliverPendingCallbacks();

    Vector2 GetGravity() const { return {0, GRAVITY_Y}; }

    // A distance that is not finite or above UNLIMITED_DISTANCE means UNLIMITED_DISTANCE; a
    // zero direction or distance makes the cast a point overlap.
    std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = UNLIMITED_DISTANCE,
                                        int32_t layerMask = LayerMask::ALL);
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = UNLIMITED_DISTANCE,
                                         int32_t layerMask = LayerMask::ALL);
    // A box of `size` turned by `angle` degrees, centred on `origin`, swept along `direction`.
    std::optional<RaycastHit2D> BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                        int32_t layerMask = LayerMask::ALL);
    std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                         float distance, int32_t layerMask = LayerMask::ALL);
    Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = LayerMask::ALL);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask = LayerMask::ALL);

    // Counts for tests and the benchmark.
    size_t BodyCount() const { return m_bodies.size(); }
    size_t ColliderCount() const { return m_colliders.size(); }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Effector2D;
    friend class HingeJoint2D;
    friend class ContactTracker;

    // Registration by the components.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body, bool sendExits);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider, bool sendExits);
    void AddEffector(Effector2D& effector);
    void RemoveEffector(Effector2D& effector);
    void AddJoint(HingeJoint2D& joint);
    void RemoveJoint(HingeJoint2D& joint);

    // Collider placement.
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider, bool sendExits);
    void BuildFixtures(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void ReattachUnder(Object& root);
    // Switches a body's simulation: exits for its pairs when it goes off.
    void SetBodyEnabled(Rigidbody2D& body, bool enabled);

    void SyncBodies();
    void SyncColliders();
    void WriteBackBodies();
    void ApplyForces();

    b2World& B2() { return *m_world; }

    Scene& m_scene;
    std::unique_ptr<b2World> m_world;
    std::unique_ptr<ContactTracker> m_contacts;
    struct Filter;
    std::unique_ptr<Filter> m_filter;
    struct Goodbye;
    std::unique_ptr<Goodbye> m_goodbye;
    b2Body* m_ground = nullptr;  // anchors joints with no connected body
    std::vector<Rigidbody2D*> m_bodies;  // sorted deepest object first
    std::vector<Collider2D*> m_colliders;
    std::vector<Effector2D*> m_effectors;
    std::vector<HingeJoint2D*> m_joints;
    uint64_t m_nextSerial = 1;
    bool m_resortBodies = false;
    bool m_stepping = false;
};

}  // namespace engine
