#include "frontend/buy_hint.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "frontend/coins_balance.h"
#include "frontend/player_selection.h"

namespace frontend {

int BuyHint::Missing() const {
  const PlayerSelection* s = selection.get();
  if (!s || s->current < 0 || s->current >= static_cast<int>(s->Players.size())) return 0;
  return std::max(0, s->Players[s->current].price - CoinBalance());
}

void BuyHint::OnStart() {
  if (message) message->text.clear();
}

void BuyHint::OnUpdate() {
  if (engine::UiButton* b = buy.get())
    b->color = Missing() > 0 ? unaffordableColor : affordableColor;
  if (!message) return;
  const PlayerSelection* s = selection.get();
  const bool same_page = s && s->current == shown_for_;
  if (shown_at_ >= 0 && (engine().time().unscaledTime - shown_at_ >= showSeconds || !same_page)) {
    message->text.clear();
    shown_at_ = -1;
  }
}

void BuyHint::Pressed() {
  const int missing = Missing();
  if (missing <= 0 || !message) return;
  message->text = "Not enough coins: " + std::to_string(missing) + " more needed";
  shown_at_ = engine().time().unscaledTime;
  shown_for_ = selection ? selection->current : -1;
}

}  // namespace frontend
