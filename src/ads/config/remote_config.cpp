/*
 * Brings up remote configuration as a chain: check the dependencies, load the saved settings and
 * offer them as defaults, fetch, activate, read the values, then start the ads. Each step is begun
 * by the one before it, and the service callbacks pass through `OnMainThread`, so they run on the
 * main thread while this component exists. A failed dependency check or fetch ends the chain
 * before the ads are started.
 */
#include "ads/config/remote_config.h"

#include "ads/ads_manager.h"
#include "ads/config/setting.h"
#include "ads/keys.h"
#include "platform/services/services.h"

namespace ads {
namespace {

// Each entry points at a field of the loader, so a setting works on the loader's own storage and
// must not outlive it. The list is built afresh for each use.
std::vector<Setting> SettingsOf(RemoteConfig& loader) {
  const auto number = [](const char* key, int& field) { return Setting{key, key, {}, &field}; };
  return {
      number(keys::kIsShowOpenAds, loader.isShowOpenAds),
      {"ads_config_native", "Ads_config_native", &loader.Ads_config_native},
      {keys::kDataNetwork, keys::kDataNetwork, &loader.dataNetwork},
      {keys::kAdsConfig, keys::kAdsConfig, &loader.ads_config},
      number("Banner_collab", loader.Banner_collab),
      number("Banner_type", loader.Banner_type),
      number("test_native", loader.test_native),
  };
}

RemoteSettings& Service() {
  return *SystemOf<Services>().remoteSettings;
}

const char* Describe(FetchOutcome outcome) {
  if (outcome == FetchOutcome::kCompleted) {
    return "Fetch completed successfully!";
  }
  return outcome == FetchOutcome::kCancelled ? "Fetch canceled." : "Fetch encountered an error.";
}

}  // namespace

void RemoteConfig::Start() {
  SystemOf<Services>().analytics->CheckAndFixDependencies(
      OnMainThread(this, [this](DependencyStatus status) {
        dependencyStatus = status;
        if (status == DependencyStatus::kAvailable) {
          Configure();
        } else {
          Log::Error("Could not resolve all Firebase dependencies: UnavailableOther");
        }
      }));
}

void RemoteConfig::Configure() {
  RemoteSettings::Values defaults;
  for (const Setting& setting : SettingsOf(*this)) {
    // Comes first, because the text taken from the setting below becomes the service's default.
    setting.Load();
    defaults[setting.savedKey] = setting.AsText();
  }
  Service().SetDefaults(std::move(defaults));
  Log::Info("RemoteConfig configured and ready!");
  isFirebaseInitialized = true;
  Service().Fetch(OnMainThread(this, [this](FetchOutcome outcome) { OnFetched(outcome); }));
}

void RemoteConfig::OnFetched(FetchOutcome outcome) {
  Log::Info(Describe(outcome));
  // The outcome is just logged; the branch depends on the status of the last fetch.
  const FetchInfo info = Service().LastFetch();
  switch (info.status) {
    case FetchInfo::Status::kPending:
      Log::Info("Latest Fetch call still pending.");
      break;
    case FetchInfo::Status::kThrottled:
      Log::Info("Fetch throttled until " + info.throttledEndTime.ToIso());
      break;
    case FetchInfo::Status::kError:
      Log::Info("Fetch failed for unknown reason");
      break;
    case FetchInfo::Status::kSuccess:
      // Fetched values become visible to `GetValue` once activated, so this precedes `ReadValues`.
      Service().Activate();
      Log::Info("Remote data loaded and ready (last fetch time " + info.fetchTime.ToIso() + ").");
      ReadValues();
      break;
  }
  // Called whatever the status, so it tells that the attempt has ended, not that new data arrived.
  if (OnFetchDone) {
    OnFetchDone();
  }
}

void RemoteConfig::ReadValues() {
  for (const Setting& setting : SettingsOf(*this)) {
    setting.Take(Service().GetValue(setting.remoteKey));
    setting.Save();
  }
  isDataFetched = true;
  Log::Info("RemoteConfig Init Complete");
  // Comes after the loop, as both texts are among the settings read there.
  Get<AdsManager>()->StartInit(dataNetwork, ads_config);
}

}  // namespace ads
