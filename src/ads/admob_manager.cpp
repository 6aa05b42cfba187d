/*
 * Keeps one instance of the component alive across scenes by destroying the whole object of a
 * later duplicate, and forwards connectivity checks, events and toasts to the platform services.
 */
#include "ads/admob_manager.h"

#include "platform/services/services.h"

namespace ads {

bool AdmobManager::CheckInternet() {
  return SystemOf<Services>().device->IsOnline();
}

void AdmobManager::LogEventFirebase(std::string_view str) {
  SystemOf<Services>().analytics->LogEvent(str, {});
}

void AdmobManager::ShowToast(std::string_view toast) {
  SystemOf<Services>().device->ShowToast(toast);
}

void AdmobManager::Awake() {
  if (!instance) {
    instance = this;
    gameObject().KeepAcrossScenes();
  } else if (instance.Id() != Id()) {
    Destroy(gameObject());
  }
}

}  // namespace ads
