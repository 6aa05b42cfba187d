// The edge of a callback: an error inside is logged and counted, and the frame goes on.
#pragma once

#include <exception>
#include <typeinfo>

namespace platform {

void ReportCallbackError(const std::exception& error, const std::type_info& source);

/// Calls `call`; `source` names who ran it in the log.
template <class Call>
void Guard(const std::type_info& source, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportCallbackError(error, source);
  }
}

}  // namespace platform
