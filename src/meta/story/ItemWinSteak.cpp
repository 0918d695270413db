/*
 * Lights one pip of the win streak and animates the newest. LoadData and ShowLose first set the
 * resting look through Show, then start the animation only on the pip whose id equals the streak.
 */
#include "meta/story/ItemWinSteak.h"

#include "core/flow/Controller.h"
#include "engine/ui/Image.h"

namespace astrion {
namespace {

constexpr float kFillSeconds = 2;

}  // namespace

void ItemWinSteak::LoadData() {
  const int streak = Controller::instance->countWinSteak;
  // At a streak of 3, pips 1 and 2 show their info at once, and pip 3 after it has filled.
  Show(id <= streak, id < streak && id != 0);
  if (id == streak) changing = StartRoutine(this, SetAnim());
}

void ItemWinSteak::ShowLose() {
  const int streak = Controller::instance->countWinSteak;
  const bool isLit = streak > 0 && id <= streak;
  Show(isLit, isLit);
  if (isLit && id == streak) changing = StartRoutine(this, SetAnimLose());
}

void ItemWinSteak::Show(bool isLit, bool hasInfo) {
  // The routine and the tween run separately, so both are stopped; a leftover could still change
  // the fill or the info.
  changing.Stop();
  filling.Kill();
  imgIcon->SetEnabled(isLit);
  imgIcon->fillAmount = 1;
  objInfo->SetActive(hasInfo);
}

Routine ItemWinSteak::Change(bool fills) {
  imgIcon->fillAmount = fills ? 0 : 1;
  filling = TweenFill(*imgIcon, fills ? 1 : 0, kFillSeconds);
  co_await Seconds(kFillSeconds);
  objInfo->SetActive(fills);
}

}  // namespace astrion
