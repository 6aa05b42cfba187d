// The facade's companion on the persistent object, with a few calls to the device.
#pragma once

#include <string_view>

#include "ads/prelude.h"

namespace ads {

class AdmobManager : public Component {
 public:
  static inline Ref<AdmobManager> instance;

  static bool CheckInternet();
  static void LogEventFirebase(std::string_view str);
  static void ShowToast(std::string_view toast);

  void Awake() override;
};

}  // namespace ads
