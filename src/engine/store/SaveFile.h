#pragma once

#include <optional>

#include "engine/store/Prefs.h"

struct sqlite3;

namespace astrion {

// The database behind the preference store, and the sole right to its folder.
class SaveFile {
 public:
  // Faults, having touched nothing, when another copy of the game is using the folder.
  explicit SaveFile(const std::string& folder);
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;
  ~SaveFile();

  // A file that is no database is set aside, and the copy from the last good start takes its place.
  Prefs::Values Load();

  // One transaction. Returns why it failed, if it did.
  std::optional<std::string> Write(const Prefs::Values& changes);

 private:
  std::optional<Prefs::Values> TryToRead();
  void SetAside();
  void KeepCopy();
  bool Run(const char* sql);
  void Close();

  std::string path, copyPath;
  int folderLock = -1;
  sqlite3* db = nullptr;
};

}  // namespace astrion
