/*
 * Parses with a callback that throws once nesting passes 64 levels, so that malformed and overly
 * deep text end in the same empty result.
 */
#include "platform/base/outside_json.h"

#include <stdexcept>

namespace platform {

std::optional<Json> ParseOutsideJson(std::string_view text) {
  constexpr int kMaxDepth = 64;
  try {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kMaxDepth) {
        throw std::length_error("nested too deeply");
      }
      return true;
    });
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace platform
