// The remote-configuration loader: fetches once a run, keeps copies, and starts the ad services.
#pragma once

#include <string>

#include "ads/prelude.h"
#include "platform/services/remote_settings.h"

namespace ads {

/// Belongs on the object of the `AdsManager`.
class RemoteConfigController : public Component {
 public:
  static inline Ref<RemoteConfigController> instance;

  bool IsFetch = false;    ///< A fetch has succeeded in this run.
  bool isInit = false;     ///< Finished, with or without remote values.
  bool isFetching = true;  ///< The dependency check is under way.

  std::string ads_config;         ///< The placement rules.
  std::string ads_config_native;  ///< The native-ad record.
  std::string dataNetwork;        ///< The mediation record.
  int banner_collab = 0;          ///< 0 asks AdMob for a collapsible banner.
  int banner_type = 0;            ///< 0 is the MAX banner and 1 AdMob's.
  int value_impress_ads = 1;      ///< Multipliers on the revenue in the two impression events.
  int value_super_impression_ads = 1;
  int isShowOpenAds = 0;  ///< 1 shows the app-open ad at the end of the splash.

  /// Makes one when there is none.
  static Ref<RemoteConfigController> GetInstance();
  static ConfigValue GetValue(const std::string& key);

  void Awake() override;
  void Start() override { Init(); }

  void Init();
  void InitData() { Fetch(); }
  void Fetch();
  /// Writes each field over its saved copy, where there is one.
  void SetDefaultValue();
  void LoadDefaultValue();
  void SaveValue();
  /// Reads the remote values, saves them and starts the ad services.
  void RefrectProperties();

 private:
  void OnFetched(FetchOutcome outcome);
  void FinishWithoutValues();
};

}  // namespace ads
