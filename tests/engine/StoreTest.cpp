/*
 * Checks that preferences survive failed writes, damaged files and restarts. Each test works in
 * its own temporary folder and starts the engine on it, often several times, so that values read
 * after Start come from disk and not from memory. Sql opens the same database over a connection of
 * its own, to plant a failure or to look at what was really written.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/Engine.h"
#include "engine/base/Fault.h"
#include "engine/platform/Assets.h"
#include "engine/store/Prefs.h"
#include "engine/store/SaveFile.h"
#include "support/TempFolder.h"

namespace astrion {
namespace {

struct Store : testing::Test {
  void Start() {
    // The old engine has to let go of the folder first, since a folder takes one SaveFile at a
    // time.
    engine.reset();
    engine.emplace(EngineSettings{.dataFolder = folder.path});
  }

  // Runs SQL on the file from outside, and returns the first cell of its answer.
  std::string Sql(const char* sql) const {
    sqlite3* db = nullptr;
    sqlite3_open((folder.path + "/progress.db").c_str(), &db);
    std::string cell;
    // SQLite calls this for each row and would abort the query on any result but 0. A NULL cell
    // becomes an empty string.
    const auto keep = [](void* into, int, char** row, char**) {
      *static_cast<std::string*>(into) = row[0] ? row[0] : "";
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, sql, keep, &cell, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return cell;
  }

  // Declared before the engine and so destroyed after it, when the engine has closed its files.
  TempFolder folder;
  std::optional<Engine> engine;
};

TEST_F(Store, AFramesWritesAreKeptTogetherOrNotAtAllAndTriedAgain) {
  Start();
  // FAIL stops the statement but does not undo earlier ones, so the row for gold disappears only
  // if the store rolls the whole frame back.
  Sql("CREATE TRIGGER full BEFORE INSERT ON prefs WHEN new.key = 'hero' BEGIN SELECT RAISE(FAIL, 'full'); "
      "END");
  Prefs::SetInt("gold", 5);
  Prefs::SetString("hero", "Tavrin");
  testing::internal::CaptureStderr();
  engine->Step();
  engine->Step();
  const std::string said = testing::internal::GetCapturedStderr();
  // Two steps fail, but only one line is reported.
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  EXPECT_EQ(Sql("SELECT count(*) FROM prefs"), "0");

  Sql("DROP TRIGGER full");
  engine->Step();
  Start();
  EXPECT_EQ(Prefs::GetInt("gold"), 5);
  EXPECT_EQ(Prefs::GetString("hero"), "Tavrin");
  // The key holds a string, so asking for a number gives the default.
  EXPECT_EQ(Prefs::GetInt("hero", -1), -1);
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheLastGoodStartCarriesOn) {
  folder.Write("progress.db", "the first file was no database");
  Start();
  EXPECT_TRUE(Prefs::All().empty());
  Prefs::SetInt("gold", 5);
  // No frame runs after SetInt, so the value has to be saved on the way out.
  engine->Quit();
  Start();

  // The empty file is the subtler case: SQLite accepts it as a valid database without tables, so
  // it raises no error by itself.
  for (const char* damage : {"nor was the second", ""}) {
    engine.reset();
    folder.Write("progress.db", damage);
    Start();
    EXPECT_EQ(Prefs::GetInt("gold"), 5);
  }
  EXPECT_EQ(Assets::ReadFile(folder.path + "/progress.db.damaged"), "the first file was no database");
  EXPECT_EQ(Assets::ReadFile(folder.path + "/progress.db.damaged-2"), "nor was the second");
}

TEST_F(Store, OnlyOneGameAtATimeHasAFolder) {
  Start();
  EXPECT_THROW(SaveFile{folder.path}, Fault);
  engine.reset();
  EXPECT_NO_THROW(SaveFile{folder.path});
}

}  // namespace
}  // namespace astrion
