#pragma once

#include <vector>

#include "engine/store/Prefs.h"

namespace astrion {

// What the store has held between one frame and the next: all the states that a killed game may leave.
class StoreHistory {
 public:
  // The values that changed, moment by moment. The first call starts the record, with the whole store.
  std::vector<Prefs::Values> Take();
  void Note();

 private:
  bool isKept = false;
  Prefs::Values last;
  std::vector<Prefs::Values> changes;
};

}  // namespace astrion
