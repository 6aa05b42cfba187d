// One field of a remote-configuration loader, a text or a number, and its saved copy.
#pragma once

#include <string>

#include "ads/prelude.h"
#include "platform/services/remote_settings.h"

namespace ads {

struct Setting {
  const char* remoteKey;
  const char* savedKey;
  std::string* text = nullptr;  ///< One of these two is set.
  int* number = nullptr;

  void Save() const;
  /// A missing copy leaves the field as it is.
  void Load() const;
  /// What cannot be read as a number leaves a number as it is.
  void Take(const ConfigValue& value) const;
  std::string AsText() const { return text ? *text : std::to_string(*number); }
};

}  // namespace ads
