#pragma once

#include <map>

#include "engine/time/DateTime.h"

namespace astrion {

// The notifications that a phone would still be holding, kept beside the save so that they outlast the run.
// Without a data folder they last as long as the run.
class PendingNotifications {
 public:
  // Holds this one in place of any still pending under its id; true when there was one.
  bool Replace(int id, DateTime fireTime);

 private:
  void Load();
  void Store() const;

  std::map<int, DateTime> byId;
  bool isLoaded = false;
};

}  // namespace astrion
