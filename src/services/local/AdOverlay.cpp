/*
 * Plays out a full-screen ad while the application is held: it tracks the time watched, raises the
 * reward at full length, and resumes the game on closing.
 */
#include "services/local/AdOverlay.h"

#include <cmath>

#include "engine/platform/Application.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {

// Counts frames, since the game's own time stands still while it is held.
void AdOverlay::Update() {
  if (!Application::IsHeld()) return;
  const float watched = std::min(static_cast<float>(++framesWatched) / Time::kStepsPerSecond, length);
  if (imgProgress) ShowProgress(watched);
  if (watched < length) return;
  // Clearing the flag gives the reward once, though `Update` may keep arriving here until the
  // overlay is closed.
  if (std::exchange(hasReward, false)) events.earnedReward();
  if (closesItself) ButtonClose();
}

void AdOverlay::ShowProgress(float watched) {
  imgProgress->fillAmount = watched / length;
  // Rounded up, so 4.2 seconds left show as 5, and 0 appears only at the full length.
  const int left = static_cast<int>(std::ceil(length - watched));
  if (std::exchange(secondsShown, left) == left) return;
  txtSecondsLeft->text = std::to_string(left);
  objPlaying->SetActive(left > 0);
  objEarned->SetActive(left == 0);
}

void AdOverlay::ButtonClose() {
  node.SetActive(false);
  node.Destroy();
  Application::Resume();
  // Empties the member before `closed` runs, and comes after `Resume`, so the callback finds the
  // game no longer held by this ad.
  std::exchange(events, {}).closed();
}

}  // namespace astrion
