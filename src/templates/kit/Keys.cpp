/*
 * Gives controls a keyboard key and draws the matching cap as a child of the control. The
 * overloads of `BindKey` differ in where they put the cap, and all end in the one that sets the
 * key and calls `KeyCap`.
 */
#include "templates/kit/Keys.h"

#include "engine/ui/Input.h"

namespace astrion::kit {
namespace {

struct KeyHint : Component {
  void Update() override {
    if (Input::TouchSeen()) node.SetActive(false);
  }
};

std::string NameOf(char key) {
  switch (key) {
    case ' ': return "Space";
    case kEscapeKey: return "Esc";
    case kEnterKey: return "Enter";
    default: return {key};
  }
}

}  // namespace

void KeyCap(Node& parent, std::string name, Vec2 at) {
  // One letter gives 40; "Esc" gives 26 + 42 + 8 = 76, the last 8 being extra room for names.
  const float width = 26 + 14.f * static_cast<float>(name.size()) + (name.size() > 1 ? 8.f : 0.f);
  Node& cap = Picture(parent, "hud/key_cap", {at.x, at.y, width, 42}).node;
  Text(cap, std::move(name), {.size = 22, .color = kInk, .outline = 0}, {0, 3, width, 30});
  cap.Add<KeyHint>();
}

void BindKey(Control& control, char key) { BindKey(control, key, control.node.size * Vec2{-0.35f, 0.35f}); }

void BindKey(Control& control, char key, Vec2 at) {
  control.key = key;
  KeyCap(control.node, NameOf(key), at);
}

Node& BindKey(const LabelledButton& button, char key) {
  // On the rim, clear of the icon.
  BindKey(button.button, key, button.node.size * Vec2{-0.5f, 0.5f} + Vec2{44, 0});
  return button.node;
}

}  // namespace astrion::kit
