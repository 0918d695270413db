#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableRows.h"

namespace astrion {

// Reads the four comma-separated tables. A bad cell faults with its file, row and column.
struct CSVReader {
  // Paths below assets/.
  std::string csvHero = "tables/heroes.csv";
  std::string csvEnemy = "tables/enemies.csv";
  std::string csvStoryMode = "tables/story.csv";
  std::string csvProduct = "tables/products.csv";

  // A field may be quoted, to hold commas; inside it a doubled quote stands for one.
  static std::vector<std::string> SplitCsvLine(std::string_view line);
  // The fields of each line.
  static std::vector<std::vector<std::string>> SplitCsvGrid(std::string_view csvText);

  Struct_Json::HeroData_Base Load_HeroData_CSV() const;
  Struct_Json::EnemyData_Base Load_EnemyData_CSV() const;
  Struct_Json::StoryModeData Load_StoryMode_CSV() const;
  Struct_Json::ProductData Load_Product_CSV() const;
};

}  // namespace astrion
