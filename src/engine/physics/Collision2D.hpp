#pragma once
#include <array>
#include <span>

#include "engine/scene/Math.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;   // world
    Vector2 normal;  // from the other collider towards this one
};

// What a contact callback hands to the components of one side. `collider` and `rigidbody` are
// this side's; a collider on no body has a null rigidbody and zero velocities.
struct Collision2D {
    static constexpr int MAX_CONTACTS = 8;

    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // Contact exit keeps the points of the last step the pair touched.
    std::array<ContactPoint2D, MAX_CONTACTS> contacts{};
    int contactCount = 0;
    // Velocities before the fixed step that reported this; relative = other's minus own.
    Vector2 velocityBefore;
    Vector2 otherVelocityBefore;
    Vector2 relativeVelocity;

    std::span<const ContactPoint2D> Contacts() const {
        return {contacts.data(), static_cast<size_t>(contactCount)};
    }
};

// One query hit. Pointers stay valid until the end of the frame (destruction is deferred).
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;  // 0 for a collider that holds or overlaps the cast's start
    float fraction = 0;  // distance / cast length
};

}  // namespace engine
