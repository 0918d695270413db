/*
 * Keeps the builders registered in this run by path and makes node trees from them. A Template is
 * a pointer to its entry, so copies of it compare equal. Build works outside any scene, and
 * Instantiate then hands the tree to a parent.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"

namespace astrion {

struct Template::Recipe {
  std::string path;
  Builder build;
};

namespace {

using Recipes = std::map<std::string, Template::Recipe, std::less<>>;

}  // namespace

Template Template::Register(std::string path, Builder build) {
  const auto [entry, isNew] = PerRun<Recipes>().try_emplace(path, Recipe{path, std::move(build)});
  if (!isNew) throw Fault("the template \"" + path + "\" is registered twice");
  // Entries of a std::map stay in place as others are added, so this pointer remains good.
  return Template(entry->second);
}

Template Template::Load(std::string_view path) {
  const auto entry = PerRun<Recipes>().find(path);
  if (entry == PerRun<Recipes>().end()) throw Fault("there is no template \"" + std::string(path) + "\"");
  return Template(entry->second);
}

bool Template::Exists(std::string_view path) { return PerRun<Recipes>().contains(path); }

std::vector<std::string> Template::Paths() {
  std::vector<std::string> paths;
  for (const auto& entry : PerRun<Recipes>()) paths.push_back(entry.first);
  return paths;
}

const std::string& Template::Path() const {
  if (!recipe) throw Fault("an empty template was used");
  return recipe->path;
}

std::unique_ptr<Node> Template::Build() const {
  // Path faults on an empty template before the recipe is touched. "Popups/PopupPause" gives
  // "PopupPause"; without a slash, npos + 1 wraps to 0 and the whole path is the name.
  auto root = std::make_unique<Node>(Path().substr(Path().rfind('/') + 1));
  try {
    recipe->build(*root);
  } catch (const Fault& fault) {
    // Builders that build other templates add their own prefix in turn, so the message reads from
    // the outermost inwards.
    throw Fault("template \"" + Path() + "\": " + fault.what());
  }
  return root;
}

Node& Template::Instantiate(Node& parent) const { return parent.Adopt(Build()); }

}  // namespace astrion
