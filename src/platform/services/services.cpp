/*
 * Fills each service slot with its local implementation. The constructor does this with default
 * options, and a later call replaces all the slots, so pointers copied out earlier still refer to
 * the old objects.
 */
#include "platform/services/services.h"

#include "platform/scene/application.h"
#include "platform/services/local/desktop.h"
#include "platform/services/local/file_services.h"
#include "platform/services/local/placeholder_networks.h"

namespace platform {

void Services::UseLocal(const LocalServiceOptions& options) {
  const std::filesystem::path& folder = Application::SaveDirectory();
  // A run without a save folder keeps no files.
  const auto file = [&folder](const char* name) { return folder.empty() ? folder : folder / name; };

  max = MakePlaceholderMax();
  admob = MakePlaceholderAdmob();
  // One object serves both roles, so events and ad revenue go to the same file in call order.
  const auto journal = std::make_shared<AnalyticsFile>(file("analytics.jsonl"));
  analytics = journal;
  attribution = journal;
  // Offline, the path is empty and every fetch fails.
  remoteSettings = std::make_shared<SettingsFile>(options.offline ? "" : options.configFile);
  notifications = std::make_shared<NotificationsFile>(file("notifications.json"));
  store = std::make_shared<DesktopStore>(options.storeId, options.opensLinks);
  device = std::make_shared<DesktopDevice>(!options.offline);
}

}  // namespace platform
