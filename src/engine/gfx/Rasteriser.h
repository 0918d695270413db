#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/PictureKey.h"

namespace astrion {

// Makes bitmaps on threads of its own. Every operation is for the main thread.
class Rasteriser {
 public:
  using Clock = std::chrono::steady_clock;
  // Runs on another thread, so it may only read what never changes.
  using Work = std::function<Bitmap()>;
  // What is needed soon is made before what is needed later, but no frame waits for it.
  using Need = PictureNeed;

  struct Finished {
    PictureKey key;
    Need need;
    Bitmap bitmap;
  };

  Rasteriser();
  Rasteriser(const Rasteriser&) = delete;
  Rasteriser& operator=(const Rasteriser&) = delete;
  ~Rasteriser();

  // Asking again does nothing, except to hurry what is needed sooner than it was.
  void Ask(const PictureKey& key, Need need, Work work);
  // Waits for all that is needed now, or with `forSome` only until some of it is ready to be taken; with a
  // deadline, no longer than that. Answers whether more of it is still being made within the time.
  bool Wait(std::optional<Clock::time_point> deadline, bool forSome = false);
  // In the order of asking: all that is ready and needed now, and about so many pixels of the rest, what is
  // needed soon before what is needed later.
  // Throws what a piece of work threw.
  std::vector<Finished> TakeFinished(std::size_t pixelsForLater);
  // Forgets all that has not been begun.
  void Cancel();

 private:
  struct Order {
    PictureKey key;
    Need need;
    Work work;
    enum class State : std::uint8_t { waiting, begun, ready } state = State::waiting;
    Bitmap bitmap;
    std::exception_ptr failure;
  };

  Order* NextOrder(bool takesLater);
  void Serve(bool takesLater);

  std::mutex mutex;
  std::condition_variable workToDo, urgentWorkDone;
  std::list<Order> orders;
  std::unordered_map<PictureKey, Order*, PictureKey::Hash> index;
  int urgentLeft = 0;   // needed now and not made yet
  int urgentReady = 0;  // needed now, made and not taken
  bool closing = false;
  std::vector<std::jthread> workers;
};

}  // namespace astrion
