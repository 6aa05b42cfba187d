/*
 * Gives typed access to the values in Store. Setters hand the value to Store::Set, and Save is the
 * separate step that commits.
 */
#include "platform/store/prefs.h"

#include <algorithm>
#include <limits>

#include "platform/store/store.h"

namespace platform {
namespace {

// get_if gives null both for a missing key and for a value of another type, so a stored float read
// as an int yields the fallback, not a conversion.
template <class T>
T Read(std::string_view key, T fallback) {
  const T* value = std::get_if<T>(SystemOf<Store>().Find(key));
  return value ? *value : fallback;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) {
  return SystemOf<Store>().Find(key) != nullptr;
}

int Prefs::GetInt(std::string_view key, int fallback) {
  return Read(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  return Read(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Read(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
  SystemOf<Store>().Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
  SystemOf<Store>().Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  SystemOf<Store>().Set(key, std::string(value));
}

void Prefs::AddInt(std::string_view key, int amount) {
  using Limits = std::numeric_limits<int>;
  // Summed in 64 bits and then clamped, so adding 1 to 2147483647 leaves it there instead of
  // overflowing.
  const std::int64_t sum = std::int64_t{GetInt(key)} + amount;
  SetInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

void Prefs::Save() {
  SystemOf<Store>().Commit();
}

}  // namespace platform
