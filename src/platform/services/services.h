// This run's outside services: `SystemOf<Services>().analytics->LogEvent(...)`.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/scene/system.h"
#include "platform/services/admob_network.h"
#include "platform/services/analytics.h"
#include "platform/services/app_store.h"
#include "platform/services/device.h"
#include "platform/services/max_network.h"
#include "platform/services/notifications.h"
#include "platform/services/remote_settings.h"

namespace platform {

struct LocalServiceOptions {
  std::filesystem::path configFile;  ///< The remote configuration; without it the fetch fails.
  bool offline = false;
  std::string storeId;      ///< While it is empty, the store link is only logged.
  bool opensLinks = false;  ///< Otherwise links are only logged.
};

/// Starts out with the local implementations; any can be replaced before the first scene opens.
struct Services : System {
  std::shared_ptr<MaxNetwork> max;
  std::shared_ptr<AdmobNetwork> admob;
  std::shared_ptr<Analytics> analytics;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<RemoteSettings> remoteSettings;
  std::shared_ptr<Notifications> notifications;
  std::shared_ptr<AppStore> store;
  std::shared_ptr<Device> device;

  Services() { UseLocal({}); }

  /// Puts in the implementations that ship, with which nothing leaves the machine.
  void UseLocal(const LocalServiceOptions& options);
};

}  // namespace platform
