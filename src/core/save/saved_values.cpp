/*
 * Stores colours in string preferences as Base64, and reads colours and string arrays back. The
 * first byte of the decoded data names the type. A colour follows it as four floats; a string
 * array has its lengths there, and its text comes after a '|'. Missing or unreadable data yields a
 * clear colour or an empty list.
 */
#include "core/save/saved_values.h"

#include <bit>
#include <cstring>

#include "platform/base/base64.h"

namespace core {
namespace {

static_assert(std::endian::native == std::endian::little && sizeof(Color) == 4 * sizeof(float),
              "a colour's bytes are saved as they lie in memory");

/// The first byte of a saved array.
enum ArrayType : std::uint8_t { kFloatArray = 0, kStringArray = 3 };

constexpr std::size_t kShortestHeader = 4;  // Letters of Base64.

void ReportCorrupt(const std::string& key) {
  Log::Error("Corrupt preference file for " + key);
}

/// Takes `count` characters of UTF-8 off the front of `rest`; nothing when it has fewer.
std::optional<std::string> TakeCharacters(std::string_view& rest, int count) {
  // In UTF-8, bytes of the form 10xxxxxx continue a character, so "é", the bytes C3 A9, counts
  // once.
  const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
  std::size_t end = 0;
  for (; count > 0; --count) {
    if (end == rest.size()) {
      return std::nullopt;
    }
    do {
      ++end;
    } while (end < rest.size() && continues(rest[end]));
  }
  std::string taken(rest.substr(0, end));
  rest.remove_prefix(end);
  return taken;
}

}  // namespace

void SetColor(const std::string& key, Color color) {
  std::array<std::uint8_t, 1 + sizeof(Color)> bytes{kFloatArray};
  std::memcpy(&bytes[1], &color, sizeof(Color));
  Prefs::SetString(key, EncodeBase64(bytes));
}

Color GetColor(const std::string& key) {
  if (!Prefs::HasKey(key)) {
    return kClear;
  }
  const auto bytes = DecodeBase64(Prefs::GetString(key));
  // A type byte and whole floats leave 1: a colour has 1 + 16 = 17 bytes, and 17 % 4 = 1. Empty
  // data leaves 0 and is refused here, before front() is used.
  if (!bytes || bytes->size() % sizeof(float) != 1) {
    ReportCorrupt(key);
    return kClear;
  }
  if (bytes->front() != kFloatArray) {
    Log::Error(key + " is not a Float array");
    return kClear;
  }
  Color color = kClear;
  if (bytes->size() > sizeof(Color)) {
    std::memcpy(&color, &(*bytes)[1], sizeof(Color));
  }
  return color;
}

std::vector<std::string> GetStringArray(const std::string& key) {
  if (!Prefs::HasKey(key)) {
    return {};
  }
  const std::string text = Prefs::GetString(key);
  const std::size_t separator = text.find('|');
  const auto header = DecodeBase64(text.substr(0, separator));
  if (separator == std::string::npos || separator < kShortestHeader || !header) {
    ReportCorrupt(key);
    return {};
  }
  if (header->front() != kStringArray) {
    Log::Error(key + " is not a string array");
    return {};
  }
  std::string_view rest = std::string_view(text).substr(separator + 1);
  std::vector<std::string> strings;
  // Lengths count characters, not bytes: a header of 3, 2, 3 cuts "abxyz" into "ab" and "xyz".
  for (const std::uint8_t length : std::span(*header).subspan(1)) {
    std::optional<std::string> next = TakeCharacters(rest, length);
    if (!next) {
      ReportCorrupt(key);
      return {};
    }
    strings.push_back(std::move(*next));
  }
  return strings;
}

}  // namespace core
