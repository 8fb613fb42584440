#pragma once
// Sound made in code: every clip of platform/clips.h as mono samples in -1 .. 1. The same name and
// rate always give the same samples.
#include <string_view>
#include <vector>

namespace platform {

inline constexpr int kSynthRate = 44100;

// Empty for a name that is not in clips::kAll.
std::vector<float> SynthesizeClip(std::string_view name, int sample_rate = kSynthRate);

}  // namespace platform
