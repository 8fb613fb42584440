#pragma once
// The building wheel on screen: while the wheel is open (SelectBuildable), the building pieces
// round the centre, each with what it costs and greyed when the bag lacks it, the highlighted one
// lit (the mouse wheel, the hotbar keys or the pad's shoulders move it; Fire or Interact chooses
// it), and a centre button that stops building. It is an interface layer of its own while it is
// up, so it holds the pointer and a tap on a piece chooses it.
//
//   ChoosePiece(i)     chooses piece i and closes the wheel; the preview then shows green or red
//   CancelBuilding     clears the chosen piece and closes the wheel
#include <vector>

#include "engine/ref.h"
#include "engine/ui.h"
#include "engine/ui_layer.h"
#include "kits/survival/building/building_wheel.h"

namespace survival::hud {

class BuildingWheelView : public engine::Component {
 public:
  engine::Ref<survival_kit::BuildingWheel> wheel;
  engine::Ref<engine::UiPanel> shade;
  engine::Ref<engine::UiText> title;
  std::vector<engine::Ref<engine::UiButton>> pieces;
  std::vector<engine::Ref<engine::UiText>> names, costs;  // on each piece
  engine::Ref<engine::UiButton> cancel;

  void OnEnable() override { Layout(); }
  void OnLateUpdate() override { Layout(); }
  void CancelBuilding();

 private:
  void Layout();
};

}  // namespace survival::hud
