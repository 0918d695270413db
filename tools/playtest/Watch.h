#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace astrion {

// Looks on while a program plays: notes where the game has been, and objects to what must never be.
class Watch {
 public:
  // A negative balance, or a wait that has gone on for too long, is a `Refusal` that tells of it.
  void AfterFrame();
  // A way forward may open and be taken between two looks.
  void NotePress() { waitingSince.erase(kNothingToPress); }

  // Every kind of battle there is, as "Modes/..." in `reached`.
  static std::vector<std::string> Modes();

  // Scenes, screens and popups, by the paths of their templates, and the modes of the battles fought.
  std::set<std::string> reached;
  // Bytes in use when the loading scene was last up, which is when the game holds least.
  std::size_t heapAtRest = 0;

 private:
  static constexpr char kNothingToPress[] = "nothing to press";

  void Look();
  void LookAtMatch(bool isFighting);
  // Objects once `holds` has been true at every look for so many seconds.
  void Limit(const std::string& wait, bool holds, int seconds);
  // Whether the subject is as it was at the last look.
  bool IsStill(const std::string& subject, std::string state);

  std::int64_t frames = 0;
  std::map<std::string, std::int64_t> waitingSince;
  std::map<std::string, std::string> lastSeen;
};

}  // namespace astrion
