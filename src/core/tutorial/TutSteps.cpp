/*
 * The script of the tutorial: one table of steps for each stage, and `StepsOf` to find it.
 * `TutManager` takes one entry per call, so the order of the entries has to match the order in
 * which the game's screens call it. An entry without an action exists for its `then`, which
 * changes the stage. An entry without a hint lifts the object and shows no text box.
 */
#include "core/tutorial/TutSteps.h"

namespace astrion {
namespace {

using enum TutStep::Act;
using enum TutStep::Then;
using enum TutState;

// A new player goes through these three.
constexpr TutStep kGamePlay[] = {
    {presentAndTap, "Move player using Joystick"},
    {presentAndTap, "Attack normal, Use quick to create combo and energy recovery"},
    {presentAndTap, "Teleports a short distance towards the enemies cooldown 1.5s"},
    {presentAndTap, "Shoot orbs at the enemy,consumes 5% of energy, cooldown 2s"},
    {presentAndTap, "Use to avoid enemy attacks, consume 5% energy per second, cooldown 2s"},
    {presentAndTap, "Throw fire ball at the enemies, consumes 15% of energy, cooldown 5s"},
    {presentAndTap, "Vorblast at the enemies, consumes 20% of energy, cooldown 7s"},
    {presentAndTap, "Use to energy recovery"},
    {.act = hide, .save = tut_4_UpgradeHero, .then = switchStage},
    {.act = presentAfterFirstFight, .save = tut_1_DailyGift},
};
// Five calls play it: the menu, three lifted objects, and the switch. The fourth records
// `tut_5_TutSpin` as the stage to come, and the fifth moves there and shows that stage's menu step
// at once. Putting an entry in or taking one out shifts what each later call lifts, so the callers
// must change with it.
constexpr TutStep kUpgradeHero[] = {
    {menu},
    {present, "Upgrade hero"},
    {present},                                // the upgrade button
    {.act = present, .save = tut_5_TutSpin},  // the back button
    {.then = switchAndGoOn},
};
// The `hide` entry uses up one call while the wheel turns, so a caller has to ask for a step at
// that moment too. The closing `finish` enters `tut_6_TutCampain`, performs its `menu` step, and
// then ends the tutorial, which leaves the player on the main menu.
constexpr TutStep kSpin[] = {
    {menu},
    {present, "Spin"},
    {present},                                   // the free spin
    {hide},                                      // while the wheel turns
    {.act = present, .save = tut_6_TutCampain},  // the claim button
    {present},                                   // the close button
    {.then = finish},
};

// These are reached only from a saved game that already stands in one of them.
constexpr TutStep kDailyGift[] = {
    {menu},
    {present, "Click to receive reward login daily"},
    {present},
    {.act = present, .save = tut_rating},
    {.then = switchAndGoOn},
};
// The popup is opened first and the stage switched afterwards, so an answer to the popup finds
// `tut_2_Campain` current.
constexpr TutStep kRating[] = {
    {.act = askForRating, .save = tut_2_Campain, .then = switchStage},
    {.then = switchAndGoOn},
};
// Begins with `openMenu`, so the main menu comes up without the dark panel over it.
constexpr TutStep kCampaign[] = {
    {openMenu},
    {present},
    {present},
    {.act = present, .save = tut_4_UpgradeHero, .then = switchStage},
    {.save = tut_4_UpgradeHero, .then = switchAndGoOn},
};
// The last entry records `outTut` and moves there. The `UpdateTut` that follows finds no tutorial
// on and hides everything.
constexpr TutStep kCampaignButton[] = {
    {menu},
    {present, "Fighting!"},
    {.save = outTut, .then = switchAndGoOn},
};
// Shared by the stages of both challenge modes. `outTut` is recorded with the fourth entry, one
// call before the stage itself is left.
constexpr TutStep kChallenge[] = {
    {menu}, {present}, {present}, {.act = present, .save = outTut}, {.then = switchAndGoOn},
};

}  // namespace

// The spans view static arrays, so a caller may keep a reference to a step for as long as it
// likes.
std::span<const TutStep> StepsOf(TutState stage) {
  switch (stage) {
    case tut_1_DailyGift: return kDailyGift;
    case tut_2_Campain: return kCampaign;
    case tut_3_GamePlay: return kGamePlay;
    case tut_4_UpgradeHero: return kUpgradeHero;
    case tut_5_TutSpin: return kSpin;
    case tut_6_TutCampain: return kCampaignButton;
    case tut_7_UnlockEndless:
    case tut_8_UnlockTower: return kChallenge;
    case tut_rating: return kRating;
    // A stage without a case gets an empty span, for which `UpdateTut` does nothing. A new stage
    // therefore needs a case here as well as a table.
    default: return {};
  }
}

}  // namespace astrion
