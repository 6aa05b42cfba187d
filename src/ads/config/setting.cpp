/*
 * Moves one value between a loader's field, its saved copy and the remote reply, taking the text
 * branch when `text` is set and the number branch otherwise.
 */
#include "ads/config/setting.h"

namespace ads {

void Setting::Save() const {
  if (text) {
    Prefs::SetString(savedKey, *text);
  } else {
    Prefs::SetInt(savedKey, *number);
  }
}

void Setting::Load() const {
  if (text) {
    *text = Prefs::GetString(savedKey, *text);
  } else {
    *number = Prefs::GetInt(savedKey, *number);
  }
}

void Setting::Take(const ConfigValue& value) const {
  if (text) {
    *text = value.text;
  } else {
    *number = value.ToInt().value_or(*number);
  }
}

}  // namespace ads
