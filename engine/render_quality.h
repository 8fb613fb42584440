#pragma once
// The renderer's quality presets, which the options screen chooses between (the settings key
// "GraphicsQuality": 0 low, 1 medium, 2 high). Low is for two-core phones, high for a desktop or
// a recent tablet. The renderer reads these numbers, nothing else changes with the preset: the
// game plays the same on every one.
#include <string_view>

namespace engine {

enum class QualityLevel { Low = 0, Medium = 1, High = 2 };

struct RenderQuality {
  QualityLevel level = QualityLevel::High;
  float renderScale = 1.f;        // of the window's pixels the world is drawn at (the HUD is not)
  int shadowMapSize = 1536;       // texels a side; 0 draws no shadows
  float shadowDistance = 45.f;    // metres from the eye that cast and receive shadows
  int shadowTaps = 4;             // filter taps of the soft edge: 1, 4 or 8
  float drawDistance = 130.f;     // metres: beyond it nothing is drawn (the fog hides the edge)
  float lodDistance = 40.f;       // metres: beyond it trees and rocks take their far models
  float vegetationDensity = 1.f;  // share of the grass, bushes and scatter drawn
  float particleDensity = 1.f;    // share of the particles emitted
  bool bloom = true;              // glow around fires, beacons and the muzzle flash
  bool normalMaps = true;         // surface relief of the generated textures
  int cloudOctaves = 5;           // detail of the cloud layer
};

RenderQuality QualityPreset(QualityLevel level);
// A stored preset number held to 0 .. 2.
QualityLevel QualityLevelFrom(int stored);
std::string_view QualityName(QualityLevel level);

}  // namespace engine
