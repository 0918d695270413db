#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace astrion {

// What a routine can `co_await`, besides another routine.
struct Wait {
  enum class Kind : std::uint8_t { scaled, real, nextFrame, endOfFrame };
  Kind kind = Kind::nextFrame;
  double seconds = 0;

  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const noexcept {
    routine.promise().outermost->wait = *this;
    routine.promise().outermost->innermost = routine;
  }
  void await_resume() const noexcept {}
};

inline Wait Seconds(float seconds) { return {Wait::Kind::scaled, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::real, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::nextFrame}; }
inline Wait EndOfFrame() { return {Wait::Kind::endOfFrame}; }

// A sequence that reads from top to bottom and spans frames. It does nothing until `StartRoutine`.
// Write one as a function that takes its arguments by value: a lambda's captures would not outlive a wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
        return done.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    [[noreturn]] void unhandled_exception() { throw; }

    promise_type* outermost = this;
    std::coroutine_handle<> caller = std::noop_coroutine();
    // Kept by the outermost routine only: where to go on, and when.
    std::coroutine_handle<> innermost = std::coroutine_handle<promise_type>::from_promise(*this);
    Wait wait;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  // Runs up to the next wait and returns it; null when the routine has ended.
  const Wait* Resume() {
    handle.promise().innermost.resume();
    return handle.done() ? nullptr : &handle.promise().wait;
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
    handle.promise().outermost = caller.promise().outermost;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const noexcept {}

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

  std::coroutine_handle<promise_type> handle;
};

}  // namespace astrion
