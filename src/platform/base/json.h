// The JSON type of every saved record. Slow to compile: include it in source files only.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {

/// Members keep their order, and floats are 32-bit so that 1.1f is written as 1.1.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

}  // namespace platform
