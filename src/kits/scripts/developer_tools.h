// Four tools for developers, each working on objects of its scene.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "platform/render/material.h"

namespace kits {

/// Cuts the object named "Sphere" out of the one named "Cube", and hides both.
class RuntimeCSG : public Component {
 public:
  Ref<GameObject> result;  ///< The hollow's lining, in the sphere's material, is its child.

  void Start() override;
};

/// On F9, writes the screen to the first "screenshot<n>.png" that does not exist.
class TakeScreenshot : public Component {
 public:
  int count = 0;

  void Update() override;
};

class testcolorsetter : public Component {
 public:
  MaterialPtr material;
  std::function<Color()> picker;  ///< The colour that the picker shows.

  void SetColor() const { material->color = picker(); }
};

/// Copies a tree of widgets onto a canvas.
class Testtttt : public Component {
 public:
  std::vector<Ref<GameObject>> sources;  ///< Parents first; the topmost lie under "UI Root".
  Ref<GameObject> canvas;
  std::vector<Ref<GameObject>> copies;

  void LetGo();
  /// Logs an error for each copy whose image shows nothing.
  void CheckImage() const;

 private:
  Ref<GameObject> ParentFor(const GameObject& source) const;
};

}  // namespace kits
