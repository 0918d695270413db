/*
 * Records the store as a list of changes, comparing it with a copy of its last state; nothing is
 * kept before the first Take.
 */
#include "playtest/StoreHistory.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace astrion {

std::vector<Prefs::Values> StoreHistory::Take() {
  isKept = true;
  Note();
  return std::exchange(changes, {});
}

void StoreHistory::Note() {
  if (!isKept || Prefs::All() == last) return;
  Prefs::Values& change = changes.emplace_back();
  // Leaves the new or altered entries: {a: 1, b: 1} followed by {a: 1, b: 2} gives {b: 2}.
  std::ranges::set_difference(Prefs::All(), last, std::inserter(change, change.end()));
  last = Prefs::All();
}

}  // namespace astrion
