#pragma once
// What every fuzz target shares: a quiet engine per input, whose content is the game's own with
// one file replaced by the input, and a memory data folder and settings store, so an input can
// reach everything a file read from outside reaches in the game and leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace ew_fuzz {

// Runs `use` on a fresh engine whose content file `name` holds `bytes` (nothing replaced when
// `name` is empty). The process state is reset before and after.
void WithGame(const std::string& name, std::string_view bytes,
              const std::function<void(engine::Engine&)>& use);

// Registers the game's scenes and builds `scene`, with one frame run.
void BuildScene(engine::Engine& engine, const std::string& scene);

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken promise the input exposed: stops the fuzzer with a crash it can report.
[[noreturn]] void Broken(const std::string& what);

}  // namespace ew_fuzz

// The libFuzzer entry point every target defines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
