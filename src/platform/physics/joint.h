// A joint that holds a body to another body, or to the world.
#pragma once

#include <array>
#include <memory>

#include "platform/physics/rigidbody.h"

namespace platform {

struct JointNative;

enum class JointMotion { kLocked, kLimited, kFree };

/// Joins the `Rigidbody` of its own object. On an object without one it does nothing, and the
/// object rides with its parent. Its fields are read at the first step after it is shown.
class ConfigurableJoint : public Component {
 public:
  Ref<Rigidbody> connectedBody;  ///< Empty joins it to the world.
  Vec3 anchor;                   ///< In this object's axes.
  Vec3 connectedAnchor;          ///< In the connected body's axes, or in the world.
  /// Sets `connectedAnchor` to where the anchor is whenever the joint is shown.
  bool autoConfigureConnectedAnchor = true;
  std::array<JointMotion, 3> linearMotion{};   ///< Along this object's x, y and z.
  std::array<JointMotion, 3> angularMotion{};  ///< About them.
  float linearLimit = 0;                       ///< Metres to either side.
  float angularLimit = 0;                      ///< Degrees to either side.

  ConfigurableJoint();
  ~ConfigurableJoint() override;

  void OnEnable() override;
  void OnDisable() override;

  JointNative& Native() const { return *native_; }

 private:
  std::unique_ptr<JointNative> native_;
};

}  // namespace platform
