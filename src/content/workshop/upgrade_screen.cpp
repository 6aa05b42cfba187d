// The six upgrade cards, and the flourish of a bought level.
#include "content/workshop/screen_parts.h"
#include "garage/holders.h"

namespace content::workshop {
namespace {

using garage::Upgrades;

// The member pointers let one builder serve all the cards: `upgrade` finds the state whose widgets
// are filled in, and `buy` is what the button runs. Both must belong to the same upgrade, which
// nothing checks.
struct UpgradeCard {
  const char* name;  ///< Of its labels, and capitalised of its button.
  const char* caption;
  const char* effect;
  const char* icon;
  garage::Upgrade Upgrades::*upgrade;
  void (Upgrades::*buy)();
};

// The cards stand from left to right in this order. The number of entries also sets the number of
// slots, so a new card needs no other count changed.
constexpr UpgradeCard kCards[] = {
    {"engine", "ENGINE", "POWER, TOP SPEED", "engine", &Upgrades::engine, &Upgrades::UpgradeEngine},
    {"turbo", "TURBO", "ACCELERATION", "fan", &Upgrades::turbo, &Upgrades::UpgradeTurbo},
    {"tires", "TIRES", "GRIP, OFF-ROAD", "album", &Upgrades::tires, &Upgrades::UpgradeTires},
    {"transmission", "GEARBOX", "FASTER SHIFTS", "settings", &Upgrades::transmission,
     &Upgrades::UpgradeTransmission},
    {"nitro", "NITRO", "BOOST", "fire", &Upgrades::nitro, &Upgrades::UpgradeNitro},
    {"suspension", "SUSPENSION", "HANDLING", "terrain", &Upgrades::suspension,
     &Upgrades::UpgradeSuspension}};

// Six cards of 230 make a row 1380 units wide.
constexpr Vec2 kCardSize{230, 316};
constexpr float kFlourishSeconds = 0.9f;

// An arc of 280 degrees, which leaves a gap of 80 in the ring. The dial uses it twice with the
// same shape, so that the fill covers its track exactly.
Image& Gauge(ui::Node parent, std::string name, Color color) {
  Image& ring = ui::Picture(parent, std::move(name), ui::Inside(), Sprite::Ring(11).Colored(color));
  ring.fill = Image::Fill::kRadial;
  ring.arcStart = 220;
  ring.arcDegrees = 280;
  return ring;
}

void BuildCard(Upgrades& upgrades, const UpgradeCard& card, ui::Node slot) {
  garage::Upgrade& upgrade = upgrades.*card.upgrade;
  const std::string name = card.name;
  Image& panel = ui::Panel(slot, name + "Card", ui::Inside(-4, 0, -4, 0));
  auto& package = panel.gameObject().Add<garage::PerformancePackageProperties>();
  package.packageNameLabel =
      ui::Label(panel, "caption", card.caption, ui::At(ui::kTop, {6, -10}, {190, 44}),
                ui::kCaption.Sized(34));
  ui::Label(panel, "effect", card.effect, ui::At(ui::kTop, {5, -50}, {190, 28}),
            ui::kSmall.Sized(20));

  RectTransform& dial = ui::Group(panel, "dial", ui::At(ui::kTop, {0, -86}, {140, 140}));
  // The track comes first and is never stored, as it stays a full arc. The second gauge is kept in
  // the upgrade, which can then show its level by filling it.
  Gauge(dial, "track", ui::kHairline);
  upgrade.fillCircle = Gauge(dial, name + "FillCircle", ui::kAccent);
  ui::Icon(dial, card.icon, ui::Around(ui::kCenter, {0, 8}, {68, 68}), ui::kAccentLight);
  upgrade.levelLabel = ui::Label(dial, name + "LevelLabel", "0",
                                 ui::At(ui::kBottom, {0, -4}, {70, 46}), ui::kCaption.Sized(40));

  // The MAX face and the buy button share this place, since a card has use for one or the other,
  // not both.
  const Placement foot = ui::At(ui::kBottom, {-6, 14}, {194, 70});
  upgrade.maxObject =
      ui::ButtonFace(panel, name + "MaxObject", "MAX", "star", foot, ui::Style::kPrimary)
          .gameObject();
  // Turns "engine" into "UpgradeEngine" to match the operation's name. The name must not be empty,
  // or substr(1) would throw.
  const std::string operation =
      fmt::format("Upgrade{}{}", static_cast<char>(std::toupper(name[0])), name.substr(1));
  upgrade.button = ui::TextButton(panel, operation, "0", ui::kCashIcon, foot, ui::Style::kCash,
                                  Operation(upgrades, card.buy));
  // The price is the button's own caption, so it can be found only once the button exists. It is
  // renamed, to enginePriceLabel for instance, because the button gave it a general name.
  upgrade.priceLabel = ui::CaptionOf(upgrade.button);
  upgrade.priceLabel->gameObject().name = name + "PriceLabel";
  package.packageNumberLabel = upgrade.levelLabel;
  package.installedParent = upgrade.maxObject;
}

void BuildFlourish(Upgrades& upgrades, ui::Node parent) {
  RectTransform& effect =
      ui::Group(parent, "upgradeEffectParent", ui::Around(ui::kCenter, {}, {320, 320}));
  effect.SetActive(false);
  ui::Picture(effect, "glow", ui::Inside(), ui::GlowSprite(ui::kCash.WithAlpha(0.7f)));
  // Fades from opaque to clear, then calls DisableUpgradeVisual. The arrow's rise below lasts
  // equally long, so both end together; change the duration for both through the shared constant.
  FadeTweener& fade = ui::FadeOnCue(effect, 1, 0, kFlourishSeconds);
  fade.ease = Ease::kInQuad;
  fade.onFinished = Operation(upgrades, &Upgrades::DisableUpgradeVisual);
  upgrades.upgradeEffectParent = effect.gameObject();

  Image& arrow =
      ui::Icon(effect, "chevron-double-up", ui::Around(ui::kCenter, {}, {170, 170}), ui::kCash);
  auto& rise = arrow.gameObject().Add<MoveTweener>();
  rise.to = kUp * 250.0f;
  rise.duration = kFlourishSeconds;
  rise.ease = Ease::kOutQuad;
  // The mover starts disabled, so showing the effect does not by itself set the arrow moving. It
  // has to be enabled through the object stored below.
  rise.SetEnabled(false);
  upgrades.upgradeEffectArrow = arrow.gameObject();
}

}  // namespace

void BuildUpgradeScreen(MainGarageManager& mgm, ui::Node parent) {
  // The row and the loop are both sized by the table, so each card finds a slot.
  garage::AnimUpgradeCtrl& row = RisingRow(parent, "upgradeParent", std::size(kCards), kCardSize);
  mgm.upgrades.upgradeParent = row;
  for (const UpgradeCard& card : kCards) {
    BuildCard(mgm.upgrades, card, NextSlot(row));
  }
  BuildFlourish(mgm.upgrades, parent);
}

}  // namespace content::workshop
