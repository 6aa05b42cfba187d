// The saved keys. Reads come from memory; all of a frame's changes are written together at its end.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A missing key, or one that holds another type, reads as `fallback`.
struct Prefs {
  static bool HasKey(std::string_view key);

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  /// Adds to an int key, a missing one counting as 0.
  static void AddInt(std::string_view key, int amount = 1);

  /// Writes what has changed now, without waiting for the end of the frame.
  static void Save();
};

}  // namespace platform
