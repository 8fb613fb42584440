#pragma once
// State that outlives an engine: the session singletons, the ads SDK's instance, the kits'
// installed hooks, the developer log's sinks and history. Whoever defines such state registers,
// next to its definition, how to forget it; ResetProcessState() then forgets all of it at once,
// so a test, or a second run in one process, starts as a new process does.
//
//   // in the .cpp that defines the state, so it is linked wherever the state is:
//   const engine::ProcessReset kForget("GameManager", [] { GameManager::instance.reset(); });
#include <functional>
#include <string>

namespace engine {

// Registers `reset` under `owner`; registering an owner again replaces its reset.
void OnProcessReset(std::string owner, std::function<void()> reset);

// Runs every registered reset, in the order they were registered. Not during a frame: it may
// drop objects that running components still use.
void ResetProcessState();

// Registers at static initialisation (the registry is made on first use, so order does not
// matter).
struct ProcessReset {
  ProcessReset(std::string owner, std::function<void()> reset) {
    OnProcessReset(std::move(owner), std::move(reset));
  }
};

}  // namespace engine
