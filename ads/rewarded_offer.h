#pragma once
// How the rewarded-video offer looks to the player, beside what the payout components do:
//
//   RewardedOffer   on the offer's button: it can be pressed only while a video is ready, and
//                   looks so (greyed otherwise), rather than failing on a press.
//   RewardLineView  on the status line's parent: the line is seen only while it holds a message
//                   for the player, and for ten seconds after it appeared. The status text
//                   itself ("Loaded" at start, then the last outcome) is left as it is: it is
//                   the SDK's state, not a label for the player.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

class RewardedOffer : public engine::Component {
 public:
  engine::Ref<engine::UiButton> button;

  void OnStart() override { Follow(); }
  void OnUpdate() override { Follow(); }

 private:
  void Follow();
};

class RewardLineView : public engine::Component {
 public:
  static constexpr float kShownSeconds = 10.f;
  engine::Ref<engine::UiText> line;

  void OnStart() override;
  void OnUpdate() override;
  bool lineShown() const;

 private:
  std::string last_;
  double changed_at_ = -1e9;  // real time
};
