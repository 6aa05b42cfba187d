// Lifts the camera over a tall car while its roof or hood is painted, to bring that into sight.
#include "content/cars/body/car_shape.h"
#include "content/cars/car_table.h"
#include "content/workshop/screen_parts.h"

namespace content::workshop {
namespace {

constexpr float kLowRoof = 1.2f;  ///< Metres: the highest roof that the plain view looks down on.
constexpr float kLiftSeconds = 1;

}  // namespace

void BuildRoofCrane(MainGarageManager& mgm) {
  Transform& camera = *mgm.camera.myCamera;
  Transform& crane = camera.gameObject().Parent()->AddChild("RoofCrane").transform();
  camera.SetParent(crane, /*keepWorldPose=*/false);
  const auto liftTo = [crane = Ref<Transform>(crane)](float metres) {
    if (crane) {
      Tweens::MoveToLocal(*crane, kUp * metres, kLiftSeconds).SetEase(Ease::kInOutCubic);
    }
  };

  const garage::Customization& shop = mgm.customization;
  const auto lift = [&shop, liftTo] {
    const float roof = CarEntryOf(TheManager.currentCarID).shape->cabin.height;
    const std::string& name = shop.currentCustomizationName;
    const bool onTop = name.starts_with("ROOF") || name.starts_with("HOOD");
    liftTo(onTop ? std::max(roof - kLowRoof, 0.0f) : 0);
  };
  WhenShown(shop.customizationPanel, lift, [liftTo] { liftTo(0); });
}

}  // namespace content::workshop
