/*
 * Answers height and layer questions from the grid and builds the matching Bullet shape. World
 * positions are made local by subtracting the object's position alone, and Sample then blends the
 * three corners of the triangle underneath. The height and weight queries read data unchecked, so
 * it must be set first; BuildShape accepts its absence.
 */
#include "platform/physics/terrain_collider.h"

#include "platform/physics/engine/height_field.h"
#include "platform/physics/engine/natives.h"
#include "platform/physics/engine/steady_bounds.h"

namespace platform {

float TerrainData::Sample(const std::vector<float>& values, float x, float z) const {
  const Vec2 at = glm::clamp(Vec2(x, z) / cellSize, Vec2(), Vec2(columns - 1, rows - 1));
  // The last sample belongs to the cell before it: with 5 columns, x at 4 cells gives column 3 and
  // t.x 1, so column + 1 stays in range.
  const int column = std::min(static_cast<int>(at.x), columns - 2);
  const int row = std::min(static_cast<int>(at.y), rows - 2);
  const Vec2 t = at - Vec2(column, row);
  const auto value = [&](int dx, int dz) { return values[(row + dz) * columns + column + dx]; };
  // The weights sum to 1: t = (0.25, 0.5) takes 0.25, 0.25 and 0.5. Both formulas agree on the
  // diagonal, so the ground has no step there.
  if (t.x + t.y <= 1) {
    return value(0, 0) * (1 - t.x - t.y) + value(1, 0) * t.x + value(0, 1) * t.y;
  }
  return value(1, 1) * (t.x + t.y - 1) + value(0, 1) * (1 - t.x) + value(1, 0) * (1 - t.y);
}

float TerrainData::LayerWeight(int layer, float x, float z) const {
  const bool present = layer >= 0 && layer < std::ssize(layers) && !layers[layer].empty();
  return present ? Sample(layers[layer], x, z) : 0;
}

float TerrainCollider::HeightAt(Vec3 position) const {
  const Vec3 origin = transform().Position();
  return origin.y + data->Height(position.x - origin.x, position.z - origin.z);
}

float TerrainCollider::LayerWeightAt(int layer, Vec3 position) const {
  const Vec3 local = position - transform().Position();
  return data->LayerWeight(layer, local.x, local.z);
}

void TerrainCollider::BuildShape(Vec3, ColliderShape& shape) const {
  if (!data || data->columns < 2 || data->rows < 2) {
    return;
  }
  const auto [low, high] = std::ranges::minmax(data->heights);
  auto field = std::make_unique<SteadyBounds<HeightField>>(data->columns, data->rows,
                                                           data->heights.data(), low, high);
  // Taken before the move, which leaves field empty.
  shape.survey = field.get();
  shape.shape = std::move(field);
  shape.shape->setLocalScaling(btVector3(data->cellSize, 1, data->cellSize));
  // Bullet centres a height field on its bounds.
  const Vec2 size = Vec2(data->columns - 1, data->rows - 1) * data->cellSize;
  shape.center = Vec3(size.x, low + high, size.y) / 2.0f;
}

}  // namespace platform
