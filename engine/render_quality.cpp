#include "engine/render_quality.h"

#include <algorithm>

namespace engine {

RenderQuality QualityPreset(QualityLevel level) {
  RenderQuality q;
  q.level = level;
  switch (level) {
    case QualityLevel::Low:
      q.renderScale = 0.5f;
      q.shadowMapSize = 768;
      q.shadowDistance = 25.f;
      q.shadowTaps = 1;
      q.drawDistance = 75.f;
      q.lodDistance = 22.f;
      q.vegetationDensity = 0.3f;
      q.particleDensity = 0.4f;
      q.bloom = false;
      q.normalMaps = false;
      q.cloudOctaves = 2;
      break;
    case QualityLevel::Medium:
      q.renderScale = 0.75f;
      q.shadowMapSize = 1024;
      q.shadowDistance = 35.f;
      q.shadowTaps = 4;
      q.drawDistance = 100.f;
      q.lodDistance = 30.f;
      q.vegetationDensity = 0.6f;
      q.particleDensity = 0.7f;
      q.bloom = true;
      q.normalMaps = true;
      q.cloudOctaves = 3;
      break;
    case QualityLevel::High:
      break;
  }
  return q;
}

QualityLevel QualityLevelFrom(int stored) {
  return static_cast<QualityLevel>(std::clamp(stored, 0, 2));
}

std::string_view QualityName(QualityLevel level) {
  switch (level) {
    case QualityLevel::Low:
      return "low";
    case QualityLevel::Medium:
      return "medium";
    case QualityLevel::High:
      return "high";
  }
  return "high";
}

}  // namespace engine
