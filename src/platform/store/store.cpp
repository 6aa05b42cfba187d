/*
 * Keeps the keys in memory and notes which have changed. Set fills changed_, and Commit empties it
 * once SaveFile::Write succeeds, so failed changes go out with the next try. Without a file,
 * changes stay in memory.
 */
#include "platform/store/store.h"

#include "platform/base/log.h"

namespace platform {
namespace {

constexpr int kFramesBetweenRetries = 60;

}  // namespace

void Store::Open(const std::filesystem::path& directory) {
  if (!directory.empty()) {
    file_ = std::make_unique<SaveFile>(directory);
    values_ = file_->Load();
  }
}

const SavedValue* Store::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void Store::Set(std::string_view key, SavedValue value) {
  const SavedValue* current = Find(key);
  // An int and a float never compare equal here, so a change of type counts as a change.
  if (!current || *current != value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
  }
}

void Store::Commit() {
  if (!file_ || changed_.empty()) {
    return;
  }
  const std::optional<std::string> failure = file_->Write(values_, changed_);
  if (failure && !failing_) {
    Log::Warning(*failure + "; play goes on, and saving will be tried again");
  }
  failing_ = failure.has_value();
  framesUntilRetry_ = kFramesBetweenRetries;
  if (!failing_) {
    changed_.clear();
  }
}

void Store::CommitFrame() {
  // A failure sets the count to 60, so the sixtieth call after it tries again.
  if (!failing_ || --framesUntilRetry_ <= 0) {
    Commit();
  }
}

}  // namespace platform
