/*
 * Adds each concrete physics component type to the registry it is given, under a string equal to
 * its class name.
 */
#include "engine/physics/PhysicsComponents.hpp"

#include "engine/physics/AreaEffector2D.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/BuoyancyEffector2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PointEffector2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/ComponentRegistry.hpp"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    // The string is separate from the C++ type: renaming a class does not change it, and changing
    // it cuts off scene files that use the old one.
    registry.Add<Rigidbody2D>("Rigidbody2D");
    registry.Add<BoxCollider2D>("BoxCollider2D");
    registry.Add<CircleCollider2D>("CircleCollider2D");
    registry.Add<EdgeCollider2D>("EdgeCollider2D");
    registry.Add<AreaEffector2D>("AreaEffector2D");
    registry.Add<PointEffector2D>("PointEffector2D");
    registry.Add<BuoyancyEffector2D>("BuoyancyEffector2D");
    registry.Add<HingeJoint2D>("HingeJoint2D");
}

}  // namespace engine
