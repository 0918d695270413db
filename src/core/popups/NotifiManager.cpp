/*
 * Shows a notice as a chain of steps: `ShowNotifi` grows it from nothing, the end of that tween
 * starts `HideLater`, and the end of the shrinking hides the node. `isShow` stays set along the
 * whole chain, so a notice that comes meanwhile is lost, not queued.
 */
#include "core/popups/NotifiManager.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/time/Jobs.h"
#include "engine/ui/Label.h"

namespace astrion {
namespace {

// One notice takes 0.25 + 1.2 + 0.25 = 1.7 seconds in all, the pop being used both ways.
constexpr float kPopSeconds = 0.25f;
constexpr float kStaySeconds = 1.2f;

std::string TextOf(NotifiState state, int param) {
  switch (state) {
    case NotifiState::notUnselectHeroWhenOnly1Hero: return "Party must have 1 hero to play game";
    case NotifiState::youMustUnlockSlotP2: return "You must unlock slot P2";
    case NotifiState::infoEndlessMode: return "Everyday you got 3 Ticket to Play Endless Tower";
    case NotifiState::notEnoughPurify: return "Not enough Purify";
    case NotifiState::notEnoughLvUnlockModeChallenge:
      return fmt::format("You must pass level {} to unlock mode", param);
  }
  return {};
}

}  // namespace

void NotifiManager::Awake() {
  instance = this;
  objNotifi->SetActive(false);
}

void NotifiManager::ShowNotifi(NotifiState notifiState, int param) {
  // Sets the flag and tests its old value in one step.
  if (std::exchange(isShow, true)) return;
  txtNotifi->text = TextOf(notifiState, param);
  objNotifi->SetActive(true);
  objNotifi->SetScale(0);
  TweenScale(*objNotifi, 1, kPopSeconds).SetEase(Ease::OutBack).Unscaled().OnComplete(this, [this] {
    StartRoutine(this, HideLater());
  });
}

Routine NotifiManager::HideLater() {
  co_await Seconds(kStaySeconds);
  TweenScale(*objNotifi, 0, kPopSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
    // Cleared only here, so a chain that is cut short would block later notices.
    isShow = false;
    objNotifi->SetActive(false);
  });
}

}  // namespace astrion
