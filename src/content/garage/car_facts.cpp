// What the showroom says about a car: its name, stars and figures, and its health and fuel.
#include "content/garage/screens.h"

namespace content::garage_screens {
namespace {

using namespace ui;

constexpr int kStars = 5;
constexpr Vec2 kFactsSize{430, 316};
constexpr float kUpgradeScale = 1.12f;  ///< The figures matter most while upgrading.

// Both members refer to widgets that live in the panel's tree; the struct just returns the pair
// from one call.
struct Figure {
  Text& value;
  Image& bar;
};

// Rows start 118 below the panel's top and repeat every 60, so rows 0, 1 and 2 begin at 118, 178
// and 238. The last one ends at 238 + 54 = 292, inside the panel's 316; a fourth row would need a
// taller panel.
Figure AddFigure(Node panel, int row, std::string name, std::string caption, std::string icon) {
  RectTransform& line =
      Group(panel, "figure", TopRow(118 + 60.0f * static_cast<float>(row), 54, 40));
  Text& label = Label(line, "caption", std::move(caption), TopRow(0, 34), kSmall.Left());
  label.icon = std::move(icon);
  label.iconColor = kAccentLight;
  return {Label(line, std::move(name), "", TopRow(-2, 36), kCaption.Right().Sized(34)),
          Bar(line, "bar", BottomRow(2, 16), kAccent, 10)};
}

}  // namespace

void BuildCarFacts(MainGarageManager& mgm, Node parent) {
  garage::Showroom& showroom = mgm.showroom;
  Image& panel =
      Panel(parent, "performanceDashboardParent", At(kTopLeft, {kMargin, -kUnderBar}, kFactsSize));
  auto& ctrl = AddAnimated<garage::PerformanceBarsCtrl>(panel, Entrance::kFromLeft);
  RectTransform& facts = panel.rect();
  // Adds two tracks to a clip: one scales the panel, the other ignores its progress value and
  // keeps writing full alpha and the resting position. That position is read once, while the scene
  // is built, so an entrance that was interrupted halfway cannot leave the panel faint or shifted.
  const auto resize = [&](const char* clip, float from, float to) {
    // It may be cut off in the middle of its entrance.
    ctrl.anim->Clip(clip)
        .Scale(facts, Vec3(from), Vec3(to), 0, kOpenSeconds)
        .Track(0, kOpenSeconds, Ease::kLinear, [&facts, home = facts.AnchoredPosition()](float) {
          Alpha(facts).alpha = 1;
          facts.SetAnchoredPosition(home);
        });
  };
  resize("MainToUpgrade", 1, kUpgradeScale);
  resize("UpgradeToMain", kUpgradeScale, 1);
  // Closing can follow the upgrade view, where the panel stands at 1.12. Resetting the scale at
  // time 0 keeps that size from carrying over to the next opening.
  ctrl.anim->Clip("Close").Event(0, [&facts] { facts.SetLocalScale(1); });
  mgm.menus.performanceDashboardParent = ctrl;

  showroom.txtNameCar = Label(panel, "txtNameCar", "", TopRow(10, 64, 42), kHeading.Left());
  for (int star = 0; star < kStars; ++star) {
    const Placement place = At(kTopLeft, {40 + 36.0f * static_cast<float>(star), -74}, {36, 36});
    // A faint star lies under each gold one. Only the gold ones are kept in the showroom's list,
    // left to right, so switching one off uncovers the faint star in the same place.
    Icon(panel, "star", place, kHairline);
    showroom.stars.emplace_back(Icon(panel, "star", place, kGold).gameObject());
  }
  const Figure speed = AddFigure(panel, 0, "txtSpeed", "SPEED", "speedometer");
  const Figure handling = AddFigure(panel, 1, "txtHandling", "HANDLING", "steering");
  // The field and widget are called txtAcc, but the figure shown under this caption is the
  // off-road one.
  const Figure offroad = AddFigure(panel, 2, "txtAcc", "OFF-ROAD", "terrain");
  showroom.txtSpeed = speed.value;
  showroom.speedBar = speed.bar;
  showroom.txtHandling = handling.value;
  showroom.handlingBar = handling.bar;
  showroom.txtAcc = offroad.value;
  showroom.offroadBar = offroad.bar;
}

void BuildGauges(MainGarageManager& mgm, Node parent) {
  garage::Gauges& gauges = mgm.gauges;
  Image& panel =
      Panel(parent, "objGasAndHp", At(kTopRight, {-kMargin, -kUnderBar - 92}, {420, 116}));
  gauges.objGasAndHp = panel.gameObject();
  Icon(panel, "heart", At(kTopLeft, {34, -16}, {36, 36}), kDanger);
  gauges.sliderHp = Bar(panel, "sliderHp", At(kTopLeft, {78, -24}, {140, 20}), kCash);
  gauges.hpText =
      Label(panel, "hpText", "", At(kTopLeft, {222, -14}, {56, 40}), kCaption.Sized(32));
  Icon(panel, "gas-station", At(kTopLeft, {26, -64}, {36, 36}), kGold);
  gauges.sliderGas = Bar(panel, "sliderGas", At(kTopLeft, {70, -72}, {200, 20}), kGold);
  // The danger sprite comes first and the gold one second. The bar itself is built in gold, so its
  // first look matches the second entry.
  gauges.sprGas = {BarSprite(kDanger), BarSprite(kGold)};

  Button& repair = TileButton(panel, "RepairCar", "", "wrench", At(kMidRight, {-20, 0}, {120, 92}),
                              Style::kAd, Operation(gauges, &garage::Gauges::RepairCar));
  Label(repair, "repairCaption", "REPAIR", BottomRow(5, 28, 12), kCaption.Sized(22)).icon = kAdIcon;
}

}  // namespace content::garage_screens
