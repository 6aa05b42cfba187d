/*
 * Keeps a test's surroundings to itself: scratch files, the process-wide log sink, and time that
 * passes by counted frames.
 */
#include "support/fixtures.h"

#include <cstdlib>

namespace test {

TempDir::TempDir() {
  // mkdtemp writes the chosen name over the six X's, so it needs a writable buffer of its own.
  std::string pattern = std::filesystem::temp_directory_path() / "kerbline-XXXXXX";
  path_ = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
  std::filesystem::remove_all(path_);
}

LogRecord::LogRecord() {
  Log::SetSink([this](LogLevel level, std::string_view text) {
    if (level == LogLevel::kError) {
      errors_.emplace_back(text);
    } else {
      (level == LogLevel::kWarning ? warnings : infos).emplace_back(text);
    }
  });
}

LogRecord::~LogRecord() {
  Log::SetSink(nullptr);
  EXPECT_EQ(errors_, std::vector<std::string>()) << "the game logged errors";
}

void RuntimeTest::Wait(float seconds) {
  for (int frame = RoundToInt(seconds / Runtime::kFrameSeconds); frame > 0; --frame) {
    runtime.Frame();
  }
}

}  // namespace test
