/*
 * Checks the registered car content against the tables that describe it: parts, rims, vinyls,
 * display cars and simple cars. Most tests load what is registered and compare it with the
 * matching list or shape, so content and table have to change together. The simple cars need no
 * runtime and are built directly.
 */
#include "content/cars/car_models.h"

#include <set>

#include "content/cars/body/car_shape.h"
#include "content/cars/simple_cars.h"
#include "content/cars/vinyls.h"
#include "content/cars/wheels.h"
#include "content/content.h"
#include "core/car/car_fitting.h"
#include "platform/render/mesh_renderer.h"
#include "support/fixtures.h"

namespace test {
namespace {

using namespace content;

class CarModels : public RuntimeTest {
 protected:
  // The tests look up resources, so the content has to be registered before each of them.
  CarModels() { RegisterContent(); }
};

TEST_F(CarModels, EveryCarHasAllItsPartsAndNothingOfItsBodyWhereAWheelTurns) {
  ASSERT_EQ(Resources::List("CarPrefabs/").size(), 12u);
  for (const CarEntry& car : CarTable()) {
    SCOPED_TRACE(car.stock.nameCar);
    const StockCarProperties& stock = StockOf(car.stock.carID);
    EXPECT_TRUE(Resources::Exists(RimPath(stock.stockRimID)));
    EXPECT_TRUE(Resources::Exists(TirePath(stock.stockTireSizeID)));
    const CarShape& shape = *car.shape;
    for (const auto& part : stock.meshCar->gameObject().GetAllInChildren<MeshRenderer>()) {
      SCOPED_TRACE(part->gameObject().name);
      ASSERT_GT(part->mesh->TriangleCount(), 0);
      EXPECT_TRUE(std::ranges::all_of(part->mesh->normals, IsFinite));
      for (const Vec3& vertex : part->mesh->vertices) {
        // Taking the absolute x and z folds all four corners onto one, so a single hub serves for
        // every wheel: (-0.8, 0.3, -1.3) is tested as (0.8, 0.3, 1.3). A vertex is clear of the
        // wheel if it lies beyond half its width or outside its radius.
        const Vec3 offset =
            glm::abs(Vec3(std::abs(vertex.x), vertex.y, std::abs(vertex.z)) - shape.Hub(1));
        ASSERT_TRUE(offset.x > shape.wheelWidth / 2 ||
                    std::hypot(offset.y, offset.z) > shape.wheelRadius)
            << vertex.x << " " << vertex.y << " " << vertex.z;
      }
    }
  }
}

TEST_F(CarModels, TheListsOfRimsAndVinylsFollowTheirFoldersAndHavePictures) {
  std::vector<std::string> rims;
  for (const Ref<GameObject>& rim : Resources::LoadAllModels("Wheels/Rims/")) {
    rims.push_back(rim->name);
    EXPECT_EQ(rim->Get<PartProperties>()->partNo, rim->name);
    EXPECT_TRUE(RimPicture(rim->name));
  }
  // Compares the order as well as the names, so RimIDs must list them as the folder does.
  EXPECT_EQ(rims, RimIDs());

  std::set<std::string> unique;
  for (const std::string family : {"Plain", "Colorful", "Camouflage"}) {
    std::vector<std::string> names;
    for (const TexturePtr& vinyl : Resources::LoadAll<Texture>("Vinyls/" + family + "/")) {
      names.push_back(vinyl->name);
      unique.insert(vinyl->name);
      const bool bare =
          std::ranges::all_of(vinyl->pixels, [](Color32 pixel) { return pixel.a == 0; });
      // Works both ways: "000" must be fully transparent, and no other vinyl may be.
      EXPECT_EQ(bare, vinyl->name == "000") << vinyl->name;
      EXPECT_TRUE(VinylPicture(vinyl->name));
    }
    EXPECT_EQ(names, VinylNames(family));
  }
  // A name that occurs in several families counts once.
  EXPECT_EQ(unique.size(), 24u);
}

TEST_F(CarModels, ADisplayCarKeepsItsOwnPaintAndOpensItsDoorWithoutChangingOtherCars) {
  const Ref<MeshRenderer> shared = StockOf("130").meshCar;
  // Counted before the display car is made, to show later that cutting out the door left the
  // shared mesh whole.
  const int triangles = shared->mesh->TriangleCount();
  const DisplayCar car =
      AddDisplayCar(GameObject::Create("Car"), CarEntryOf("130"), kGreen, {.openingDoor = true});
  // Painted after the display car was built: had the car shared this material, it would turn red
  // as well.
  shared->material->color = kRed;
  const Ref<MeshRenderer> body = car.body->Get<MeshRenderer>();
  const Ref<MeshRenderer> door = car.door->GetInChildren<MeshRenderer>();
  EXPECT_EQ(body->material->color, kGreen);
  EXPECT_EQ(door->material->color, kGreen);
  // The door is cut out of the body, so the two together have exactly the triangles of the uncut
  // mesh.
  EXPECT_EQ(body->mesh->TriangleCount() + door->mesh->TriangleCount(), triangles);
  EXPECT_EQ(shared->mesh->TriangleCount(), triangles);
}

TEST(SimpleCars, FillTheSizeThatTheirCollidersAreGiven) {
  for (int kind = 0; kind < kSimpleCarCount; ++kind) {
    const Bounds bounds = BuildSimpleCar(SimpleCar(kind), kRed)->bounds;
    // The distance between the two size vectors, so errors on all three axes add up within one
    // tolerance.
    EXPECT_LT(glm::distance(bounds.Size(), SimpleCarSize(SimpleCar(kind))), 0.25f) << kind;
    // The car must stand on y = 0, neither sunk in nor floating.
    EXPECT_NEAR(bounds.min.y, 0, 0.02f) << kind;
  }
}

}  // namespace
}  // namespace test
