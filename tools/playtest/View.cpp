/*
 * Takes a snapshot of what can be seen on the stage. Place reads the scene, screen and popups from
 * their managers, and Now starts from that and walks the stage's items to add named controls and
 * labels with text. The result holds copies, so the lookups tell of the moment it was taken.
 */
#include "playtest/View.h"

#include "core/ui/BasePopup.h"
#include "core/ui/PopupManager.h"
#include "core/ui/ScreenManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Touchables.h"

namespace astrion {
namespace {

// A list cuts what it holds, by design. The window's edge does not, so that what sticks out can be seen to.
Rect Shown(const Placement& placement) {
  // An item clipped to the whole window is in no list, so its full rectangle is kept, even past
  // the edge.
  const bool inList = placement.clip != Rect{{}, Stage::ScreenSize()};
  return inList ? placement.ScreenRect().Intersect(placement.clip) : placement.ScreenRect();
}

}  // namespace

View View::Place() {
  View view;
  view.scene = Scenes::CurrentName();
  if (ScreenManager::instance && ScreenManager::instance->CurrentScreen) {
    view.screen = ScreenManager::instance->CurrentScreen->name;
  }
  if (PopupManager::instance) {
    for (const BasePopup* popup : PopupManager::instance->OpenPopups())
      view.popups.push_back(ClassName(*popup));
  }
  return view;
}

View View::Now() {
  View view = Place();
  const Touchables stage;
  for (const Stage::Item& item : stage.items) {
    if (item.placement.alpha <= 0 || !item.placement.ScreenRect().Overlaps(item.placement.clip)) continue;
    // A control without a name falls through to the label test. A control's own text is thus not
    // listed when both are one component.
    if (const Control* control = Touchables::AsControl(item); control && !control->Name().empty()) {
      view.controls.push_back(
          {control->Name(), Shown(item.placement), control->interactable, stage.Reach(item).has_value()});
    } else if (const auto* label = dynamic_cast<const Label*>(item.component);
               label && !label->text.empty() && label->color.a > 0) {
      view.labels.push_back({label->text, Shown(item.placement), label->Overflows()});
    }
  }
  return view;
}

const View::ControlInfo* View::FindControl(std::string_view name) const {
  // Searched from the end, so of several controls with the same name the last one listed wins.
  const auto found = std::find_if(controls.rbegin(), controls.rend(),
                                  [name](const auto& each) { return each.name == name; });
  return found == controls.rend() ? nullptr : &*found;
}

bool View::HasPopup(std::string_view name) const { return std::ranges::find(popups, name) != popups.end(); }
bool View::HasText(std::string_view text) const {
  return std::ranges::find(labels, text, &LabelInfo::text) != labels.end();
}

}  // namespace astrion
