#include "engine/process_state.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
std::vector<std::pair<std::string, std::function<void()>>>& Registry() {
  static std::vector<std::pair<std::string, std::function<void()>>> resets;
  return resets;
}
}  // namespace

void OnProcessReset(std::string owner, std::function<void()> reset) {
  for (auto& [name, existing] : Registry()) {
    if (name == owner) {
      existing = std::move(reset);
      return;
    }
  }
  Registry().emplace_back(std::move(owner), std::move(reset));
}

void ResetProcessState() {
  // A reset may register (a singleton made again while another is dropped): run a copy.
  const auto resets = Registry();
  for (const auto& [name, reset] : resets)
    if (reset) reset();
}

}  // namespace engine
