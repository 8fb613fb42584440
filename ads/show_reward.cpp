#include "ads/show_reward.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/settings_keys.h"

void ShowReward::OnStart() {
  if (!Result) {
    engine::log::Error("ShowReward on " + gameObject().name() + " has no Result text");
    return;
  }
  Result->text = "Loaded";
}

void ShowReward::OnUpdate() {
  // Without a line to show it on, the status waits for a ShowReward that can show it.
  if (!Result) return;
  platform::SettingsStore& settings = engine().settings();
  const int status = platform::settings::kReward.Get(settings);
  if (status == 1) {
    Result->text = "Congratulation you got your reward";
  } else if (status == 2) {
    Result->text = "Sorry! Video failed to load";
  } else {
    return;
  }
  platform::settings::kReward.Set(settings, 0);
  Invoke([this] { ClearText(); }, 10.f);
}

void ShowReward::ClearText() {
  // The message stays until the next status replaces it.
}
