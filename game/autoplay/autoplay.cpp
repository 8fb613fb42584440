#include "game/autoplay/autoplay.h"

#include <cstdio>

#include "engine/engine.h"
#include "game/autoplay/front_end_bot.h"
#include "game/autoplay/mission_bot.h"

namespace game {

Autoplay::Autoplay(bool from_splash) : from_splash_(from_splash) {
  if (from_splash_) front_end_ = std::make_unique<FrontEndBot>();
}

Autoplay::~Autoplay() = default;

void Autoplay::Finish(int code, std::string outcome) {
  done_ = true;
  exit_code_ = code;
  outcome_ = std::move(outcome);
  std::printf("autoplay: %s\n", outcome_.c_str());
  std::fflush(stdout);
}

void Autoplay::BeforeFrame(engine::Engine& engine) {
  if (done_ || !engine.HasActiveScene()) return;
  const std::string& scene = engine.activeScene().name();
  if (scene != last_scene_) {
    std::printf("autoplay: scene %s\n", scene.c_str());
    std::fflush(stdout);
    last_scene_ = scene;
    // Each visit of the gameplay scene is a new level: a fresh mission bot.
    mission_.reset();
  }
  if (scene == "GamePlay") {
    if (!mission_) mission_ = std::make_unique<MissionBot>();
    mission_->BeforeFrame(engine);
    if (auto won = mission_->outcome()) {
      if (!from_splash_) {
        Finish(*won ? 0 : 1, *won ? "level won" : "level lost");
        return;
      }
      if (!*won) {
        Finish(1, "level lost");
        return;
      }
      front_end_->MissionFinished();
      front_end_->BeforeFrame(engine);
    }
    return;
  }
  if (!front_end_) return;
  front_end_->BeforeFrame(engine);
  if (front_end_->backInMenu()) Finish(0, "level won, saved, back in the main menu");
}

}  // namespace game
