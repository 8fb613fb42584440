#pragma once
// The bot behind --autoplay. Before every frame it looks at the active scene and lets that
// scene's driver decide what to press; drivers touch only the input state and tap buttons by
// their object names, as a player would.
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace game {

class MissionBot;
class FrontEndBot;

class Autoplay {
 public:
  // `from_splash`: the usual run from the splash to a won level and back to the menu;
  // otherwise the current mission only.
  explicit Autoplay(bool from_splash);
  ~Autoplay();

  void BeforeFrame(engine::Engine& engine);
  bool done() const { return done_; }
  int exitCode() const { return exit_code_; }
  const std::string& outcome() const { return outcome_; }

 private:
  void Finish(int code, std::string outcome);
  bool from_splash_;
  std::string last_scene_;
  std::unique_ptr<MissionBot> mission_;
  std::unique_ptr<FrontEndBot> front_end_;
  bool done_ = false;
  int exit_code_ = 0;
  std::string outcome_;
};

}  // namespace game
