/*
 * Plays the MAX network with made-up ads. Events are kept per format and looked up with `at`,
 * which throws for a format without any, so Subscribe must come before Load, Show or a visible
 * banner. A delayed Load records the unit in ready_, and Show spends it on an AdStage card.
 */
#include <array>
#include <utility>

#include "platform/services/local/ad_stage.h"
#include "platform/services/local/placeholder_networks.h"

namespace platform {
namespace {

constexpr const char* kNetwork = "MAX";
constexpr float kStartSeconds = 0.1f;
constexpr float kLoadSeconds = 0.25f;

struct Offer {
  const char* formatName;
  double revenue;
};
/// By `AdFormat`.
constexpr std::array<Offer, 4> kOffers = {
    {{"INTER", 0.004}, {"REWARDED", 0.012}, {"APPOPEN", 0.003}, {"BANNER", 0.0002}}};

MaxAdInfo InfoOf(AdFormat format, const std::string& unit) {
  // The table is indexed by the enum's value, so its rows must keep the enum's order.
  const Offer& offer = kOffers[static_cast<int>(format)];
  return {unit, "", offer.formatName, "Placeholder", offer.revenue};
}

class PlaceholderMax : public MaxNetwork {
 public:
  void Initialize(const std::string& /*sdkKey*/, std::function<void()> done) override {
    SystemOf<AdStage>().After(kStartSeconds, std::move(done));
  }

  void Subscribe(AdFormat format, MaxAdEvents events) override {
    events_[format] = std::move(events);
  }

  void Load(AdFormat format, const std::string& unit) override {
    SystemOf<AdStage>().After(kLoadSeconds, [this, format, unit] {
      if (unit.empty()) {
        events_.at(format).loadFailed("InvalidAdUnitId");
        return;
      }
      // Recorded before the event, so IsReady is already true inside `loaded`. A later load of the
      // same format replaces the unit.
      ready_[format] = unit;
      events_.at(format).loaded(InfoOf(format, unit));
    });
  }

  bool IsReady(AdFormat format, const std::string& unit) const override {
    return ready_.contains(format) && ready_.at(format) == unit;
  }

  void Show(AdFormat format, const std::string& unit) override {
    const MaxAdEvents& events = events_.at(format);
    // Erasing first spends the ad even if the stage then refuses the card, so either failure calls
    // for a new load.
    if (ready_.erase(format) == 0) {
      // The reward callback is passed for every format, but the stage calls it only for a rewarded
      // one. `hidden` runs when the card closes.
      events.displayFailed("AdNotReady");
    } else if (SystemOf<AdStage>().ShowCard(
                   {kNetwork, format, events.rewardReceived, events.hidden})) {
      events.displayed();
      events.revenuePaid(InfoOf(format, unit));
    } else {
      events.displayFailed("AdAlreadyShowing");
    }
  }

  // Creating draws nothing and raises no event; it only lets SetBannerShown work.
  void CreateBanner(const std::string& unit) override { hasBanner_ = !unit.empty(); }

  /// The placeholder has one size, so no parameter changes it.
  void SetBannerExtraParameter(const std::string&, const std::string&,
                               const std::string&) override {}

  void SetBannerShown(const std::string& unit, bool shown) override {
    if (!hasBanner_) {
      return;
    }
    SystemOf<AdStage>().SetBannerShown(kNetwork, shown);
    // Each call that shows the banner reports revenue again, even if it was already up.
    if (shown) {
      events_.at(AdFormat::kBanner).revenuePaid(InfoOf(AdFormat::kBanner, unit));
    }
  }

  // Nothing is collected, so there is nothing to consent to.
  bool ConsentFlowApplies() const override { return false; }
  // Answers before returning, unlike the delayed calls above.
  void ShowConsentForExistingUser(std::function<void()> done) override { done(); }

 private:
  std::map<AdFormat, MaxAdEvents> events_;
  std::map<AdFormat, std::string> ready_;  ///< The loaded unit.
  bool hasBanner_ = false;
};

}  // namespace

std::shared_ptr<MaxNetwork> MakePlaceholderMax() {
  return std::make_shared<PlaceholderMax>();
}

}  // namespace platform
