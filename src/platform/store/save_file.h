// save.db: the saved keys in SQLite. Internal to the store.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace platform {

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

class SaveFile {
 public:
  /// Claims the folder for this process; throws when another copy of the game has it.
  explicit SaveFile(const std::filesystem::path& directory);
  SaveFile(const SaveFile&) = delete;
  ~SaveFile();

  /// Everything saved. A damaged file is set aside and reads as empty. A sound file that cannot be
  /// read throws, because playing on would write over it.
  SavedValues Load();
  /// Writes those keys in one transaction. Returns what went wrong, or nothing.
  std::optional<std::string> Write(const SavedValues& values, const std::set<std::string>& keys);

 private:
  // These return SQLite's result code.
  int Connect();
  int Read(SavedValues& values);
  int Insert(const SavedValues& values, const std::set<std::string>& keys);
  int Execute(const char* sql);

  void Disconnect();
  void SetAside();

  std::filesystem::path path_;
  int lock_ = -1;  ///< The folder's descriptor; the system frees the lock however the process ends.
  sqlite3* db_ = nullptr;
};

}  // namespace platform
