// Bytes as text, in the standard Base64 alphabet with padding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string EncodeBase64(std::span<const std::uint8_t> bytes);
/// Nothing when `text` is not valid Base64.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace platform
