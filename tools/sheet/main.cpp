// Draws contact sheets of the fighters and strips of their animations, as the game itself would.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Sheet.h"
#include "core/looks/Looks.h"
#include "core/tables/CSVReader.h"
#include "core/tables/Roster.h"
#include "engine/base/Fault.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace astrion {
namespace {

// Filled by either subcommand. The roster may have no looks, which means all of them, while a
// strip has exactly one look and at least one animation.
struct Request {
  std::string png;
  std::vector<std::string> looks, animations;
  int columns = 12;
  float height = 130;

  // Wider and taller than the fighter, to leave room for movement, portrait and caption. The
  // default height of 130 gives 221 by 208, rounded to whole pixels.
  Vec2 CellSize() const { return {std::round(height * 1.7f), std::round(height * 1.6f)}; }
};

// Turned to face right, as the parts are drawn.
Skeleton& Stand(Node& cell, const std::string& look, float height) {
  // The flip is on a node of its own, so that the cell and what else it holds are not mirrored.
  Node& node = cell.AddChild();
  node.scale.x = -1;
  return Looks::AddPuppet(node, look, height);
}

void AddPortrait(Node& cell, const std::string& look, Vec2 cellSize) {
  Node& card = cell.AddChild();
  card.size = Vec2(std::round(cellSize.x * 0.29f));
  // Sets the card in the cell's top left corner. In a cell of 221 by 208 the card is 64 wide, and
  // its middle goes to (-78.5, 72).
  card.position = (cellSize - card.size) * Vec2{-0.5f, 0.5f};
  card.Add<Image>(Sprite::Load("hud/portrait_player"));
  Node& face = card.AddChild();
  face.size = card.size * 0.84f;
  face.Add<Image>(Looks::Portrait(look)).fit = Image::Fit::disc;
  card.AddChild().Stretch().Add<Image>(Sprite::Load("ui/portrait_ring"));
}

struct Member {
  std::string look, caption;
};

// Those asked for, or else all in the order of their ids, under the names that the player sees.
std::vector<Member> Members(const Request& request) {
  std::vector<Member> members;
  // Looks asked for by name are captioned with that same name, without reading the tables.
  for (const std::string& look : request.looks) members.push_back({look, look});
  if (!members.empty()) return members;

  const CSVReader tables;
  for (const auto& row : tables.Load_HeroData_CSV().lstHero)
    members.push_back({Roster::heroes.at(row.id), row.name});
  // Not taken from a table row, so it is added by hand between the heroes and the enemies.
  members.push_back({"PlayerTut", "(tutorial)"});
  for (const auto& row : tables.Load_EnemyData_CSV().lstEnemy)
    members.push_back({Roster::enemies.at(row.id), row.name});
  return members;
}

void DrawRoster(const Request& request) {
  const std::vector<Member> looks = Members(request);
  const auto count = static_cast<int>(looks.size());
  // With fewer looks than columns the sheet shrinks to fit: 5 looks make 5 columns, not 12.
  const int columns = std::min(request.columns, count);
  // The division rounds up, so a last row that is not full still gets its place: 30 looks in 12
  // columns need 41 / 12 = 3 rows.
  Sheet sheet(columns, (count + columns - 1) / columns, request.CellSize());
  Looks::ProvidePortraits();
  for (int i = 0; i < count; ++i) {
    Node& cell = sheet.Cell(i % columns, i / columns, looks[i].caption);
    AddPortrait(cell, looks[i].look, request.CellSize());
    // Moves the fighter a little right and down, away from the portrait. At a height of 130 that
    // is 7.8 and 5.2 units.
    Stand(cell, looks[i].look, request.height).node.position = Vec2{0.06f, -0.04f} * request.height;
  }
  sheet.Save(request.png);
}

// A row for each animation, played out of idle and sampled evenly in whole steps.
void DrawStrips(const Request& request) {
  Sheet sheet(request.columns, static_cast<int>(request.animations.size()), request.CellSize());
  const std::string& look = request.looks.front();
  for (int row = 0; row < std::ssize(request.animations); ++row) {
    const std::string& animation = request.animations[row];
    const float duration = Looks::Get(look).skeleton.ClipNamed(animation).Duration();
    for (int column = 0; column < request.columns; ++column) {
      // Counting from column + 1 makes the last cell show the animation's end; its very start is
      // left out. A clip of 0.6 s in 12 columns is sampled near 0.05, 0.10 and so on up to 0.60.
      const float share = static_cast<float>(column + 1) / static_cast<float>(request.columns);
      const float time = std::round(duration * share / Time::kStep) * Time::kStep;
      // Only the first cell of a row names the animation; the others show just the time.
      Node& cell = sheet.Cell(column, row, fmt::format("{} {:.2f}", column ? "" : animation, time));
      // Every cell has a fresh skeleton that is advanced from the start of the animation to its
      // own time, so no cell depends on the one before.
      Skeleton& skeleton = Stand(cell, look, request.height);
      skeleton.Play(animation, false);
      skeleton.Advance(time);
    }
  }
  sheet.Save(request.png);
}

}  // namespace
}  // namespace astrion

int main(int argc, char** argv) {
  using namespace astrion;
  Request request;
  CLI::App app("Draws the fighters to a PNG file.");
  // Exactly one subcommand must be given, so if it is not the roster it is the strip.
  app.require_subcommand(1);
  CLI::App* roster = app.add_subcommand("roster", "Each look in its stance, beside its portrait");
  CLI::App* strip = app.add_subcommand("strip", "A row of frames for each animation of one look");
  for (CLI::App* command : {roster, strip}) {
    command->add_option("png", request.png, "The file to write")->required();
    // At least one column is needed, as DrawStrips divides by the number.
    command->add_option("--columns", request.columns, "Cells in a row")->check(CLI::Range(1, 40));
    command->add_option("--height", request.height, "A fighter's height in pixels")
        ->check(CLI::Range(40, 1000));
  }
  roster->add_option("looks", request.looks, "Class names; all by default");
  // Takes one word and no more, so that the words after it go to the animations and not into the
  // looks.
  strip->add_option("look", request.looks, "A class name")->required()->expected(1)->allow_extra_args(false);
  strip->add_option("animations", request.animations, "Animation names")->required();
  // Help and bad flags end the program here, with the exit code that CLI11 gives them.
  CLI11_PARSE(app, argc, argv);

  try {
    (*roster ? DrawRoster : DrawStrips)(request);
  } catch (const Fault& fault) {
    Report(fault.what());
    return 1;
  }
}
