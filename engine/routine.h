#pragma once
// Routines: C++20 coroutines that wait game time, real time, a frame or a condition.
//
//   engine::Routine Blink() {
//     co_await engine::WaitForSeconds{3};
//     ...
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait; the frame loop resumes it when the wait is over.
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

struct WaitForSeconds {  // game time: stands still at time scale 0
  float seconds;
};
struct WaitForSecondsRealtime {  // unscaled time
  float seconds;
};
struct NextFrame {};
// Build the wait in a named local and await that (`WaitUntil done{...}; co_await done;`):
// GCC 12 destroys the temporaries of a co_await operand a second time when a routine suspended
// there is destroyed, so a capturing lambda written inside the co_await frees its captures twice.
struct WaitUntil {
  std::function<bool()> condition;
};

struct RoutineWait {
  enum class Kind { None, NextFrame, GameTime, RealTime, Until } kind = Kind::None;
  double until = 0;                 // GameTime / RealTime: the time to resume at
  unsigned long long frame = 0;     // NextFrame: resume in a later frame than this
  std::function<bool()> condition;  // Until
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitUntil w);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_{};
};

// Names a started routine so it can be stopped; empty when the routine has ended.
struct RoutineState;
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const;
  const std::weak_ptr<RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace engine
