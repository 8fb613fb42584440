#pragma once
// Keeps the started routines and resumes each when its wait is over. A routine never resumes in
// the frame in which it suspended.
#include <memory>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;
struct Time;

struct RoutineState {
  Routine::Handle handle;
  const Component* owner = nullptr;
  bool done = false;
  bool running = false;
  bool stop_requested = false;
};

class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle Start(Component& owner, Routine routine, const Time& now);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component& owner);
  void ResumeDue(const Time& now);
  size_t size() const { return routines_.size(); }

 private:
  bool Ready(RoutineState& s, const Time& now) const;
  void Run(const std::shared_ptr<RoutineState>& s);
  void Finish(RoutineState& s);
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
