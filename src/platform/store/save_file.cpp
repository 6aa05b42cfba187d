/*
 * Keeps the saved keys in one SQLite table, a row per key. The constructor locks the folder, Load
 * connects, checks the database and reads the rows, and Write reuses that connection or opens a
 * new one. The private steps pass SQLite's result codes up: Load turns them into an empty start or
 * an exception, Write into a message. A failed Write drops the connection, so a null db_ tells the
 * next Write to connect again.
 */
#include "platform/store/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "platform/base/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Null when it cannot be prepared; the connection then holds the reason.
Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return {statement, &sqlite3_finalize};
}

std::string TextColumn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The value column declares no type, so SQLite keeps the one that was bound: 2.0f comes back as a
// float, not as the int 2. Blobs and nulls give nothing, and Read skips their rows.
std::optional<SavedValue> ValueColumn(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT:
      return TextColumn(row, column);
    default:
      return std::nullopt;
  }
}

void Bind(sqlite3_stmt* statement, int index, int value) {
  sqlite3_bind_int(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, float value) {
  sqlite3_bind_double(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  // SQLITE_STATIC makes no copy, so the string must stay unchanged until the step is done; Insert
  // binds strings that live in its caller's containers.
  sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// Not a database, a broken one, or one whose table is not ours.
bool MeansDamage(int result) {
  return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

}  // namespace

SaveFile::SaveFile(const fs::path& directory) : path_(directory / "save.db") {
  std::error_code ignored;  // Opening the folder reports whatever went wrong.
  fs::create_directories(directory, ignored);
  lock_ = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) {
    throw std::runtime_error(fmt::format("cannot open the save folder {}: {}", directory.string(),
                                         std::strerror(errno)));
  }
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    close(lock_);
    throw std::runtime_error("another copy of the game is using the save folder " +
                             directory.string());
  }
}

SaveFile::~SaveFile() {
  // The database closes before the lock goes, so another process cannot enter while SQLite is
  // still folding its journal in.
  Disconnect();
  close(lock_);
}

SavedValues SaveFile::Load() {
  SavedValues values;
  // Connect would create the file, so a first run stops here and the first Write makes it.
  if (!fs::exists(path_)) {
    return values;
  }
  const int result = Read(values);
  if (MeansDamage(result)) {
    SetAside();
    // Read may have filled in some rows before it met the damage, so what it gathered is dropped.
    return {};
  }
  if (result != SQLITE_OK) {
    throw std::runtime_error(
        fmt::format("cannot read the save {}: {}", path_.string(), sqlite3_errstr(result)));
  }
  return values;
}

std::optional<std::string> SaveFile::Write(const SavedValues& values,
                                           const std::set<std::string>& keys) {
  int result = db_ ? SQLITE_OK : Connect();
  if (result == SQLITE_OK) {
    result = Insert(values, keys);
  }
  if (result == SQLITE_OK) {
    return std::nullopt;
  }
  Disconnect();  // Rolls the transaction back; the next try starts afresh.
  return fmt::format("cannot write the save {}: {}", path_.string(), sqlite3_errstr(result));
}

int SaveFile::Connect() {
  if (!fs::exists(path_)) {
    // Made here because SQLite would let others read it; its side files copy these permissions.
    close(open(path_.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, kOwnerOnly));
  }
  // Without SQLITE_OPEN_CREATE, SQLite cannot make the file itself with wider permissions; the
  // empty file made above counts as an empty database.
  const int result = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  if (result != SQLITE_OK) {
    return result;
  }
  return Execute(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);");
}

int SaveFile::Read(SavedValues& values) {
  if (const int result = Connect(); result != SQLITE_OK) {
    return result;
  }
  const Statement check = Prepare(db_, "PRAGMA integrity_check(1)");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
    return sqlite3_errcode(db_);
  }
  if (TextColumn(check.get(), 0) != "ok") {
    return SQLITE_CORRUPT;
  }
  const Statement rows = Prepare(db_, "SELECT key, value FROM prefs");
  if (!rows) {
    return sqlite3_errcode(db_);
  }
  int result = sqlite3_step(rows.get());
  for (; result == SQLITE_ROW; result = sqlite3_step(rows.get())) {
    if (std::optional<SavedValue> value = ValueColumn(rows.get(), 1)) {
      values[TextColumn(rows.get(), 0)] = std::move(*value);
    }
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SaveFile::Insert(const SavedValues& values, const std::set<std::string>& keys) {
  const Statement insert = Prepare(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
  if (!insert || Execute("BEGIN IMMEDIATE") != SQLITE_OK) {
    return sqlite3_errcode(db_);
  }
  for (const std::string& key : keys) {
    Bind(insert.get(), 1, key);
    // The visit picks the Bind overload for the type held. A key without a value makes at() throw,
    // so each key must also be in the values.
    std::visit([&insert](const auto& value) { Bind(insert.get(), 2, value); }, values.at(key));
    if (const int result = sqlite3_step(insert.get()); result != SQLITE_DONE) {
      return result;
    }
    // A stepped statement refuses new bindings until it is reset.
    sqlite3_reset(insert.get());
  }
  return Execute("COMMIT");
}

int SaveFile::Execute(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

void SaveFile::Disconnect() {
  sqlite3_close(db_);
  db_ = nullptr;
}

void SaveFile::SetAside() {
  // Closing would otherwise fold the journal into the damaged file and delete it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Disconnect();
  const std::string live = path_.string();
  std::string kept = live + ".damaged";
  // Earlier copies are kept: save.db.damaged comes first, then save.db.damaged.2, then
  // save.db.damaged.3.
  for (int copy = 2; fs::exists(kept); ++copy) {
    kept = fmt::format("{}.damaged.{}", live, copy);
  }
  fs::rename(live, kept);
  // The journal follows under the matching name, where SQLite looks for it, and cannot be taken
  // for part of the new database.
  if (fs::exists(live + "-wal")) {
    fs::rename(live + "-wal", kept + "-wal");
  }
  fs::remove(live + "-shm");
  Log::Warning(fmt::format("the save was damaged; it is kept as {} and a new one begins", kept));
}

}  // namespace platform
