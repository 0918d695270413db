/*
 * Gives back tower stamina for the time that has passed, then counts down to the next point.
 * `GetTime` settles whole periods at once and starts `CoolDownTime`, which adds one point at zero
 * and calls `GetTime` again, until nothing is missing.
 */
#include "core/progress/Stamina.h"

#include "core/flow/Controller.h"
#include "core/progress/DataManager.h"
#include "core/rules/Calculator.h"
#include "core/rules/Saturate.h"
#include "core/ui/Utilss.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace astrion {
namespace {

constexpr int kPeriod = Data::towerData.secondBuffStamina;

int MissingPoints() { return Data::towerData.maxStamina - DataManager::instance->towerModeData.stamina; }

void Regain(int points, int secondsIntoNextPeriod) {
  DataManager::instance->RefreshStamina(secondsIntoNextPeriod);
  Controller::instance->SetReward({Data::towerData.idProduct, points});
}

}  // namespace

void Stamina::Init() {
  txtTime->node.SetActive(false);
  GetTime();
}

void Stamina::OnDisable() { CheckDelayTime.Stop(); }

std::string Stamina::secondsToString(int seconds) { return Utilss::ConvertIntToTime(seconds); }

void Stamina::GetTime() {
  if (!node.IsActiveInScene()) return;
  // Stops the running countdown first, so that two never run side by side.
  CheckDelayTime.Stop();

  int elapsed = Calculator::ReturnTimeToSecond(DataManager::instance->towerModeData.timeBuffStamina);
  if (MissingPoints() > 0 && elapsed >= kPeriod) {
    // With a period of 600, 1500 seconds are worth two points, or fewer if fewer are missing, and
    // 300 seconds count towards the next.
    Regain(std::min(MissingPoints(), elapsed / kPeriod), elapsed % kPeriod);
    elapsed %= kPeriod;
  }

  txtTime->node.SetActive(MissingPoints() > 0);
  if (MissingPoints() <= 0) return;
  // Subtracting as double cannot overflow when `elapsed` is hugely negative.
  CheckDelayTime = StartRoutine(this, CoolDownTime(Truncate(double{kPeriod} - elapsed)));
}

Routine Stamina::CoolDownTime(int secondsLeft) {
  for (; secondsLeft > 0; --secondsLeft) {
    txtTime->text = secondsToString(secondsLeft);
    co_await Seconds(1);
  }
  Regain(1, 0);
  GetTime();
}

}  // namespace astrion
