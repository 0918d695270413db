/*
 * Loads the hero, enemy, story and product tables from CSV text into typed rows. Each loader hands
 * ReadRows a function that fills one row; ReadRows reads the asset, splits it into a grid and
 * gives that function a Cells cursor over the line. The cursor only moves right, so the order of
 * the reads must match the order of the columns in the file. The first bad cell throws a Fault,
 * and no partial table is returned.
 */
#include "core/tables/CSVReader.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/core.h>

#include "core/tables/Reward.h"
#include "core/tables/Roster.h"
#include "engine/base/Fault.h"
#include "engine/platform/Assets.h"

namespace astrion {
namespace {

using namespace Struct_Json;

constexpr int kCoolDowns = 6;
constexpr int kSkills = 7;
constexpr int kMostOpponents = 3;

// The pieces are views into `text`, which must outlive them. Empty pieces are kept, so "a,,b"
// gives three and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// Hands out one line's cells from left to right, and knows where it is when one is bad.
class Cells {
 public:
  // Keeps a view of the file name and a reference to the cells, so both must outlive this object.
  Cells(std::string_view file, std::size_t row, const std::vector<std::string>& cells)
      : file(file), row(row), cells(cells) {}

  const std::string& Text() {
    // Steps first, so that `column` already names the missing cell when Reject reports it. A
    // trailing empty cell also counts as missing, since SplitCsvLine doesn't produce one.
    if (++column > cells.size()) Reject("the cell is missing");
    return cells[column - 1];
  }

  template <class T>
  T Number(T least, T most = std::numeric_limits<T>::max()) {
    return Parse(Text(), least, most);
  }

  // Numbers from 0 to `most`, joined by underscores.
  template <class T>
  std::vector<T> List(int fewest, int longest, T most = std::numeric_limits<T>::max()) {
    std::vector<T> values;
    for (const std::string_view piece : Split(Text(), '_')) {
      // Empty pieces are dropped, so "3__5_" reads as 3 and 5, and an empty cell as no values.
      if (!piece.empty()) values.push_back(Parse(piece, T{0}, most));
    }
    if (std::ssize(values) < fewest) Reject(fmt::format("the list needs {} or more values", fewest));
    if (std::ssize(values) > longest) Reject(fmt::format("the list takes at most {} values", longest));
    return values;
  }

  [[noreturn]] void Reject(std::string_view why) const {
    throw Fault(fmt::format("{}, row {}, column {}: {}", file, row, column, why));
  }

 private:
  template <class T>
  T Parse(std::string_view text, T least, T most) const {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12 " and "12x" are rejected, as is an empty cell.
    if (error != std::errc{} || end != text.data() + text.size()) {
      Reject(fmt::format("\"{}\" is not a {}", text, std::is_integral_v<T> ? "whole number" : "number"));
    }
    // Written as a negated test so that a parsed "nan", which fails both comparisons, is rejected
    // too.
    if (!(value >= least && value <= most)) Reject(fmt::format("{} is out of range", text));
    return value;
  }

  std::string_view file;
  std::size_t row, column = 0;  // both counted from 1, as an editor shows them
  const std::vector<std::string>& cells;
};

// Skips the header and blank lines, and reads each row's id; `fill` reads the other columns.
template <class Row>
std::vector<Row> ReadRows(const std::string& file, void (*fill)(Row&, Cells&)) {
  const auto grid = CSVReader::SplitCsvGrid(Assets::Read(file));
  std::vector<Row> rows;
  for (std::size_t line = 1; line < grid.size(); ++line) {
    // A line that starts with a comma is skipped as well, because its first cell is empty.
    if (grid[line].empty() || grid[line].front().empty()) continue;
    Cells cells(file, line + 1, grid[line]);
    const int id = static_cast<int>(rows.size());
    // Ids must run 0, 1, 2 without gaps, which makes each id the index of its row. Skipped lines
    // don't use up an id.
    if (cells.Number(0) != id) cells.Reject(fmt::format("the id here must be {}", id));
    // The id is set before `fill` runs, because the story loader derives the level number from it.
    rows.emplace_back().id = id;
    fill(rows.back(), cells);
  }
  if (rows.empty()) throw Fault(file + " has no rows");
  return rows;
}

void ReadNameAndStats(Fighter_Base& fighter, Cells& cells) {
  fighter.name = cells.Text();
  fighter.atk = cells.Number(0);
  fighter.hp = cells.Number(1);
  fighter.mana = cells.Number(1);
}

void ReadProductAndSkills(Fighter_Base& fighter, Cells& cells) {
  fighter.idProduct = cells.Number(0, ProductId::OfEnemy(Roster::enemies.size() - 1));
  fighter.lstTimeCoolDownSkill = cells.List<float>(kCoolDowns, kCoolDowns);
  fighter.lstNumberAtkOfSkill = cells.List<int>(kSkills, kSkills);
}

// Takes one field, and the comma after it, off the front of a line.
std::string TakeField(std::string_view& line) {
  std::string field;
  if (line.starts_with('"')) {
    line.remove_prefix(1);
    for (; !line.empty(); line.remove_prefix(1)) {
      if (line.front() == '"') {
        line.remove_prefix(1);
        // A quote followed by another is content; a lone one closes the field. Text after the
        // closing quote is still appended below, so "a,b"x becomes a,bx. An unclosed quote takes
        // the rest of the line.
        if (!line.starts_with('"')) break;
      }
      field += line.front();
    }
  }
  // Outside quotes too, a doubled quote stands for one.
  const std::size_t end = std::min(line.find(','), line.size());
  for (std::size_t i = 0; i < end; ++i) {
    field += line[i];
    if (line[i] == '"' && i + 1 < end && line[i + 1] == '"') ++i;
  }
  line.remove_prefix(std::min(end + 1, line.size()));
  return field;
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
  // Files with Windows line ends leave a carriage return here, which would otherwise stick to the
  // last cell and make a number unreadable.
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::vector<std::string> fields;
  while (!line.empty()) fields.push_back(TakeField(line));
  return fields;
}

std::vector<std::vector<std::string>> CSVReader::SplitCsvGrid(std::string_view csvText) {
  std::vector<std::vector<std::string>> grid;
  // Lines are split before quotes are looked at, so a quoted field can't span lines. Blank lines
  // stay as empty rows, which keeps the reported row numbers equal to the file's.
  for (const std::string_view line : Split(csvText, '\n')) grid.push_back(SplitCsvLine(line));
  return grid;
}

HeroData_Base CSVReader::Load_HeroData_CSV() const {
  return {ReadRows<Hero_Base>(csvHero, [](Hero_Base& hero, Cells& cells) {
    ReadNameAndStats(hero, cells);
    // Any whole number is accepted here, negative ones included, while the gem price must be 0 or
    // more.
    hero.price_Gold = cells.Number(std::numeric_limits<int>::min());
    hero.price_Gem = cells.Number(0);
    hero.price_Usd = cells.Text();
    hero.maxVideoForUnlockHero = cells.Number(0);
    // The range is checked before the cast, so a number outside 1 to GOLD_GEM never becomes an
    // enum value.
    hero.typeBuyHero = TYPE_BUY_HERO{cells.Number(1, static_cast<int>(TYPE_BUY_HERO::GOLD_GEM))};
    ReadProductAndSkills(hero, cells);
  })};
}

EnemyData_Base CSVReader::Load_EnemyData_CSV() const {
  return {ReadRows<Enemy_Base>(csvEnemy, [](Enemy_Base& enemy, Cells& cells) {
    ReadNameAndStats(enemy, cells);
    ReadProductAndSkills(enemy, cells);
  })};
}

StoryModeData CSVReader::Load_StoryMode_CSV() const {
  return {ReadRows<Level>(csvStoryMode, [](Level& level, Cells& cells) {
    // Ids count from 0 and levels from 1, so row 0 is level 1.
    level.level = level.id + 1;
    level.lstEnemies = cells.List<int>(1, kMostOpponents, Roster::enemies.size() - 1);
  })};
}

ProductData CSVReader::Load_Product_CSV() const {
  return {ReadRows<Product>(csvProduct, [](Product& product, Cells& cells) {
    product.name = cells.Text();
    product.uiPath = cells.Text();
    product.scale_1 = cells.Number(0.f);
  })};
}

}  // namespace astrion
