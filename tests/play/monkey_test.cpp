// A seeded monkey plays the whole game. KERBLINE_MONKEY_SEEDS and KERBLINE_MONKEY_MINUTES make it
// play for longer than the short run that every test run includes.
#include <fmt/format.h>

#include <cstdlib>

#include "core/the_manager.h"
#include "platform/ui/widgets.h"
#include "support/world.h"

namespace test {
namespace {

constexpr std::array kKeys = {"Up",        "Down", "Left", "Right", "Space",
                              "LeftShift", "C",    "R",    "L",     "Escape"};
constexpr std::array kTags = {
    "event",   "speedCamera", "checkpoint", "gas_station",      "cash",
    "diamond", "Barrier",     "Gara",       "TutPoint",         "tnt",
    "bigTnt",  "speedBoost",  "pointbox",   "destructibleProp", "interactiveTrigger"};
/// Seconds without a single control that count as being stuck; the longest scene is the tow.
constexpr float kLongestWithoutControls = 25;

int Setting(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : usual;
}

class MonkeyTest : public WorldTest, public testing::WithParamInterface<int> {
 protected:
  /// The names by which `tap` knows the controls that can be tapped.
  std::vector<std::string> Tappable() {
    std::map<std::string, int> seen;
    std::vector<std::string> names;
    for (const VisibleWidgets::ControlEntry& entry : VisibleWidgets::Collect().controls) {
      const std::string& name = entry.control->gameObject().name;
      // The index is counted before the filter, so a control that cannot be tapped still uses one
      // up. With three controls named Claim and the first one covered, the result is Claim#1 and
      // Claim#2.
      const int index = seen[name]++;
      // The widget found at the control's centre must be the control itself, which leaves out one
      // that is covered there.
      if (entry.enabled && WidgetAt(entry.rect.Center()).Id() == entry.control.Id()) {
        names.push_back(fmt::format("{}#{}", name, index));
      }
    }
    return names;
  }

  void Act(Rng& rng) {
    const float roll = rng.Value();
    const std::vector<std::string> controls = Tappable();
    // One roll picks the action: below 0.5 a tap, below 0.85 a key, below 0.98 a move to a tagged
    // object, and from there on a suspend. With nothing to tap, a roll of 0.3 falls through to the
    // key. A roll of 0.9 does nothing outside Freeroam or while time stands still.
    if (roll < 0.5f && !controls.empty()) {
      last = "tap " + rng.Pick(controls);
      Try(last);
      if (rng.Chance(0.3f)) {
        Try(last);
      }
    } else if (roll < 0.85f) {
      last = fmt::format("key {} {}", rng.Pick(kKeys), rng.Chance(0.5f) ? "down" : "up");
      Do(last);
    } else if (roll < 0.98f && Scenes::ActiveName() == "Freeroam" && Time::Scale() > 0) {
      last = rng.Pick(kTags);
      if (const auto triggers = GameObject::FindAllWithTag(last); !triggers.empty()) {
        Place(rng.Pick(triggers)->transform().Position() + kUp * 0.5f, rng.Range(0, 360),
              rng.Range(0, 1) * rng.Range(0, 200));
      }
    } else if (roll >= 0.98f) {
      Do("suspend");
      Wait(0.2f);
      Do("resume");
    }
  }

  // The latest tap, key or tag, for the failure message. A suspend leaves it unchanged.
  std::string last;
};

TEST_P(MonkeyTest, FindsNoErrorAndNoDeadEnd) {
  Rng rng(GetParam());
  // The game and the monkey share the seed, so a seed that fails can be run again.
  options.runtime.seed = GetParam();
  EditSave([] { Prefs::SetInt(keys::kCash, 60000); });
  Launch(GetParam() % 2 == 0 ? "MainGarage" : "Freeroam");
  double played = 0;
  double lastControl = 0;
  while (played < 60 * Setting("KERBLINE_MONKEY_MINUTES", 4)) {
    Act(rng);
    const float seconds = rng.Range(0.02f, 0.9f);
    Wait(seconds);
    played += seconds;
    if (session->Ended()) {  // It found the way out of the game.
      Launch();
      // The wait for a control starts afresh with the new launch.
      lastControl = played;
    }
    const std::string where =
        fmt::format("at {:.0f} s in {}, after {}", played, Scenes::ActiveName(), last);
    ASSERT_EQ(log.TakeErrors(), std::vector<std::string>()) << where;
    ASSERT_TRUE(!TheManager.carObject || IsFinite(CarPosition())) << where;
    // The mark follows the clock while something can be tapped and stays put otherwise. If it
    // stopped at 100 s, the check below fails from 125 s on.
    lastControl = Tappable().empty() ? lastControl : played;
    ASSERT_LT(played - lastControl, kLongestWithoutControls) << where;
  }
}

// Range leaves out its end, so the usual 4 gives the seeds 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest,
                         testing::Range(1, 1 + Setting("KERBLINE_MONKEY_SEEDS", 4)));

}  // namespace
}  // namespace test
