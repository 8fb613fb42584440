#include "kits/touch/pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input.h"

namespace touch {

namespace {
// Pointer axes count pixels of this screen height, so a drag across the same share of any
// screen turns a view as far.
constexpr float kReferenceLines = 1080.f;
constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

int& Fingers() {
  static int fingers = 0;
  return fingers;
}
float& Pinch() {
  static float pinch = 1.f;
  return pinch;
}
}  // namespace

float GetAxis(std::string_view axis) {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return 0;
  const engine::Input& input = e->input();
  if (input.blocked()) return 0;
  const float lines = static_cast<float>(std::max(e->screen().height, 1));
  const float per_pixel = kAxisPerPixel * kReferenceLines / lines;
  if (axis == "Mouse X") return input.pointerDelta().x * per_pixel;
  if (axis == "Mouse Y") return -input.pointerDelta().y * per_pixel;  // screen y runs down
  if (axis == "Mouse ScrollWheel") return input.GetAxis("Mouse ScrollWheel") * kAxisPerNotch;
  return 0;
}

bool GetMouseButton(int button) {
  engine::Engine* e = engine::Engine::Current();
  return e && e->input().GetMouseButton(button);
}

int Touchscreen::fingerCount() {
  return Fingers();
}
void Touchscreen::SetFingerCount(int fingers) {
  Fingers() = std::max(fingers, 0);
}
void Touchscreen::AddPinch(float ratio) {
  // Held within a hundredfold either way: nobody takes a pinch made in play.
  if (ratio > 0 && std::isfinite(ratio)) Pinch() = std::clamp(Pinch() * ratio, 0.01f, 100.f);
}
float Touchscreen::TakePinch() {
  const float p = Pinch();
  Pinch() = 1.f;
  return p;
}

}  // namespace touch
