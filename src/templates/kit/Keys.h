#pragma once

#include "templates/kit/Kit.h"

// Keys, for a desktop. Their caps leave for good once a real touch screen has been used.
namespace astrion::kit {

void KeyCap(Node& parent, std::string name, Vec2 at);

// Gives a control its key, and shows that key: on its upper left, unless told where.
void BindKey(Control& control, char key);
void BindKey(Control& control, char key, Vec2 at);
Node& BindKey(const LabelledButton& button, char key);

}  // namespace astrion::kit
