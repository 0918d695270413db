// The worst frames: those in which something is seen for the first time.

#include <span>

#include <fmt/format.h>

#include "battle/match/GameManager.h"
#include "bench/Fights.h"
#include "bench/Figures.h"
#include "bench/TimedGame.h"
#include "bench/Tour.h"
#include "playtest/Battles.h"
#include "playtest/View.h"

namespace astrion::bench {
namespace {

// The frames that go by one name.
struct Stretch {
  // One unbroken run of frames under the same name. Both worst values are kept apart, so they may
  // come from two different frames.
  std::string name;
  double worst = 0, worstOnMainThread = 0;
  double lacking = 0;  // for how long pictures were missing
};

// Merges neighbouring frames by name, looking only at the last stretch. A name that comes back
// after another one therefore opens a new stretch: three falls in a fight give three stretches
// called "first blows and skills". Frames of the other kind are skipped without ending a stretch.
std::vector<Stretch> Stretches(std::span<const FrameCost> frames, bool ofSceneOpenings) {
  std::vector<Stretch> stretches;
  for (const FrameCost& frame : frames) {
    if (frame.opensScene != ofSceneOpenings) continue;
    if (stretches.empty() || stretches.back().name != frame.during) stretches.push_back({frame.during});
    Stretch& stretch = stretches.back();
    stretch.worst = std::max(stretch.worst, frame.times.wall);
    stretch.worstOnMainThread = std::max(stretch.worstOnMainThread, frame.times.mainThread);
    // The whole frame counts as lacking, so unfinished frames of 16 and 20 ms add 36 ms.
    if (!frame.isWhole) stretch.lacking += frame.times.wall;
  }
  return stretches;
}

// Frames that open a scene are left out. At least one other frame must remain, as std::ranges::max
// needs a range that isn't empty. On a tie it picks the earliest stretch.
void ReportWorst(Figures& figures, std::span<const FrameCost> frames, std::string_view what, double budget) {
  const std::vector<Stretch> stretches = Stretches(frames, false);
  for (const Stretch& each : stretches) {
    if (figures.isDetailed)
      figures.Show(
          each.name, each.worst, "ms",
          fmt::format("main thread {:.1f} ms, lacking for {:.0f} ms", each.worstOnMainThread, each.lacking));
  }
  const Stretch slowest = std::ranges::max(stretches, {}, &Stretch::worst);
  const Stretch latest = std::ranges::max(stretches, {}, &Stretch::lacking);
  figures.Check(what, slowest.worst, budget, "ms", slowest.name);
  figures.Show("  longest that a picture was missing", latest.lacking, "ms",
               latest.lacking > 0 ? latest.name : "");
}

// Each of a side's fighters fights a while and falls.
void FightThrough(TimedGame& game, HeroType side, int falls) {
  GameManager& match = *GameManager::instance;
  for (int fall = 0; fall < falls && !match.isGameOver; ++fall) {
    game.Begin("first blows and skills");
    game.Play(4);
    game.Begin("a fall, and what follows");
    KnockOut(side == HeroType::player ? *match._Player : *match._Enemy);
    // The wait ends either with a fighter ready to fight or with a popup. So when IsPlaying is
    // false on the next line, the list of popups has a last entry to name the stretch after.
    game.PlayUntil([] { return IsPlaying() || !View::Now().popups.empty(); });
    game.Begin(IsPlaying() ? "a fighter's entry" : View::Now().popups.back());
    game.Play(1);
  }
}

// Each Begin comes before the action it names, so that the frames of the action itself fall under
// that name.
void PlayEventfulFights(TimedGame& game) {
  Battles::Story(game.driver, 60, ModeState::hard);
  game.BeginBattle("the intro");
  game.Begin("PopupPause");
  game.Tap("GameInput.ButtonPause");
  game.Play(0.5);
  game.Tap("PopupPause.ButtonResume");
  KeepFightBusy(game.driver);
  FightThrough(game, HeroType::enemy, 3);

  Battles::Story(game.driver, 25, ModeState::hard);
  game.BeginBattle("the intro");
  KeepFightBusy(game.driver);
  FightThrough(game, HeroType::player, 3);

  Battles::Endless(game.driver);
  game.BeginBattle("the intro");
  KeepFightBusy(game.driver);
  FightThrough(game, HeroType::enemy, 4);
}

}  // namespace

// The frames are measured once and split in two: the fight itself is held to a budget, and the
// scene openings are only shown.
void MeasureHitches(Figures& figures) {
  const std::vector<FrameCost> frames = BestOf(figures.runs, PlayEventfulFights);
  ReportWorst(figures, frames, "worst frame of a fight", 16.7);
  figures.Show("  the loading screen's last frame",
               std::ranges::max(Stretches(frames, true), {}, &Stretch::worst).worst, "ms");
}

void MeasureOpenings(Figures& figures) {
  ReportWorst(figures, BestOf(figures.runs, TourMenus), "slowest opening of a screen or popup", 50);
}

}  // namespace astrion::bench
