// A panel that shows a native ad inside one of the game's own screens.
#pragma once

#include "ads/prelude.h"
#include "platform/services/admob_network.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace ads {

class NativeUI : public Component {
 public:
  Ref<Image> adChoice;
  Ref<Image> img;
  Ref<Text> txtTitle;
  Ref<Text> txtDes;
  Ref<Text> txtCallToAction;
  NativeAdPtr nativeAd;
  bool checkEndNAtive = false;  ///< Closing this panel may replace an old ad.

  /// What a screen does as it opens: `Init` with the manager's ad, if it has one to show.
  void ShowIfReady();
  /// Fills and shows the panel; without an ad, hides it.
  void Init(NativeAdPtr n);
  void Deactive();

  void OnDestroy() override { Deactive(); }

 private:
  void ShowText(Text& label, NativeAd::View view, const std::string& text, const char* fallback);
  void ShowLogo();
  void ShowImage();
};

}  // namespace ads
