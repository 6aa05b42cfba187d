// Gives its object's renderer a terrain mesh with one vertex for each pixel of a height map.
#pragma once

#include "core/prelude.h"
#include "platform/render/mesh.h"

namespace world {

class MeshFromHeightMap : public Component {
 public:
  TexturePtr HeightMap;  ///< Red is the height. Without one, nothing is built.
  float MaxHeight = 30;  ///< Metres.
  bool RebuildTerrain = false;
  MeshPtr thisMesh;
  int VertCount = 0;

  void BuildTerrain();

  void Start() override { BuildTerrain(); }
  void Update() override;
};

}  // namespace world
