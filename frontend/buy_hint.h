#pragma once
// The BUY button of a character the balance does not cover: it looks disabled (a grey face)
// and, pressed, says for a few seconds how many coins are missing. Pressing still reaches the
// selection's purchase, which refuses it and changes nothing; the hint is only what the player
// sees. The button's wiring calls Pressed() before the purchase.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui.h"

class PlayerSelection;

namespace frontend {

class BuyHint : public engine::Component {
 public:
  engine::Ref<PlayerSelection> selection;
  engine::Ref<engine::UiButton> buy;
  engine::Ref<engine::UiText> message;
  engine::Color affordableColor{0.74f, 0.46f, 0.06f, 1};
  engine::Color unaffordableColor{0.36f, 0.36f, 0.38f, 0.95f};
  float showSeconds = 3.f;  // real time

  void OnStart() override;
  void OnUpdate() override;
  void Pressed();
  // Coins still missing for the character on show (0 when the balance covers it).
  int Missing() const;

 private:
  double shown_at_ = -1;
  int shown_for_ = -1;  // the character the message is about
};

}  // namespace frontend
