/*
 * Drives the two full-screen parts of a tutorial step. The dark panel starts clear, fades to the
 * opacity it was laid out with, and then reveals the hint and runs the caller's action. The tap
 * button is switched separately, so that it can lie deaf during the fade.
 */
#include "core/tutorial/TutPanels.h"

#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace astrion {

// The laid-out opacity and width are kept as the upper limits, since later calls overwrite both.
// This must run before the first `Show`.
void BGBlackTut::Awake() {
  endAlphaColor = objPanelBlack->color.a;
  widestBox = objContent->size.x;
}

void BGBlackTut::SetActive(bool value) {
  // Resetting on the way out means that the panel is clear when it is next switched on without a
  // fade.
  if (!value) SetMinAlphaColorAndHideContent();
  node.SetActive(value);
}

void BGBlackTut::Show(Action shown, std::string_view hint) {
  node.SetActive(true);
  SetMinAlphaColorAndHideContent();
  SetHint(hint);
  // On real time: the panel takes every touch, so a game paused beneath it could never be resumed.
  fade = TweenAlpha(*objPanelBlack, endAlphaColor, durationFade).Unscaled().OnComplete(this, [this, shown] {
    // A step with an empty hint darkens the screen but shows no box.
    objContent->SetActive(!txtContent->text.empty());
    shown();
  });
}

void BGBlackTut::SetHint(std::string_view hint) {
  txtContent->text = hint;
  // The box goes back to full width before measuring, or a long hint after a short one would be
  // measured in the narrowed box.
  objContent->size.x = widestBox;
  const float spare = txtContent->node.RectSize().x - txtContent->TextSize().x;
  // Takes off the unused width but leaves one font size of it. With a label 760 wide, text 300 and
  // font size 40, the spare is 460 and the box loses 420. If the spare is below the font size, the
  // box keeps its full width.
  objContent->size.x -= std::max(spare - txtContent->fontSize, 0.f);
}

void BGBlackTut::SetMinAlphaColorAndHideContent() {
  fade.Kill();
  objContent->SetActive(false);
  objPanelBlack->color.a = 0;
}

void BGButtonTut::Hide() {
  btnPanelButton->node.SetActive(false);
  objTapToContinue->SetActive(false);
}

void BGButtonTut::EnableButton() {
  btnPanelButton->node.SetActive(true);
  btnPanelButton->interactable = true;
  objTapToContinue->SetActive(true);
}

// Unlike `Hide`, this leaves the button's node in place and just stops it from reacting.
void BGButtonTut::DisableButton() {
  btnPanelButton->interactable = false;
  objTapToContinue->SetActive(false);
}

}  // namespace astrion
