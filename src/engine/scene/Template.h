#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace astrion {

class Node;

// A recipe for a tree of nodes, known by a path such as "Popups/PopupPause". Cheap to copy.
class Template {
 public:
  using Builder = std::function<void(Node& root)>;

  Template() = default;

  static Template Register(std::string path, Builder build);
  // Faults when nothing is registered there.
  static Template Load(std::string_view path);
  static bool Exists(std::string_view path);
  static std::vector<std::string> Paths();

  explicit operator bool() const { return recipe != nullptr; }
  bool operator==(const Template&) const = default;
  const std::string& Path() const;

  // The whole tree is built before any creation hook runs. Its root is named after the path's last part.
  Node& Instantiate(Node& parent) const;
  // The tree alone, outside any scene, with no hook run.
  std::unique_ptr<Node> Build() const;

  struct Recipe;

 private:
  explicit Template(const Recipe& recipe) : recipe(&recipe) {}

  const Recipe* recipe = nullptr;
};

}  // namespace astrion
