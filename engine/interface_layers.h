#pragma once
// The one owner of the pointer: the stack of interface layers drawn over the world. Whatever
// layer is drawn on top at a point takes a press there, and nothing beneath sees it: not the
// widgets under an immediate-mode menu, not the world under a HUD button.
//
// Layers:
//   "Widgets"        the retained widgets (engine/ui.h) outside any other layer; the HUD
//   a UiLayer        the widgets under one object (engine/ui_layer.h): a dialog, a tutorial
//                    message, a consent screen or full-screen advertisement
//   "ImmediateMode"  what the OnInterface pass draws (engine/gui.h), from the last frame
// Retained layers are ranked by their widgets' drawing order (UiElement::order); a layer that
// draws by itself, as the immediate-mode pass does, answers with a depth on the same scale and
// is drawn above the widgets of a lower order and below those of its depth or higher.
//
// A press is decided once, when the button goes down: the top layer at the press position owns
// it until the button is let go (the pointer's actions stay quiet meanwhile, see Input), and
// its release clicks only when it comes up over that same layer; the layer then clicks only its
// button under both the press and the release. A press over no layer goes to the world.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class Input;
class Ui;

class InterfaceLayer {
 public:
  virtual ~InterfaceLayer() = default;
  virtual std::string_view layerName() const = 0;
  // True while the layer is up and wants the pointer for itself (a menu, a dialog, a
  // full-screen ad): first-person play then leaves the pointer free instead of capturing it.
  virtual bool HoldsPointer() const { return false; }
  // For layers that draw by themselves: their depth where they cover `px`, nullopt elsewhere.
  // Retained layers leave it: their widgets answer.
  virtual std::optional<int> DepthAt(Vec2 /*px*/) const { return std::nullopt; }
  // A click whose press this layer took and whose release came up over it again.
  virtual void TakeClick(Vec2 /*press*/, Vec2 /*release*/) {}
};

class InterfaceLayers {
 public:
  // Where the immediate-mode pass draws: above the game's screens and dialogs, below the
  // advertising layers (the ad break at 800, banners at 900, full-screen ads from 1000).
  static constexpr int kImmediateModeDepth = 700;

  InterfaceLayers(Ui& ui, Input& input) : ui_(ui), input_(input) {}

  // Layers register while they are up; the built-in ones always are.
  void Add(InterfaceLayer& layer);
  void Remove(InterfaceLayer& layer);
  const std::vector<InterfaceLayer*>& layers() const { return layers_; }
  InterfaceLayer* Find(std::string_view name) const;

  // --- Queries ------------------------------------------------------------------------------
  // The layer on top at a screen pixel that takes a press there (nullptr: the world's).
  InterfaceLayer* TopAt(Vec2 px) const;
  bool IsOverInterface(Vec2 px) const { return TopAt(px) != nullptr; }
  // The same at the pointer's position now.
  bool PointerOverInterface() const;
  // The layer that owns the primary button's press in progress, or the one released this
  // frame (nullptr: none, or it went to the world).
  InterfaceLayer* pressOwner() const { return press_owner_; }
  bool OwnsPress(std::string_view layer) const;
  // The layer whose click completed this frame (the immediate-mode pass asks).
  InterfaceLayer* clickLayer() const { return click_layer_; }
  // A menu, dialog or full-screen ad is up and wants the pointer.
  bool HoldsPointer() const;

  // --- Frame loop (input phase) -------------------------------------------------------------
  // Between Input::ApplyEvents and Input::ResolveActions: a press that began this frame goes to
  // the layer on top at its position, which claims it from the actions; while a layer holds the
  // pointer a press that no layer takes is claimed from the actions as well.
  void RoutePress();
  // After the frame hooks: the completed click goes to the layer that owns it.
  void DispatchClick();

 private:
  Ui& ui_;
  Input& input_;
  std::vector<InterfaceLayer*> layers_;
  InterfaceLayer* press_owner_ = nullptr;
  InterfaceLayer* click_layer_ = nullptr;
};

}  // namespace engine
