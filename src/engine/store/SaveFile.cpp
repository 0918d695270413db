/*
 * Stores the preferences in an SQLite database and recovers from a damaged one at load. The
 * constructor locks the folder first, and the lock is held until destruction. Load then tries the
 * file as it is, next the last good copy, and at last an empty database, moving each failed file
 * out of the way. Once a read succeeds it refreshes the good copy, so that copy holds the state
 * before this run's writes. Load opens the connection that Write uses, so it must come first.
 */
#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

#include <sqlite3.h>

#include "engine/base/Fault.h"

namespace astrion {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

std::string TextAt(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void Bind(const Statement& statement, int index, const Prefs::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the text may go away before the
    // statement is run.
    sqlite3_bind_text(statement.get(), index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  } else {
    sqlite3_bind_int64(statement.get(), index, std::get<std::int64_t>(value));
  }
}

// Trouble that lies in the file's contents, not in the disk or the permissions.
bool IsDamage(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }

}  // namespace

SaveFile::SaveFile(const std::string& folder)
    : path(fs::path(folder) / "progress.db"), copyPath(path + ".last-good") {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderLock < 0) throw Fault("the save folder " + folder + " cannot be opened");
  // LOCK_NB makes a second holder fail at once instead of waiting for the first to quit.
  if (flock(folderLock, LOCK_EX | LOCK_NB) != 0) {
    // A constructor that throws gets no destructor call, so the descriptor must be closed here.
    close(folderLock);
    throw Fault("another copy of the game is already using the save folder " + folder);
  }
}

SaveFile::~SaveFile() {
  Close();
  // Closing the descriptor also gives up the lock, so the database is closed before it.
  close(folderLock);
}

void SaveFile::Close() {
  sqlite3_close(db);
  db = nullptr;
}

bool SaveFile::Run(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

Prefs::Values SaveFile::Load() {
  std::error_code error;
  // An emptied file would pass for a new database, and the good copy would be overwritten with nothing.
  const bool emptied = fs::file_size(path, error) == 0 && fs::exists(copyPath, error);
  // A missing file has no size of 0, since file_size returns its error value, so a first start
  // goes on to TryToRead. A directory in the file's place is set aside unopened.
  auto values = emptied || fs::is_directory(path, error) ? std::nullopt : TryToRead();
  if (!values) {
    SetAside();
    // If there is no copy, this fails quietly and the next try creates a new database at the free
    // path.
    fs::copy_file(copyPath, path, error);
    values = TryToRead();
  }
  if (!values) {
    SetAside();
    values = TryToRead();
  }
  if (!values) throw Fault(path + " cannot be made");
  KeepCopy();
  return *values;
}

// Gives nothing when the contents are damaged and throws for other trouble, so a full disk or a
// missing permission never causes a file to be set aside. After a failed read `db` stays open, and
// SetAside closes it.
std::optional<Prefs::Values> SaveFile::TryToRead() {
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
      Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")) {
    if (const auto check = Prepare(db, "PRAGMA quick_check(1)");
        check && sqlite3_step(check.get()) == SQLITE_ROW && TextAt(check, 0) != "ok") {
      return std::nullopt;
    }
    if (const auto row = Prepare(db, "SELECT key, value FROM prefs")) {
      Prefs::Values values;
      int step = 0;
      while ((step = sqlite3_step(row.get())) == SQLITE_ROW) {
        const bool isInteger = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
        values[TextAt(row, 0)] =
            isInteger ? Prefs::Value(std::int64_t{sqlite3_column_int64(row.get(), 1)}) : TextAt(row, 1);
      }
      // Rows count only if the walk reached its end. A read that broke off midway must not pass
      // for a complete set of values.
      if (step == SQLITE_DONE) return values;
    }
  }
  if (IsDamage(sqlite3_errcode(db))) return std::nullopt;
  throw Fault(path + " cannot be opened: " + sqlite3_errmsg(db));
}

void SaveFile::SetAside() {
  // A normal close would merge the write-ahead log into the damaged file and delete the log. This
  // keeps both as they were found.
  if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Close();
  std::string aside = path + ".damaged";
  for (int n = 2; fs::exists(aside); ++n) aside = path + ".damaged-" + std::to_string(n);

  std::error_code error;
  // The companions may be absent, so their errors are ignored. A log left behind would lie beside
  // the restored copy and could be taken for its own.
  for (const char* companion : {"-wal", "-shm"}) fs::rename(path + companion, aside + companion, error);
  fs::rename(path, aside, error);
  if (error) throw Fault(path + " is damaged and cannot be set aside: " + error.message());
  Report(path + " is damaged and was set aside as " + aside);
}

// Written under another name first, so that a crash or a full disk never spoils the last copy.
void SaveFile::KeepCopy() {
  const std::string fresh = copyPath + ".new";
  std::error_code error;
  // VACUUM INTO refuses a target that already has contents, such as one left by a crash.
  fs::remove(fresh, error);
  const auto copy = Prepare(db, "VACUUM INTO ?");
  Bind(copy, 1, fresh);
  if (sqlite3_step(copy.get()) == SQLITE_DONE) {
    fs::rename(fresh, copyPath, error);
  } else {
    Report(copyPath + " could not be written: " + sqlite3_errmsg(db));
  }
}

std::optional<std::string> SaveFile::Write(const Prefs::Values& changes) {
  const auto put = Prepare(db, "INSERT OR REPLACE INTO prefs VALUES(?, ?)");
  // IMMEDIATE takes the write lock at the start, so a locked database shows up before the first
  // row is put.
  bool ok = put && Run("BEGIN IMMEDIATE");
  for (auto change = changes.begin(); ok && change != changes.end(); ++change) {
    // SQLite rejects new bindings on a statement that has been stepped and not reset.
    sqlite3_reset(put.get());
    Bind(put, 1, change->first);
    Bind(put, 2, change->second);
    ok = sqlite3_step(put.get()) == SQLITE_DONE;
  }
  if (ok && Run("COMMIT")) return std::nullopt;

  // The message is fetched before ROLLBACK, which would replace it with its own result.
  std::string why = sqlite3_errmsg(db);
  Run("ROLLBACK");
  return why;
}

}  // namespace astrion
