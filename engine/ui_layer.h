#pragma once
// Makes the widgets under its object an interface layer of their own (engine/interface_layers.h):
// a dialog, a tutorial message, a consent screen or a full-screen advertisement. It is in the
// stack while it is enabled on an active object, so showing and hiding the object puts the
// layer up and takes it down.
//
//   dialog.AddComponentWith<engine::UiLayer>([](engine::UiLayer& l) { l.name = "LevelComplete"; });
//
// A press on its widgets belongs to it ("does the consent screen own this press"), and while it
// shows a button that can be pressed it holds the pointer, so play does not capture the mouse
// from under a dialog (a full-screen ad holds it as long as it is up).
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/interface_layers.h"

namespace engine {

class UiLayer : public Component, public InterfaceLayer {
 public:
  enum class Hold {
    Never,           // a layer that only shows (a notice, a banner)
    WhileAnswering,  // while one of its buttons can be pressed (a dialog)
    Always,          // while it is up (a full-screen ad)
  };
  std::string name;  // the layer's name; empty: its object's name
  Hold holdsPointer = Hold::WhileAnswering;

  void OnEnable() override;
  void OnDisable() override;
  bool registered() const { return registered_; }

  std::string_view layerName() const override;
  bool HoldsPointer() const override;
  void TakeClick(Vec2 press, Vec2 release) override;

 private:
  bool registered_ = false;
};

}  // namespace engine
