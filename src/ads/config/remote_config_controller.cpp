/*
 * Runs one chain from dependency check to fetch to reading the values, all steered by the table
 * that `SettingsOf` builds. `Awake` prepares the fields and their saved copies, `Start` begins the
 * check, and `OnFetched` decides how the run finishes. Success goes through `RefrectProperties`,
 * which saves the fields and hands two of them to the `AdsManager`; the failure paths only load
 * the copies and set `isInit`.
 */
#include "ads/config/remote_config_controller.h"

#include "ads/ads_manager.h"
#include "ads/config/setting.h"
#include "ads/keys.h"
#include "platform/services/services.h"

namespace ads {
namespace {

// The entries point into `loader`, so the list must not outlive it; callers build a fresh one each
// time. A new remote value needs a row here to be read, saved and loaded.
std::vector<Setting> SettingsOf(RemoteConfigController& loader) {
  const auto number = [](const char* key, int& field) { return Setting{key, key, {}, &field}; };
  return {
      {"ads_config_2", keys::kAdsConfig, &loader.ads_config},
      {"ads_config_native_2", "ads_config_native", &loader.ads_config_native},
      number("banner_collab", loader.banner_collab),
      number("value_super_impression_ads", loader.value_super_impression_ads),
      number("value_impress_ads", loader.value_impress_ads),
      number("banner_type", loader.banner_type),
      {"dataNetwork_2", keys::kDataNetwork, &loader.dataNetwork},
      number(keys::kIsShowOpenAds, loader.isShowOpenAds),
  };
}

}  // namespace

Ref<RemoteConfigController> RemoteConfigController::GetInstance() {
  if (!instance) {
    instance = GameObject::Create("RemoteConfigController").Add<RemoteConfigController>();
  }
  return instance;
}

ConfigValue RemoteConfigController::GetValue(const std::string& key) {
  return SystemOf<Services>().remoteSettings->GetValue(key);
}

void RemoteConfigController::Awake() {
  instance = this;
  SetDefaultValue();
  LoadDefaultValue();
}

void RemoteConfigController::Init() {
  Log::Info("Init RemoteConfig");
  isFetching = true;
  SystemOf<Services>().analytics->CheckAndFixDependencies(
      OnMainThread(this, [this](DependencyStatus status) {
        if (status == DependencyStatus::kAvailable) {
          Fetch();
        } else {
          FinishWithoutValues();
        }
        isFetching = false;
      }));
}

void RemoteConfigController::Fetch() {
  SystemOf<Services>().remoteSettings->Fetch(
      OnMainThread(this, [this](FetchOutcome outcome) { OnFetched(outcome); }));
}

void RemoteConfigController::OnFetched(FetchOutcome outcome) {
  if (outcome == FetchOutcome::kCompleted) {
    Log::Info("Fetch completed");
    IsFetch = true;
  } else {
    Log::Info("Fetch failed");
    FinishWithoutValues();
  }
  // Nothing in this class clears `IsFetch`, so after one success a later failed fetch still
  // activates and reads the values.
  if (IsFetch) {
    SystemOf<Services>().remoteSettings->Activate();
    RefrectProperties();
  }
}

void RemoteConfigController::FinishWithoutValues() {
  LoadDefaultValue();
  isInit = true;
}

void RemoteConfigController::SetDefaultValue() {
  for (const Setting& setting : SettingsOf(*this)) {
    if (Prefs::HasKey(setting.savedKey)) {
      setting.Save();
    }
  }
}

void RemoteConfigController::LoadDefaultValue() {
  std::ranges::for_each(SettingsOf(*this), &Setting::Load);
}

void RemoteConfigController::SaveValue() {
  std::ranges::for_each(SettingsOf(*this), &Setting::Save);
  Prefs::Save();
}

void RemoteConfigController::RefrectProperties() {
  for (const Setting& setting : SettingsOf(*this)) {
    // An empty reply keeps the field's current value, which `SaveValue` then stores.
    if (const ConfigValue value = GetValue(setting.remoteKey); !value.text.empty()) {
      setting.Take(value);
    }
  }
  // Saving comes first, so the copies are already written when the ad services start.
  SaveValue();
  isInit = true;
  Get<AdsManager>()->StartInit(dataNetwork, ads_config);
  Log::Info("dataNetwork " + WithSdkKeyMasked(dataNetwork));
}

}  // namespace ads
