// Holds the one native ad that all panels share, and loads it by walking a list of units.
#pragma once

#include <optional>

#include "ads/config/records.h"
#include "ads/prelude.h"
#include "platform/services/admob_network.h"

namespace ads {

class NativeAdmobManager : public Component {
 public:
  NativeAdPtr nativeAd;
  std::optional<NativeConfigRemote> nativeConfigRemote;  ///< None turns native ads off.
  bool isInit = false;

  void InitNativeData();
  /// Whether `nativeAd` may be shown. When there is none, it starts a load for a later asker.
  bool CheckNative();
  /// A panel has closed; with `isCheck`, an ad that is old enough is replaced.
  void CallWhenDestroyNative(bool isCheck);

  void RequestNativeAd(int _index);
  void RequestNativeAds() { RequestNativeAd(index); }
  /// Ends the pause and walks the list again.
  void RequestNativeDelay();
  void ClearNativeAds();

 private:
  int UnitCount() const { return static_cast<int>(nativeConfigRemote->ListId.size()); }
  void OnResult(NativeAdPtr ad);
  /// Moves on from a failed unit; false when that begins the pause.
  bool Advance();

  int index = 0;
  int indexContinue = 0;  ///< Passes through the whole list since the last ad.
  bool isLoadingNativeAds = false;
  bool isWaitingLoad = false;
  double lastTimeLoadedNativeAds = 0;  ///< Game time.
};

}  // namespace ads
