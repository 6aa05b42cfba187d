/*
 * Hands Resources a builder for each shared car material and for one tail-lamp material per car,
 * which BodyMaterial later finds again by path. Both functions form these paths on their own, so
 * the two spellings must stay alike, and RegisterCarMaterials has to run before BodyMaterial is
 * asked for a material.
 */
#include "content/cars/car_materials.h"

#include "content/cars/car_table.h"
#include "content/shapes/palette.h"

namespace content {
namespace {

struct SharedMaterial {
  const char* name;
  Shading shading;
  Color color = kWhite;
  float metallic = 0;
  float glossiness = 0.8f;
  float opacity = 1;
};

// The first ones are in the order of `BodyPart`. Those that end in "_1" paint previewed cars.
constexpr SharedMaterial kMaterials[] = {
    {"carpaint_main", Shading::kCarPaint},
    {"carpaint_hood", Shading::kCarPaint},
    {"carpaint_roof", Shading::kCarPaint},
    {"carpaint_spoiler", Shading::kCarPaint},
    {"carpaint_windows", Shading::kGlass, kStockTint},
    {"carpaint_windows_sideback", Shading::kGlass, kStockTint},
    {"trim", Shading::kLit},
    {"gloss", Shading::kCarPaint, kWhite, 0.55f, 0.9f},
    {"lamps", Shading::kSelfIlluminated},
    {"tire", Shading::kLit},
    {"rim", Shading::kCarPaint, palette::kSilver, 0.6f, 0.7f},
    {"caliper", Shading::kCarPaint, palette::kScarlet},
    {.name = "carled", .shading = Shading::kAdditive, .color = palette::kAzure, .opacity = 0.6f},
    {"shadow", Shading::kUnlit, kBlack.WithAlpha(0.8f)},
    {"carpaint_main_1", Shading::kCarPaint},
    {"carpaint_hood_1", Shading::kCarPaint},
    {"carpaint_roof_1", Shading::kCarPaint},
};

}  // namespace

MaterialPtr BodyMaterial(BodyPart part, std::string_view carID) {
  // The part doubles as an index into kMaterials, so the rows up to "lamps" must keep their
  // places. Tail lamps are branched off first: their index, 9, would land on "tire".
  return Resources::Load<Material>(part == kTailLampPart
                                       ? fmt::format("BrakeLightMaterials/{}", carID)
                                       : fmt::format("CarMaterials/{}", kMaterials[part].name));
}

void RegisterCarMaterials() {
  for (const SharedMaterial& shared : kMaterials) {
    // The builder holds a reference, not a copy; it stays valid because kMaterials has static
    // storage.
    Resources::AddAsset(fmt::format("CarMaterials/{}", shared.name), [&shared] {
      const MaterialPtr material = MakeMaterial(shared.shading, shared.color);
      material->metallic = shared.metallic;
      material->glossiness = shared.glossiness;
      material->opacity = shared.opacity;
      return material;
    });
  }
  for (const CarEntry& car : CarTable()) {
    // Each car has its own asset, since the colour comes from its table entry. The captured entry
    // lives in CarTable's static vector.
    Resources::AddAsset("BrakeLightMaterials/" + car.stock.carID, [&car] {
      // Darkish, which leaves the brakes room to brighten it.
      return MakeMaterial(Shading::kSelfIlluminated, car.stock.stockRearLightColor.Shaded(0.72f));
    });
  }
}

}  // namespace content
