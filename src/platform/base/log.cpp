/*
 * Hands each message, under one lock, to the installed sink or else to standard error; the error
 * count is a separate atomic, so it needs no lock.
 */
#include "platform/base/log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex sinkMutex;
Log::Sink currentSink;
std::atomic<int> errorCount = 0;

void Write(LogLevel level, std::string_view prefix, std::string_view text) {
  // Held while the sink runs, so a sink must not log or call SetSink itself: the mutex is not
  // recursive.
  const std::lock_guard lock(sinkMutex);
  if (currentSink) {
    currentSink(level, text);
    return;
  }
  std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
}

}  // namespace

void Log::Info(std::string_view text) {
  Write(LogLevel::kInfo, "", text);
}

void Log::Warning(std::string_view text) {
  Write(LogLevel::kWarning, "warning: ", text);
}

void Log::Error(std::string_view text) {
  ++errorCount;
  Write(LogLevel::kError, "error: ", text);
}

int Log::ErrorCount() {
  return errorCount;
}

void Log::ResetErrorCount() {
  errorCount = 0;
}

void Log::SetSink(Sink sink) {
  const std::lock_guard lock(sinkMutex);
  currentSink = std::move(sink);
}

}  // namespace platform
