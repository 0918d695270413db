/*
 * Checks the CSV reader on small tables written for the purpose, and the game's own tables against
 * one another. TableReader writes files into a temporary folder and makes it the assets' home, so
 * faulty input can be tried without touching the real tables. Tables starts a game instead and
 * reads the loaded rows through Progress.
 */
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "core/ProgressTest.h"
#include "core/tables/CSVReader.h"
#include "core/tables/Chapters.h"
#include "core/tables/Roster.h"
#include "engine/base/Fault.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Scenes.h"
#include "support/TempFolder.h"

namespace astrion {
namespace {

using testing::ElementsAre;

// Reads enemy tables of the test's own.
struct TableReader : testing::Test {
  // May be called repeatedly in one test: create_directory accepts a folder that already exists,
  // and the file is written anew each time.
  std::vector<Struct_Json::Enemy_Base> Read(const std::string& text) {
    std::filesystem::create_directory(home.path + "/assets");
    home.Write("assets/enemies.csv", text);
    Assets::SetHome(home.path);
    return CSVReader{.csvEnemy = "enemies.csv"}.Load_EnemyData_CSV().lstEnemy;
  }

  // Declared before the engine so that it is destroyed after it, and the files outlive their
  // reader.
  TempFolder home;
  Engine engine;
};

TEST_F(TableReader, SplitsPlainEmptyAndQuotedFields) {
  // Inside quotes a comma is text and a doubled quote stands for one; a quote within an unquoted
  // field is kept as it is. The closing carriage return is dropped.
  EXPECT_THAT(CSVReader::SplitCsvLine("a,,\"b,\"\"c\"\"\",d\"\"e\r"),
              ElementsAre("a", "", "b,\"c\"", "d\"e"));
  EXPECT_THAT(CSVReader::SplitCsvLine("\"never closed"), ElementsAre("never closed"));
}

TEST_F(TableReader, ReadsTheSameWhateverTheLineEnds) {
  // Empty pieces between underscores are skipped, so "1.5_2__3_4_5_6_" still gives six numbers.
  const std::string row = "0,Pig,20,150,50,9,1.5_2__3_4_5_6_,1_1_1_1_1_1_7";
  for (const std::string& text : {"head\n" + row, "head\n" + row + "\n\n", "head\r\n" + row + "\r\n"}) {
    const auto rows = Read(text);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ((std::array{rows[0].atk, rows[0].hp, rows[0].mana, rows[0].idProduct}),
              (std::array{20, 150, 50, 9}));
    EXPECT_THAT(rows[0].lstTimeCoolDownSkill, ElementsAre(1.5f, 2, 3, 4, 5, 6));
    EXPECT_EQ(rows[0].lstNumberAtkOfSkill.back(), 7);
  }
}

TEST_F(TableReader, ABadCellIsNamedByFileRowAndColumn) {
  // Rows and columns count from 1 and the heading is row 1, hence row 2 for the first data row.
  // Its id must be 0; "2O" ends in a letter, 99999999999 overflows an int, and a row that ends
  // early is blamed on the first absent cell, as in column 5.
  const std::pair<std::string, int> cases[] = {
      {"1,Pig", 1},
      {"0,Pig,2O", 3},
      {"0,Pig,99999999999", 3},
      {"0,Pig,20,0", 4},
      {"0,Pig,20,150", 5},
      {"0,Pig,20,150,50,104", 6},
      {"0,Pig,20,150,50,9,1_2", 7},
      {"0,Pig,20,150,50,9,1_2_3_4_5_nan", 7},
  };
  for (const auto& [row, column] : cases) {
    const std::string text = "head\n" + row;
    EXPECT_THAT([&] { Read(text); }, testing::ThrowsMessage<Fault>(testing::StartsWith(
                                         "enemies.csv, row 2, column " + std::to_string(column))));
  }
}

TEST_F(TableReader, ATableThatStopsShortStopsTheStart) {
  std::filesystem::create_directory(home.path + "/assets");
  // Must come before SetHome, while PathOf still finds the real tables. Only the story table is
  // then replaced, by one with a single row.
  std::filesystem::copy(Assets::PathOf("tables"), home.path + "/assets/tables");
  home.Write("assets/tables/story.csv", "head\n0,1\n");
  Assets::SetHome(home.path);
  EXPECT_THAT([] { Scenes::Root().AddChild().Add<DataManager>(); },
              testing::ThrowsMessage<Fault>(testing::StartsWith("tables/story.csv")));
}

struct Tables : ProgressTest {
  void SetUp() override { Start(); }
};

TEST_F(Tables, EveryFighterHasItsOwnNameAndPortrait) {
  std::set<std::string> names;
  // The set of names is shared by both calls, so a hero and an enemy may not have the same name
  // either. The sizes are compared first because classes is indexed by row id.
  const auto check = [&](const auto& rows, const auto& classes, int (*productOf)(int)) {
    ASSERT_EQ(rows.size(), classes.size());
    for (const auto& row : rows) {
      EXPECT_EQ(row.idProduct, productOf(row.id));
      EXPECT_EQ(Progress().ProductRow(row.idProduct).name, row.name);
      EXPECT_EQ(Progress().ProductRow(row.idProduct).uiPath, std::string("portraits/") + classes[row.id]);
      EXPECT_TRUE(names.insert(row.name).second) << row.name;
    }
  };
  check(Progress().heroData.lstHero, Roster::heroes, ProductId::OfHero);
  check(Progress().enemyData.lstEnemy, Roster::enemies, ProductId::OfEnemy);
}

TEST_F(Tables, EveryOtherProductHasASprite) {
  for (const auto& product : Progress().productData.lstProduct) {
    if (product.uiPath.starts_with("portraits/")) continue;
    EXPECT_TRUE(Assets::Exists("sprites/" + product.uiPath + ".svg")) << product.uiPath;
  }
}

TEST_F(Tables, ADearerHeroIsAStrongerOne) {
  // A copy, so that sorting by gem price leaves the loaded table in its own order.
  auto heroes = Progress().heroData.lstHero;
  std::ranges::sort(heroes, {}, &Struct_Json::Hero_Base::price_Gem);
  std::set<TYPE_BUY_HERO> kinds;
  for (std::size_t i = 1; i < heroes.size(); ++i) {
    const auto &cheaper = heroes[i - 1], &hero = heroes[i];
    EXPECT_TRUE(hero.price_Gold > cheaper.price_Gold && hero.atk > cheaper.atk && hero.hp > cheaper.hp)
        << hero.name;
    // Relies on the order of the enum: kinds up to GEM_VIDEO need videos, later ones must ask for
    // none.
    EXPECT_EQ(hero.maxVideoForUnlockHero > 0, hero.typeBuyHero <= TYPE_BUY_HERO::GEM_VIDEO) << hero.name;
    kinds.insert(hero.typeBuyHero);
  }
  EXPECT_EQ(kinds.size(), 7u);
}

TEST_F(Tables, TheStoryUsesEveryEnemyAndClosesEachChapterWithItsStrongest) {
  ASSERT_EQ(std::ssize(Progress().storyModeData.lstLevel), Chapters::lastLevel + 1);
  std::set<int> met;
  for (int level = 1; level <= Chapters::lastLevel; ++level) {
    const auto& enemies = Progress().LevelRow(level).lstEnemies;
    met.insert(enemies.begin(), enemies.end());
    // The set is sorted, so its last element is the highest enemy id met so far; the last level of
    // a chapter must end with that enemy.
    EXPECT_TRUE(level % Chapters::levelsEach != 0 || enemies.back() == *met.rbegin()) << level;
  }
  EXPECT_EQ(met.size(), Roster::enemies.size());
}

}  // namespace
}  // namespace astrion
