// The older remote-configuration loader, with key names of its own. It starts the ad services in
// the same way when it is placed on the object of the `AdsManager`.
#pragma once

#include <string>

#include "ads/callbacks.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_settings.h"

namespace ads {

class RemoteConfig : public Component {
 public:
  static inline Ref<RemoteConfig> instance;

  Action OnFetchDone;  ///< Runs after every fetch, however it ended.
  bool isDataFetched = false;
  bool isFirebaseInitialized = false;
  DependencyStatus dependencyStatus = DependencyStatus::kUnavailableOther;

  int isShowOpenAds = 0;
  int Banner_collab = 0;
  int Banner_type = 0;
  int test_native = 0;
  std::string Ads_config_native;
  std::string dataNetwork;
  std::string ads_config;

  void Awake() override { instance = this; }
  void Start() override;

 private:
  void Configure();
  void OnFetched(FetchOutcome outcome);
  void ReadValues();
};

}  // namespace ads
