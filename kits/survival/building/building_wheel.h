#pragma once
// Building. Opening the wheel (SelectBuildable) locks the view; scrolling moves its highlight
// and a tap chooses a piece (Choose), which closes it. With a piece chosen and the wheel closed
// the preview follows the point the player looks at, within reach, standing on what the view
// ray (or a drop from its end) finds: CanShowObjectPreview says whether it shows, Preview
// whether it is valid (green: level enough ground, nothing in the way, materials at hand) or
// not (red). RotateObject turns it; PlaceObject, approved only for a valid preview, takes the
// materials and builds the piece there.
#include <cstdint>
#include <memory>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "kits/survival/building/build_piece.h"
#include "kits/survival/hub/player_behaviour.h"
#include "kits/survival/primitives/observed_value.h"

namespace survival_kit {

class InventoryManager;

enum class PreviewState { Hidden, Valid, Invalid };

class BuildingWheel : public PlayerBehaviour {
 public:
  std::shared_ptr<const BuildingCatalog> pieces;
  engine::Ref<engine::GameObject> viewCamera;
  float placeRange = 6.f;
  uint32_t placeMask = engine::kAllLayers;  // what pieces stand on and are blocked by

  ObservedValue<int> HighlightedIndex{0};
  ObservedValue<PreviewState> Preview{PreviewState::Hidden};

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;

  // A tap on the wheel: chooses the piece and closes the wheel. False when the wheel is closed
  // or there is no such piece.
  bool Choose(int index);
  void ClearSelection();
  bool HasMaterials(const BuildPiece& piece);

  float rotation() const { return rotation_; }
  engine::Vec3 previewPosition() const { return preview_position_; }
  float previewYaw() const;
  engine::GameObject* previewObject() const { return preview_.get(); }
  engine::GameObject* lastPlaced() const { return last_placed_.get(); }

 private:
  bool CanOpen();
  bool Allow() { return true; }
  void OnOpen();
  void OnClose();
  bool CanPlace();
  void OnPlace();
  bool CanRotate(float& amount);
  void OnRotate(const float& amount);
  void OnScroll();
  void OnSelectedChanged();
  bool FindGround(engine::RaycastHit* hit);
  bool Blocked(const BuildPiece& piece, const engine::Vec3& at, float yaw);
  void ShowPreview(bool show, bool valid);

  engine::Ref<PlayerHub> hooked_;
  engine::Ref<InventoryManager> inventory_;
  engine::Ref<engine::GameObject> preview_;
  engine::Ref<engine::GameObject> last_placed_;
  float rotation_ = 0;
  engine::Vec3 preview_position_{0, 0, 0};
};

}  // namespace survival_kit
