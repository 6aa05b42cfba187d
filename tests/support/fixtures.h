// What most tests stand on: a scratch folder, a record of the log, and a bare runtime.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/scene/runtime.h"

namespace test {

using namespace platform;

/// An empty folder that is removed afterwards.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Collects the log while it lives. An error that the test has not taken fails the test.
class LogRecord {
 public:
  LogRecord();
  LogRecord(const LogRecord&) = delete;
  ~LogRecord();

  std::vector<std::string> infos;
  std::vector<std::string> warnings;

  /// The errors since the last call, which the test thereby expects.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 private:
  std::vector<std::string> errors_;
};

/// A runtime with an empty scene, no content, and its saved keys in memory.
class RuntimeTest : public testing::Test {
 protected:
  /// Runs that many seconds of real time, in frames of 1/60 s.
  void Wait(float seconds);

  LogRecord log;
  Runtime runtime{{.clock = DateTime::Parse("2030-01-15T10:00:00")}};
};

}  // namespace test
