#include "frontend/orientation_checker.h"

#include "engine/engine.h"
#include "engine/game_object.h"

void OrientationChecker::OnEnable() {
  SetMatchingChild(true);
}

void OrientationChecker::OnDisable() {
  SetMatchingChild(false);
}

void OrientationChecker::SetMatchingChild(bool on) {
  engine::GameObject* target = nullptr;
  switch (engine().screen().orientation) {
    case engine::Orientation::Portrait:
    case engine::Orientation::PortraitUpsideDown:
      target = gameObject().child(0);
      break;
    case engine::Orientation::LandscapeLeft:
    case engine::Orientation::LandscapeRight:
      target = gameObject().child(1);
      break;
    case engine::Orientation::Unknown:
      break;
  }
  if (target) target->SetActive(on);
}
