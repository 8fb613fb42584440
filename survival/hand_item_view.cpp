#include "survival/hand_item_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "kits/survival/items/item_instance.h"

namespace survival {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Vec3;
using Shape = MeshRenderer::Shape;

// Drawn in the view's own pass: never cut by a wall the survivor stands against.
MeshRenderer& Piece(engine::Scene& scene, GameObject& parent, Shape shape, Vec3 size, Vec3 at,
                    Color color, Vec3 euler = {0, 0, 0}, bool emissive = false) {
  GameObject& o = scene.CreateObject("Piece", &parent);
  o.layer = parent.layer;
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalRotation(engine::FromEuler(euler.x, euler.y, euler.z));
  return o.AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
    r.shape = shape;
    r.size = size;
    r.color = color;
    r.emissive = emissive;
    r.viewModel = true;
    r.castShadows = false;
  });
}

// A modelled tool with the hand round its grip; the sleeve takes the survivor's cloth.
void Model(engine::Scene& scene, GameObject& parent, const char* model, Vec3 euler = {0, 0, 0}) {
  MeshRenderer& r =
      Piece(scene, parent, Shape::Model, {1, 1, 1}, {0, 0, 0}, {0.36f, 0.4f, 0.3f, 1}, euler);
  r.model = model;
}

// The look of an item: its icon names it, else what it does in hand.
std::string KindOf(const survival_kit::ItemDefinition& def) {
  const std::string& icon = def.Icon;
  for (const char* kind :
       {"pickaxe", "axe", "spear", "torch", "bow", "berr", "water", "meat", "bandage"})
    if (icon.find(kind) != std::string::npos) return kind;
  switch (def.Hand.Use) {
    case survival_kit::HandUse::Tool:
      return "axe";
    case survival_kit::HandUse::Melee:
      return "spear";
    case survival_kit::HandUse::Ranged:
      return "bow";
    case survival_kit::HandUse::Food:
      return "meat";
    case survival_kit::HandUse::None:
      break;
  }
  return "";
}

void BuildShape(engine::Scene& scene, GameObject& m, const std::string& kind,
                const survival_kit::ItemDefinition& def) {
  if (kind == "axe" || kind == "pickaxe") {
    Model(scene, m, kind == "axe" ? "tool_axe" : "tool_pickaxe");
  } else if (kind == "spear") {
    Model(scene, m, "tool_spear", {70, 0, 0});
  } else if (kind == "torch") {
    Model(scene, m, "tool_torch");
    Piece(scene, m, Shape::Cone, {0.07f, 0.16f, 0.07f}, {0, 0.3f, 0}, {1, 0.6f, 0.15f, 1},
          {0, 0, 0}, true);
  } else if (kind == "bow") {
    Model(scene, m, "tool_bow");
  } else if (kind == "berr") {
    const Color berry{0.6f, 0.08f, 0.2f, 1};
    for (int i = 0; i < 5; ++i) {
      const float a = static_cast<float>(i) * 1.26f;
      Piece(scene, m, Shape::Sphere, {0.05f, 0.05f, 0.05f},
            {0.04f * std::cos(a), 0.02f * static_cast<float>(i % 2), 0.04f * std::sin(a)}, berry);
    }
  } else if (kind == "water") {
    Piece(scene, m, Shape::Capsule, {0.1f, 0.2f, 0.1f}, {0, 0, 0}, {0.45f, 0.32f, 0.2f, 1});
    Piece(scene, m, Shape::Cylinder, {0.03f, 0.05f, 0.03f}, {0, 0.12f, 0}, {0.2f, 0.35f, 0.6f, 1});
  } else if (kind == "bandage") {
    Piece(scene, m, Shape::Cylinder, {0.09f, 0.07f, 0.09f}, {0, 0, 0}, {0.92f, 0.9f, 0.85f, 1},
          {0, 0, 90});
  } else {
    const bool cooked = def.Consumable.Health > 0;
    Piece(scene, m, Shape::Sphere, {0.14f, 0.09f, 0.11f}, {0, 0, 0},
          cooked ? Color{0.5f, 0.28f, 0.14f, 1} : Color{0.75f, 0.3f, 0.3f, 1});
  }
}

}  // namespace

void HandItemView::OnStart() {
  hooked_ = Player();
  if (!hooked_) return;
  hooked_->EquippedItem.AddChangeListener({this, &HandItemView::OnChanged_EquippedItem});
  hooked_->AttackOnce.AddListener({this, &HandItemView::OnAttack});
  hooked_->AttackContinuously.AddListener({this, &HandItemView::OnAttack});
  Rebuild();
}

void HandItemView::OnDestroy() {
  if (!hooked_) return;
  hooked_->EquippedItem.RemoveChangeListener({this, &HandItemView::OnChanged_EquippedItem});
  hooked_->AttackOnce.RemoveListener({this, &HandItemView::OnAttack});
  hooked_->AttackContinuously.RemoveListener({this, &HandItemView::OnAttack});
}

void HandItemView::OnChanged_EquippedItem() {
  Rebuild();
}

void HandItemView::OnAttack() {
  swing_started_ = engine().time().time;
  ++swings_;
}

void HandItemView::Rebuild() {
  if (model_) engine().Destroy(*model_);
  model_.reset();
  shown_.clear();
  const auto& item = hooked_ ? hooked_->EquippedItem.Get() : nullptr;
  if (!item) return;
  shown_ = KindOf(item->Definition());
  if (shown_.empty()) return;
  GameObject& m = scene().CreateObject("HandModel", &gameObject());
  m.layer = gameObject().layer;
  BuildShape(scene(), m, shown_, item->Definition());
  model_ = &m;
  transform().SetLocalPosition(restPosition);
}

void HandItemView::OnUpdate() {
  // Forward and down, then back: a chop, a thrust or a bite.
  float pitch = 0, push = 0;
  if (swing_started_ >= 0) {
    const float t = static_cast<float>(engine().time().time - swing_started_) / swingSeconds;
    if (t >= 1) {
      swing_started_ = -1;
    } else {
      const float arc = std::sin(3.14159f * std::clamp(t, 0.f, 1.f));
      pitch = 55.f * arc;
      push = 0.12f * arc;
    }
  }
  // An upright screen sees less to the side: the hand comes in towards the middle.
  Vec3 rest = restPosition;
  const engine::Screen& screen = engine().screen();
  if (screen.width > 0 && screen.height > 0) {
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    rest.x -= 0.22f * (1.f - std::min(aspect / (16.f / 9.f), 1.f));
  }
  // A slow sway while held, as a hand never keeps quite still.
  const float t = static_cast<float>(engine().time().time);
  rest += Vec3{0.004f * std::sin(t * 1.3f), 0.003f * std::sin(t * 2.1f), 0};
  transform().SetLocalPosition(rest + Vec3{0, -push * 0.5f, push});
  transform().SetLocalRotation(engine::FromEuler(pitch - 10.f, -25.f, -12.f));
}

}  // namespace survival
