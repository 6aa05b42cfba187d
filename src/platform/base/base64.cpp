/*
 * Both directions push bits into an accumulator from the right and take whole groups off its left:
 * six bits for a letter, eight for a byte.
 */
#include "platform/base/base64.h"

namespace platform {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerLetter = 6;
constexpr int kBitsPerByte = 8;
constexpr unsigned kLetterMask = 0x3f;
constexpr std::size_t kGroupLetters = 4;
constexpr int kMostPadding = 2;

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  unsigned bits = 0;
  int bitCount = 0;
  for (const std::uint8_t byte : bytes) {
    // Bits already used are left in place; the mask ignores them, and they run off the top in
    // time.
    bits = (bits << kBitsPerByte) | byte;
    bitCount += kBitsPerByte;
    while (bitCount >= kBitsPerLetter) {
      bitCount -= kBitsPerLetter;
      text += kAlphabet[(bits >> bitCount) & kLetterMask];
    }
  }
  // The last 2 or 4 bits are filled up with zeros. "Hi" gives S, G and then 1001 as 100100, which
  // is k; padding makes it "SGk=".
  if (bitCount > 0) {
    text += kAlphabet[(bits << (kBitsPerLetter - bitCount)) & kLetterMask];
  }
  while (text.size() % kGroupLetters != 0) {
    text += '=';
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
  // Empty text passes, and decodes to no bytes.
  if (text.size() % kGroupLetters != 0) {
    return std::nullopt;
  }
  // A third '=' stays in the text and fails the search below, as does one in the middle.
  for (int padding = 0; padding < kMostPadding && text.ends_with('='); ++padding) {
    text.remove_suffix(1);
  }
  std::vector<std::uint8_t> bytes;
  unsigned bits = 0;
  int bitCount = 0;
  for (const char letter : text) {
    const std::size_t value = kAlphabet.find(letter);
    if (value == std::string_view::npos) {
      return std::nullopt;
    }
    bits = (bits << kBitsPerLetter) | value;
    bitCount += kBitsPerLetter;
    if (bitCount >= kBitsPerByte) {
      bitCount -= kBitsPerByte;
      // The cast keeps the lowest eight bits, dropping those of earlier bytes.
      bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
  }
  return bytes;
}

}  // namespace platform
