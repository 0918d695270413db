/*
 * Fills the popup with its speaker, words and callbacks, and makes it answer touches after a short
 * delay.
 */
#include "core/tutorial/TutorialPopup.h"

#include "engine/time/Jobs.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {

void TutorialPopup::Show(Sprite portrait, std::string message, Action next, Action skip) {
  TutorialPopup& popup = Open();
  // Read before `skip` is moved from below. Hiding the button also keeps `BtnSkip` from calling an
  // empty action.
  popup.objSkip->node.SetActive(static_cast<bool>(skip));
  popup.NextCallback = std::move(next);
  popup.SkipCallback = std::move(skip);
  popup.imgChar->sprite = portrait;
  popup.txtTutorial->text = std::move(message);
  CallAfter(popup, 2, [&popup] { popup.InvokeButton(); });
}

void TutorialPopup::InvokeButton() {
  // Both buttons wake together, and the prompt appears with them to tell the player so.
  btnBody->touchable = objSkip->touchable = true;
  objTapToContinue->SetActive(true);
}

}  // namespace astrion
