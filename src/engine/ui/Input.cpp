/*
 * Turns fingers, the mouse, the wheel, keys and the stick into presses on controls. The free
 * functions mostly just store what happened, and `Dispatch` acts on it: first the queued events in
 * order, then the latest hover point, then the stick. Keys and the stick go through the same
 * `Down`, `Move` and `Up` steps as fingers, under ids of their own, and `presses` records which
 * control each id holds.
 */
#include "engine/ui/Input.h"

#include <map>

#include "engine/base/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Touchables.h"

namespace astrion::Input {
namespace {

constexpr int kStickPointer = -1000;
constexpr float kStickThrow = 120;    // interface units
constexpr float kDragThreshold = 18;  // likewise

// Escape, 27, becomes -28: below the pointer ids, which start at 0, and far from the stick's
// -1000.
int PointerOfKey(char key) { return -1 - key; }

// A control lifted out of a list by a draw order of its own no longer scrolls that list.
bool IsPartOf(const ScrollView& list, const Control& control) {
  return Stage::PlacementOf(list.node).order == Stage::PlacementOf(control.node).order;
}

class Dispatcher {
 public:
  void Run() {
    clicked = false;
    // The queue is emptied before its events run, so one that is added by a handler waits for the
    // next run and does not disturb this loop.
    for (const auto& event : std::exchange(queue, {})) event();
    if (hoverPoint) MoveHover(*std::exchange(hoverPoint, {}));
    HoldStick();
  }

  void Down(int id, Vec2 point) {
    // An id that still holds a control lets go of it first, so that its `OnPointerUp` is not lost
    // when the entry is replaced.
    Release(id);
    Control* control = Touchables().At(point);
    if (control && !IsPressed(*control)) Press(id, *control, point);
  }

  void Move(int id, Vec2 point) {
    const auto found = presses.find(id);
    if (found == presses.end() || !found->second.control) return;
    const auto [control, start] = found->second;

    ScrollView* list = control->keepsDrag ? nullptr : control->node.GetInParent<ScrollView>();
    // The distance is taken from where the press began, in the list's own units and along its axis
    // only. A list that some pointer already holds is not given a second one.
    const bool scrolls = list && !IsPressed(*list) && IsPartOf(*list, *control) &&
                         std::abs(list->Along(list->ToLocal(point) - list->ToLocal(start))) > kDragThreshold;
    if (!scrolls) return control->OnDrag(point);
    // The control hears its `OnPointerUp` but gets no click, and from here on the id belongs to
    // the list.
    Release(id);
    Press(id, *list, point);
  }

  // A key has no place of its own: it is lifted over its control if that can still be reached.
  void Up(int id, std::optional<Vec2> point) {
    // Released before the checks below, so `OnPointerUp` comes even when the click is withheld.
    const Ref<Control> control = Release(id);
    if (!control || !control->interactable || clicked || Scenes::IsChanging()) return;
    const bool over = point ? Touchables().At(*point) == control
                            : Seek([&](const Control& each) { return &each == control; }).has_value();
    if (!over) return;
    clicked = true;
    control->OnClick();
  }

  template <class Wanted>
  void PressWhere(int id, Wanted wanted) {
    // Goes through `Down` with a point, so a key is bound by the same rules as a finger there.
    if (const auto point = Seek(wanted)) Down(id, *point);
  }

  void ReleaseAll() {
    while (!presses.empty()) Release(presses.begin()->first);
  }

  std::vector<std::function<void()>> queue;
  std::optional<Vec2> hoverPoint;
  Vec2 stick;
  bool touchSeen = false;

 private:
  struct Pressed {
    Ref<Control> control;
    Vec2 start;
  };

  template <class Wanted>
  static std::optional<Vec2> Seek(Wanted wanted) {
    const Touchables touchables;
    // Goes from the last item to the first, and a match that cannot be reached does not end the
    // search.
    for (auto item = touchables.items.rbegin(); item != touchables.items.rend(); ++item) {
      const Control* control = Touchables::AsControl(*item);
      if (!control || !wanted(*control)) continue;
      if (auto point = touchables.Reach(*item)) return point;
    }
    return std::nullopt;
  }

  bool IsPressed(const Control& control) const {
    return std::ranges::any_of(presses, [&](const auto& each) { return each.second.control == &control; });
  }

  void Press(int id, Control& control, Vec2 point) {
    presses[id] = {control, point};
    control.OnPointerDown(point);
  }

  Ref<Control> Release(int id) {
    // The entry leaves the map before `OnPointerUp` runs, so the control no longer counts as
    // pressed by this id. The reference is tested because the control may have gone while it was
    // held.
    const auto press = presses.extract(id);
    if (!press || !press.mapped().control) return nullptr;
    press.mapped().control->OnPointerUp();
    return press.mapped().control;
  }

  void MoveHover(Vec2 point) {
    Control* now = Touchables().At(point);
    if (now == hovered) return;
    if (hovered) hovered->OnPointerExit();
    hovered = now;
    if (now) now->OnPointerEnter();
  }

  // A direction held from before the stick could be reached takes hold as soon as it can.
  void HoldStick() {
    const auto held = presses.find(kStickPointer);
    const bool holding = held != presses.end() && held->second.control;
    if (stick == Vec2{}) {
      Release(kStickPointer);
    } else if (holding) {
      const float density = Stage::PlacementOf(held->second.control->node).density;
      // Only the direction counts, not how far the stick is tilted. At a density of 0.5 the throw
      // is 60 pixels, and up becomes a smaller y. It is measured from `start`, so repeating it
      // each frame does not add up.
      Move(kStickPointer, held->second.start + Normalized({stick.x, -stick.y}) * kStickThrow * density);
    } else {
      PressWhere(kStickPointer, [](const Control& control) { return control.isStick; });
      // The press may have found no free control. Without this test the call would repeat itself
      // without end.
      if (presses.contains(kStickPointer) && presses[kStickPointer].control) HoldStick();
    }
  }

  std::map<int, Pressed> presses;
  Ref<Control> hovered;
  bool clicked = false;
};

Dispatcher& Get() { return PerRun<Dispatcher>(); }
void Queue(std::function<void()> event) { Get().queue.push_back(std::move(event)); }

}  // namespace

void PointerDown(int id, Vec2 point) {
  Queue([=] { Get().Down(id, point); });
}

void PointerMove(int id, Vec2 point) {
  Queue([=] { Get().Move(id, point); });
}

void PointerUp(int id, Vec2 point) {
  Queue([=] { Get().Up(id, point); });
}

void Hover(Vec2 point) { Get().hoverPoint = point; }

void Wheel(Vec2 point, float notches) {
  // The control is looked up when the event runs, so it reflects whatever earlier events in the
  // queue have changed.
  Queue([=] {
    const Control* control = Touchables().At(point);
    ScrollView* list = control ? control->node.GetInParent<ScrollView>() : nullptr;
    if (list && IsPartOf(*list, *control)) list->OnWheel(notches);
  });
}

void KeyDown(char key) {
  Queue([=] {
    Get().PressWhere(PointerOfKey(key), [key](const Control& control) { return control.key == key; });
  });
}

void KeyUp(char key) {
  Queue([=] { Get().Up(PointerOfKey(key), std::nullopt); });
}

void SetStick(Vec2 direction) { Get().stick = direction; }

void CancelAll() {
  // Replaces whatever was waiting; the release itself also waits for the next run.
  Get().queue = {[] { Get().ReleaseAll(); }};
}

bool TouchSeen() { return Get().touchSeen; }
void NoteTouch() { Get().touchSeen = true; }
void Dispatch() { Get().Run(); }

}  // namespace astrion::Input
