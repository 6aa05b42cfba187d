// Outside services that a test scripts by hand, and the fixture that runs the ad object on them.
#pragma once

#include <fmt/format.h>

#include <set>

#include "ads/ads_control.h"
#include "ads/ads_manager.h"
#include "content/ads/ad_services.h"
#include "platform/services/services.h"
#include "support/fixtures.h"

namespace test {

using Strings = std::vector<std::string>;

/// What both networks have put on the screen.
struct Shows {
  // Both networks append here, so the order of shows across them is kept.
  Strings units;
  std::function<void()> reward;  ///< These two belong to the last one.
  std::function<void()> close;
};

struct FakeMax : MaxNetwork {
  Shows& shows;
  // Held until the test calls it, so a test decides when, and in which order, the networks have
  // started.
  std::function<void()> finishStart;
  std::map<AdFormat, MaxAdEvents> events;
  std::map<AdFormat, int> loads;
  std::set<AdFormat> ready;
  Strings calls;  ///< Those of the banner and of consent.

  explicit FakeMax(Shows& all) : shows(all) {}

  // The format is marked ready before the handler runs, because the handler may ask IsReady at
  // once.
  void Fill(AdFormat format, double revenue) {
    ready.insert(format);
    events[format].loaded({.revenue = revenue});
  }

  void Initialize(const std::string&, std::function<void()> done) override { finishStart = done; }
  void Subscribe(AdFormat format, MaxAdEvents handlers) override { events[format] = handlers; }
  void Load(AdFormat format, const std::string&) override { ++loads[format]; }
  bool IsReady(AdFormat format, const std::string&) const override { return ready.count(format); }
  // A show uses the ad up, so IsReady is false until the next Fill. The handlers are copied here,
  // so they must have been subscribed by now.
  void Show(AdFormat format, const std::string& unit) override {
    ready.erase(format);
    shows.units.push_back(unit);
    shows.reward = events[format].rewardReceived;
    shows.close = events[format].hidden;
  }
  void CreateBanner(const std::string& unit) override { calls.push_back("create " + unit); }
  void SetBannerExtraParameter(const std::string&, const std::string& key,
                               const std::string& value) override {
    calls.push_back(key + "=" + value);
  }
  void SetBannerShown(const std::string&, bool shown) override {
    calls.push_back(shown ? "show" : "hide");
  }
  bool ConsentFlowApplies() const override { return true; }
  void ShowConsentForExistingUser(std::function<void()>) override { calls.push_back("consent"); }
};

struct FakeAd : AdmobAd {
  Shows& shows;
  std::string unit;
  Events events;
  // Goes false on a show or on Destroy and never comes back, so one object stands for one showing.
  bool fresh = true;

  FakeAd(Shows& all, std::string id) : shows(all), unit(id) {}

  void Subscribe(Events handlers) override { events = handlers; }
  std::string ResponseInfo() const override { return unit; }
  bool CanShow() const override { return fresh; }
  void Destroy() override { fresh = false; }
  void Show(std::function<void()> rewarded) override {
    fresh = false;
    shows.units.push_back(unit);
    shows.reward = rewarded;
    shows.close = events.closed;
  }
};

struct FakeBanner : AdmobBannerView {
  Events events;
  std::vector<Extras> loads;
  // Starts out true, so that false proves a call to hide it.
  bool shown = true;

  void Load(const Extras& extras) override { loads.push_back(extras); }
  void SetShown(bool on) override { shown = on; }
};

struct FakeAdmob : AdmobNetwork {
  Shows& shows;
  std::function<void()> finishStart;
  std::map<AdFormat, Strings> asked;
  // One open request for each format; a second Load before an answer replaces the first callback.
  std::map<AdFormat, std::function<void(AdmobAdPtr, std::string)>> pending;
  // Points into the view that the caller of CreateBannerView owns: null before that call, dangling
  // once the owner lets the view go.
  FakeBanner* banner = nullptr;
  Strings askedNative;
  std::function<void(NativeAdPtr)> pendingNative;

  explicit FakeAdmob(Shows& all) : shows(all) {}

  // Answers the open request with an ad for the unit asked for last. There must have been a
  // request, since back() may not be called on an empty list.
  std::shared_ptr<FakeAd> Fill(AdFormat format) {
    const auto ad = std::make_shared<FakeAd>(shows, asked[format].back());
    // The slot is emptied before the callback runs, so a reload that the callback asks for lands
    // in it and is not wiped afterwards.
    std::exchange(pending[format], {})(ad, "");
    return ad;
  }
  void Fail(AdFormat format) { std::exchange(pending[format], {})(nullptr, "no fill"); }

  void Initialize(std::function<void()> done) override { finishStart = done; }
  void Load(AdFormat format, const std::string& unit,
            std::function<void(AdmobAdPtr, std::string)> done) override {
    asked[format].push_back(unit);
    pending[format] = done;
  }
  std::unique_ptr<AdmobBannerView> CreateBannerView(const std::string&,
                                                    AdmobBannerView::Events events) override {
    auto view = std::make_unique<FakeBanner>();
    view->events = events;
    banner = view.get();
    return view;
  }
  void LoadNative(const std::string& unit, std::function<void(NativeAdPtr)> done) override {
    askedNative.push_back(unit);
    pendingNative = done;
  }
};

/// Analytics, attribution and remote configuration in one.
struct FakeBackEnd : Analytics, Attribution, RemoteSettings {
  DependencyStatus dependencies = DependencyStatus::kAvailable;
  FetchOutcome outcome = FetchOutcome::kCompleted;
  Values values;
  Values defaults;
  // One line of text for each report: an event as its name and key=value pairs, a user property as
  // name:value, ad revenue as a line that starts with "revenue".
  Strings reports;

  // Answers before it returns, as Fetch does, unlike the two networks, whose start waits for the
  // test.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
    done(dependencies);
  }
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& all) override {
    std::string line(name);
    for (const AnalyticsParameter& parameter : all) {
      std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                 parameter.value);
    }
    reports.push_back(line);
  }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    reports.push_back(fmt::format("{}:{}", name, value));
  }
  void TrackAdRevenue(const AdRevenue& r) override {
    reports.push_back(fmt::format("revenue {} {} {} {} {} {}", r.source, r.revenue, r.currency,
                                  r.network, r.unit, r.placement));
  }

  // Only recorded: GetValue does not fall back on them, so a key that a test leaves out reads as
  // empty text.
  void SetDefaults(Values all) override { defaults = all; }
  void Fetch(std::function<void(FetchOutcome)> done) override { done(outcome); }
  // Derived from the outcome, so the two cannot disagree; every outcome but kCompleted reads as an
  // error.
  FetchInfo LastFetch() const override {
    return {outcome == FetchOutcome::kCompleted ? FetchInfo::Status::kSuccess
                                                : FetchInfo::Status::kError};
  }
  void Activate() override {}
  ConfigValue GetValue(const std::string& key) const override {
    return {values.count(key) ? values.at(key) : ""};
  }
};

/// A base of its own, so that the fakes outlast the runtime.
struct Fakes {
  // Comes first because both networks keep a reference to it.
  Shows shows;
  FakeMax max{shows};
  FakeAdmob admob{shows};
  FakeBackEnd backEnd;
};

// Bases are destroyed in reverse order, so Fakes has to stay in front of RuntimeTest.
class AdsTest : public Fakes, public RuntimeTest {
 protected:
  static constexpr AdFormat kFA = AdFormat::kInterstitial;
  static constexpr AdFormat kRW = AdFormat::kRewarded;

  AdsTest() {
    // The fixture owns the fakes; the services only point at them.
    const auto share = [](auto& fake) {
      // The empty deleter keeps the shared pointer from deleting a member of the fixture.
      return std::shared_ptr<std::decay_t<decltype(fake)>>(&fake, [](auto*) {});
    };
    Services& services = SystemOf<Services>();
    services.max = share(max);
    services.admob = share(admob);
    services.analytics = share(backEnd);
    services.attribution = share(backEnd);
    services.remoteSettings = share(backEnd);
  }

  /// Builds the ad object and lets the fetch finish.
  void Build(bool endsSplash = false) {
    {
      // The braces end the scope before the first frame runs.
      const BuildScope scope;
      content::BuildAdServices(endsSplash);
    }
    Settle();
  }

  /// Starts a strategy, with these further members in its record, and lets both networks start.
  void Start(int strategy, const std::string& members = R"("ValueAdd":0)") {
    // Doubled braces come out single, so strategy 1 starts the record with {"TypeMediation":1. The
    // members are pasted in as raw JSON after a comma and must not be empty. Other remote values
    // have to be set before Start, since the fetch finishes inside Build.
    backEnd.values["dataNetwork_2"] = fmt::format(
        R"({{"TypeMediation":{},"IdFA":"max","IdRW":"max","IdBN":"bn","IdOpenAds":"open",{}}})",
        strategy, members);
    Build();
    // A test that needs MAX to start first calls Build and the two callbacks itself.
    admob.finishStart();
    max.finishStart();
    Settle();
  }

  /// Lets posted callbacks run.
  void Settle() { Wait(0.1f); }
  // Needs an earlier show, since calling an empty callback throws.
  void Close() {
    shows.close();
    Settle();
  }
  // Neither pointer is checked for null, so call these two only after Build.
  static ads::AdsControl& Core() { return *ads::AdsControl::Instance; }
  static ads::AdsManager& Facade() { return *ads::AdsManager::instance; }
};

}  // namespace test
