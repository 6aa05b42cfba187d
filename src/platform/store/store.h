// The saved keys in memory, and the changes that wait to be written. The game uses `Prefs`.
#pragma once

#include <memory>

#include "platform/scene/system.h"
#include "platform/store/save_file.h"

namespace platform {

class Store : public System {
 public:
  /// An empty path keeps the keys in memory only.
  void Open(const std::filesystem::path& directory);

  /// Null for a missing key.
  const SavedValue* Find(std::string_view key) const;
  void Set(std::string_view key, SavedValue value);

  /// Writes every waiting change in one transaction. After a failure they all go on waiting.
  void Commit();
  /// As `Commit`, but a failing save is tried about once a second.
  void CommitFrame();

 private:
  std::unique_ptr<SaveFile> file_;
  SavedValues values_;
  std::set<std::string> changed_;
  bool failing_ = false;
  int framesUntilRetry_ = 0;
};

}  // namespace platform
