// How `Vantor_CarControllerV3` keeps its dents between runs: one JSON list of vertices for each
// mesh.
#include "core/car/stock_car_properties.h"
#include "core/keys.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_car_controller.h"
#include "platform/base/outside_json.h"

namespace core {
namespace {

std::string DentKey(const Component& car, int mesh) {
  return keys::kDataMesh + std::to_string(mesh) + car.Get<StockCarProperties>()->carID;
}

std::string WriteVertices(const std::vector<Vec3>& vertices) {
  Json list = Json::array();
  for (const Vec3& vertex : vertices) {
    Json& entry = list.emplace_back();
    entry["x"] = vertex.x;
    entry["y"] = vertex.y;
    entry["z"] = vertex.z;
  }
  return list.dump();
}

/// Empty for text that is no such list.
std::vector<Vec3> ReadVertices(const std::string& text) {
  std::vector<Vec3> vertices;
  try {
    for (const Json& entry : ParseOutsideJson(text).value_or(Json::array())) {
      vertices.emplace_back(entry.at("x").get<float>(), entry.at("y").get<float>(),
                            entry.at("z").get<float>());
    }
  } catch (const Json::exception&) {
    return {};
  }
  return vertices;
}

}  // namespace

void Vantor_CarControllerV3::LoadDents() {
  for (int mesh = 0; mesh < deformation_.PartCount(); ++mesh) {
    if (const std::string key = DentKey(*this, mesh); Prefs::HasKey(key)) {
      deformation_.SetVertices(mesh, ReadVertices(Prefs::GetString(key)));
    }
  }
}

void Vantor_CarControllerV3::SaveDataMesh() {
  if (TheManager.vantor_controller.Get() != this) {
    return;
  }
  // A car that has not started has no parts yet, so it cannot overwrite dents that it never loaded.
  for (int mesh = 0; mesh < deformation_.PartCount(); ++mesh) {
    Prefs::SetString(DentKey(*this, mesh), WriteVertices(deformation_.Vertices(mesh)));
  }
}

void Vantor_CarControllerV3::RePairCar() {
  VehicleController::Repair();
  SaveDataMesh();
}

}  // namespace core
