// Ground given as a grid of heights, with the mix of surface layers that covers it.
#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace platform {

/// Samples run along x first, from the terrain object's position towards +x and +z. Each cell is
/// two triangles that meet on the diagonal from (x + 1, z) to (x, z + 1).
struct TerrainData : Asset {
  int columns = 0;             ///< Samples along x.
  int rows = 0;                ///< Samples along z.
  float cellSize = 1;          ///< Metres between samples.
  std::vector<float> heights;  ///< Metres, one for each sample.
  /// For each layer, a weight in 0..1 for each sample. Tyres know four layers: 0 sand, 1 grass,
  /// 2 rock and 3 dirt.
  std::vector<std::vector<float>> layers;

  /// At local x and z; beyond the edge it is that of the edge.
  float Height(float x, float z) const { return Sample(heights, x, z); }
  /// 0 for a layer that the terrain lacks.
  float LayerWeight(int layer, float x, float z) const;

 private:
  float Sample(const std::vector<float>& values, float x, float z) const;
};

using TerrainDataPtr = std::shared_ptr<TerrainData>;

/// Scenery only, on an object that is neither turned nor scaled.
class TerrainCollider : public Collider {
 public:
  TerrainDataPtr data;

  explicit TerrainCollider(TerrainDataPtr terrain = {}) : data(std::move(terrain)) {}

  /// The ground's world height under or over a world position.
  float HeightAt(Vec3 position) const;
  float LayerWeightAt(int layer, Vec3 position) const;

  void BuildShape(Vec3 scale, ColliderShape& shape) const override;
};

}  // namespace platform
