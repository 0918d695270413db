#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace astrion::kit {

// Registers a template under a folder and T's class name: a root that carries a T, and what `build` adds.
template <class T>
Template Register(const std::string& folder, void (*build)(Node&, T&)) {
  return Template::Register(folder + ClassName(typeid(T)),
                            [build](Node& root) { build(root, root.Add<T>()); });
}

// A screen's or popup's root covers the canvas, and stays inactive until it is shown.
template <class T>
void RegisterPanel(const std::string& folder, void (*build)(Node&, T&)) {
  Template::Register(folder + ClassName(typeid(T)), [build](Node& root) {
    root.Stretch().SetActive(false);
    build(root, root.Add<T>());
  });
}

template <class T>
void RegisterScreen(void (*build)(Node&, T&)) {
  RegisterPanel("Screens/", build);
}

template <class T>
void RegisterPopup(void (*build)(Node&, T&)) {
  RegisterPanel("Popups/", build);
}

}  // namespace astrion::kit
