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

// Registers the game's scenes and its input, as the game does at start, and builds `scene`,
// with one frame run.
void BuildScene(engine::Engine& engine, const std::string& scene);

// Builds the gameplay scene on `level` (1-based) with the roster's first survivor in play, or
// its first hunter when `survivor` is false.
void StartLevel(engine::Engine& engine, int level, bool survivor);

// What a player of the survivor presses in a few seconds: the bag, crafting (every tab, every
// recipe shown, made), the building wheel (every piece, placed), the hotbar's slots with a use
// of each, eating, sleeping and picking up. Every item of the catalogue is met on the way.
void DrillSurvivor(engine::Engine& engine);

// The player in play walks up to each creature of the level in turn and stands there while it
// hunts, then the creature is wounded and killed: its senses, gait, blows, leap, cries, hurt and
// death all play, with its body and animation.
void HuntCreatures(engine::Engine& engine);

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken promise the input exposed: stops the fuzzer with a crash it can report.
[[noreturn]] void Broken(const std::string& what);

}  // namespace ew_fuzz

// The libFuzzer entry point every target defines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
