#include "ads/rewarded_offer.h"

#include "ads/ad_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace {
// The texts that mean something to the player (ShowReward's messages).
bool IsMessage(const std::string& text) {
  return text == "Congratulation you got your reward" || text == "Sorry! Video failed to load";
}
}  // namespace

void RewardedOffer::Follow() {
  if (!button) return;
  const AdManager* ads = AdManager::Get();
  button->interactable = ads && ads->RewardedVideoReady();
}

void RewardLineView::OnStart() {
  if (line) last_ = line->text;
  OnUpdate();
}

void RewardLineView::OnUpdate() {
  if (!line) return;
  const double now = engine().time().unscaledTime;
  if (line->text != last_) {
    last_ = line->text;
    changed_at_ = now;
  }
  auto* group = gameObject().GetComponent<engine::CanvasGroup>();
  if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
  group->alpha = lineShown() ? 1.f : 0.f;
}

bool RewardLineView::lineShown() const {
  return line && IsMessage(line->text) &&
         engine().time().unscaledTime - changed_at_ < kShownSeconds;
}
