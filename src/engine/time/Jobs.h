#pragma once

#include "engine/base/Callback.h"
#include "engine/time/Routine.h"

namespace astrion {

class Component;

// A running routine or a pending delayed call. Dropping the handle does not stop it.
class Job {
 public:
  struct State;

  Job() = default;
  explicit Job(std::weak_ptr<State> state) : state(std::move(state)) {}

  bool IsRunning() const;
  // Safe at any time, from inside the routine too, which then ends at its next wait.
  void Stop();

 private:
  std::weak_ptr<State> state;
};

// Runs the routine up to its first wait at once. It ends when the owner's node is deactivated, and
// does not begin on a node that is inactive.
Job StartRoutine(Component* owner, Routine routine);

// Calls after so many seconds of scaled time, even if the owner has been deactivated since.
Job CallAfter(Owner owner, float seconds, std::function<void()> call);

// Runs an action near the start of the next frame.
void Post(Action action);

namespace Jobs {

void RunPosted();
void RunWaits();
void RunEndOfFrame();

}  // namespace Jobs
}  // namespace astrion
