#include "kits/survival/building/building_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render.h"
#include "kits/survival/building/placed_piece.h"
#include "kits/survival/items/inventory_manager.h"

namespace survival_kit {

namespace {
constexpr engine::Color kValid{0.25f, 0.9f, 0.35f, 0.45f};
constexpr engine::Color kInvalid{0.95f, 0.2f, 0.2f, 0.45f};
}  // namespace

void BuildingWheel::OnCreate() {
  PlayerHub* hub = Player();
  if (!hub) return;
  PlayerMembers& m = hub->members();
  m.SelectBuildable.AddStartTryer({this, &BuildingWheel::CanOpen});
  m.SelectBuildable.AddStopTryer({this, &BuildingWheel::Allow});
  m.SelectBuildable.AddStartListener({this, &BuildingWheel::OnOpen});
  m.SelectBuildable.AddStopListener({this, &BuildingWheel::OnClose});
  m.PlaceObject.SetTryer({this, &BuildingWheel::CanPlace});
  m.PlaceObject.AddListener({this, &BuildingWheel::OnPlace});
  m.RotateObject.SetTryer({this, &BuildingWheel::CanRotate});
  m.RotateObject.AddListener({this, &BuildingWheel::OnRotate});
  m.ScrollValue.AddChangeListener({this, &BuildingWheel::OnScroll});
  m.SelectedBuildable.AddChangeListener({this, &BuildingWheel::OnSelectedChanged});
  hooked_ = hub;

  engine::GameObject& preview = scene().CreateObject("BuildPreview");
  preview.AddComponentWith<engine::MeshRenderer>([](engine::MeshRenderer& r) {
    r.shape = engine::MeshRenderer::Shape::Box;
    r.color = kValid;
  });
  preview.SetActive(false);
  preview_ = &preview;
}

void BuildingWheel::OnStart() {
  inventory_ = InventoryManager::Instance();
}

void BuildingWheel::OnDestroy() {
  if (preview_) engine().Destroy(*preview_);
  if (!hooked_) return;
  PlayerMembers& m = hooked_->members();
  m.SelectBuildable.RemoveStartTryer({this, &BuildingWheel::CanOpen});
  m.SelectBuildable.RemoveStopTryer({this, &BuildingWheel::Allow});
  m.SelectBuildable.RemoveStartListener({this, &BuildingWheel::OnOpen});
  m.SelectBuildable.RemoveStopListener({this, &BuildingWheel::OnClose});
  m.PlaceObject.RemoveTryer({this, &BuildingWheel::CanPlace});
  m.PlaceObject.RemoveListener({this, &BuildingWheel::OnPlace});
  m.RotateObject.RemoveTryer({this, &BuildingWheel::CanRotate});
  m.RotateObject.RemoveListener({this, &BuildingWheel::OnRotate});
  m.ScrollValue.RemoveChangeListener({this, &BuildingWheel::OnScroll});
  m.SelectedBuildable.RemoveChangeListener({this, &BuildingWheel::OnSelectedChanged});
}

bool BuildingWheel::CanOpen() {
  return hooked_ && hooked_->Alive() && !hooked_->members().Sleep.Active() && pieces &&
         !pieces->Pieces.empty();
}

void BuildingWheel::OnOpen() {
  hooked_->members().ViewLocked.Set(true);
  ShowPreview(false, false);
}

void BuildingWheel::OnClose() {
  hooked_->members().ViewLocked.Set(false);
}

bool BuildingWheel::Choose(int index) {
  if (!hooked_ || !pieces) return false;
  PlayerMembers& m = hooked_->members();
  if (!m.SelectBuildable.Active() || index < 0 || index >= static_cast<int>(pieces->Pieces.size()))
    return false;
  HighlightedIndex.Set(index);
  m.SelectedBuildable.Set(pieces->Pieces[static_cast<size_t>(index)]);
  m.SelectBuildable.TryStop();
  return true;
}

void BuildingWheel::ClearSelection() {
  if (hooked_ && hooked_->members().SelectedBuildable.Get())
    hooked_->members().SelectedBuildable.Set(nullptr);
}

void BuildingWheel::OnSelectedChanged() {
  rotation_ = 0;
  if (!hooked_->members().SelectedBuildable.Get()) {
    hooked_->members().CanShowObjectPreview.Set(false);
    ShowPreview(false, false);
  }
}

void BuildingWheel::OnScroll() {
  PlayerMembers& m = hooked_->members();
  const float scroll = m.ScrollValue.Get();
  if (scroll == 0 || !m.SelectBuildable.Active() || !pieces || pieces->Pieces.empty()) return;
  const int n = static_cast<int>(pieces->Pieces.size());
  const int step = scroll > 0 ? -1 : 1;
  HighlightedIndex.Set(((HighlightedIndex.Get() + step) % n + n) % n);
}

bool BuildingWheel::HasMaterials(const BuildPiece& piece) {
  if (!inventory_) inventory_ = InventoryManager::Instance();
  if (!inventory_) return piece.Requirements.empty();
  for (const RecipeIngredient& r : piece.Requirements)
    if (inventory_->CountOf(r.Name) < r.Amount) return false;
  return true;
}

float BuildingWheel::previewYaw() const {
  return engine::ToEuler(transform().rotation()).y + rotation_;
}

bool BuildingWheel::FindGround(engine::RaycastHit* hit) {
  const engine::GameObject& view = viewCamera ? *viewCamera : gameObject();
  const engine::Vec3 origin = view.transform().position();
  const engine::Vec3 dir = view.transform().forward();
  engine::PhysicsWorld& physics = engine().physics();
  if (physics.Raycast(origin, dir, placeRange, hit, placeMask)) return true;
  // Looking over open ground at the horizon: the spot below the end of reach.
  return physics.Raycast(origin + dir * placeRange, -engine::kUp, 4.f, hit, placeMask);
}

bool BuildingWheel::Blocked(const BuildPiece& piece, const engine::Vec3& at, float yaw) {
  // Spheres fill the piece's box; one that touches anything solid (the ground excepted, which
  // lies just below the lowest row) blocks it.
  const engine::Vec3 s = piece.Size;
  const float r = std::max(0.04f, std::min({s.x, s.y, s.z}) * 0.45f);
  const engine::Quat turn = engine::FromEuler(0, yaw);
  auto count = [r](float len) { return std::clamp(static_cast<int>(len / (2 * r)), 1, 6); };
  const int nx = count(s.x), ny = count(s.y), nz = count(s.z);
  for (int ix = 0; ix < nx; ++ix)
    for (int iy = 0; iy < ny; ++iy)
      for (int iz = 0; iz < nz; ++iz) {
        const engine::Vec3 local{s.x * ((ix + 0.5f) / nx - 0.5f),
                                 std::max(r + 0.03f, s.y * (iy + 0.5f) / ny),
                                 s.z * ((iz + 0.5f) / nz - 0.5f)};
        for (engine::Collider* c :
             engine().physics().OverlapSphere(at + turn * local, r, placeMask))
          if (!c->gameObject().GetComponentInParent<PlayerHub>()) return true;
      }
  return false;
}

void BuildingWheel::ShowPreview(bool show, bool valid) {
  if (!preview_) return;
  preview_->SetActive(show);
  if (!show) {
    Preview.Set(PreviewState::Hidden);
    return;
  }
  Preview.Set(valid ? PreviewState::Valid : PreviewState::Invalid);
  if (auto* r = preview_->GetComponent<engine::MeshRenderer>())
    r->color = valid ? kValid : kInvalid;
}

void BuildingWheel::OnUpdate() {
  if (!hooked_) return;
  PlayerMembers& m = hooked_->members();
  const BuildPieceRef piece = m.SelectedBuildable.Get();
  if (!piece || m.SelectBuildable.Active() || !hooked_->Alive() || m.Sleep.Active()) {
    m.CanShowObjectPreview.Set(false);
    ShowPreview(false, false);
    return;
  }
  engine::RaycastHit hit;
  const bool found = FindGround(&hit);
  m.CanShowObjectPreview.Set(found);
  if (!found) {
    ShowPreview(false, false);
    return;
  }
  preview_position_ = hit.point;
  const float yaw = previewYaw();
  const bool level = hit.normal.y >= std::cos(glm::radians(piece->MaxSlope));
  const bool valid = level && HasMaterials(*piece) && !Blocked(*piece, hit.point, yaw);
  if (preview_) {
    engine::Transform& t = preview_->transform();
    t.SetLocalPosition(hit.point);
    t.SetLocalRotation(engine::FromEuler(0, yaw));
    if (auto* r = preview_->GetComponent<engine::MeshRenderer>()) {
      r->size = piece->Size;
      r->offset = {0, piece->Size.y / 2, 0};
    }
  }
  ShowPreview(true, valid);
}

bool BuildingWheel::CanPlace() {
  return hooked_ && hooked_->members().CanShowObjectPreview.Get() &&
         Preview.Get() == PreviewState::Valid && hooked_->members().SelectedBuildable.Get();
}

void BuildingWheel::OnPlace() {
  const BuildPieceRef piece = hooked_->members().SelectedBuildable.Get();
  if (!piece || !HasMaterials(*piece)) return;
  if (inventory_)
    for (const RecipeIngredient& r : piece->Requirements) inventory_->RemoveItem(r.Name, r.Amount);
  last_placed_ = &BuildPlacedPiece(scene(), *piece, preview_position_, previewYaw());
  // The new piece stands where the preview was: it is blocked now until the player looks
  // elsewhere.
  Preview.Set(PreviewState::Invalid);
}

bool BuildingWheel::CanRotate(float&) {
  return hooked_ && hooked_->members().CanShowObjectPreview.Get();
}

void BuildingWheel::OnRotate(const float& amount) {
  rotation_ = std::fmod(rotation_ + amount, 360.f);
}

}  // namespace survival_kit
