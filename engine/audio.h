#pragma once
// Audio sources, one-shots and the listener's global pause and volume. Clips are named; the
// window build synthesises them at start-up, headless runs play into nothing but still keep
// count, so tests can ask what was played.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace platform {
class AudioOutput;
}

namespace engine {

class Engine;

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1.f;
  bool loop = false;
  bool playOnEnable = false;  // starts when the object becomes active (music, ambience)
  int priority = 128;
  float spatialBlend = 0.f;  // 0: 2D, 1: 3D

  void Play();
  void Stop();
  void PlayOneShot(const std::string& clip, float volume_scale = 1.f);
  bool isPlaying() const;
  int playCount() const { return play_count_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int voice_ = -1;
  int play_count_ = 0;
};

class Audio {
 public:
  explicit Audio(Engine& engine);
  ~Audio();

  // The listener: a global pause of every sound, and a global volume 0 .. 1. The pause is the
  // game's switch; the output is also paused while the engine holds game time (SetHeld), and
  // the game's switch cannot end that.
  bool paused() const { return paused_; }
  void SetPaused(bool p);
  void SetHeld(bool held);
  float volume() const { return volume_; }
  void SetVolume(float v);

  struct Played {
    std::string clip;
    float volume;
    std::string source;  // name of the object that played it
  };
  // Every clip started in this process, oldest first.
  const std::vector<Played>& history() const { return history_; }
  int PlayCount(std::string_view clip) const;

  void SetOutput(std::shared_ptr<platform::AudioOutput> out);
  platform::AudioOutput& output() { return *output_; }
  int Start(const std::string& clip, float volume, bool loop, const std::string& source);

 private:
  Engine& engine_;
  std::shared_ptr<platform::AudioOutput> output_;
  std::vector<Played> history_;
  bool paused_ = false;
  bool held_ = false;
  float volume_ = 1.f;
};

}  // namespace engine
