/*
 * Keeps a joint in the physics world just while it is enabled; its native half lives as long as
 * the component.
 */
#include "platform/physics/joint.h"

#include "platform/physics/engine/physics_world.h"

namespace platform {

ConfigurableJoint::ConfigurableJoint() : native_(std::make_unique<JointNative>()) {}

ConfigurableJoint::~ConfigurableJoint() = default;

void ConfigurableJoint::OnEnable() {
  SystemOf<PhysicsWorld>().Add(*this);
}

void ConfigurableJoint::OnDisable() {
  SystemOf<PhysicsWorld>().Remove(*this);
}

}  // namespace platform
