#pragma once
// Audio sources, one-shots and the listener: the global pause, the master volume (the mute
// toggle's) and a volume per bus (music, effects, interface, voice). Every sound plays on a bus:
// a source's own, or the one a one-shot names. Clips are named (platform/clips.h lists them);
// the window build synthesises them at start-up, headless runs play into nothing but still keep
// count, so tests can ask what was played.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "platform/audio_bus.h"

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
  platform::AudioBus bus = platform::AudioBus::Effects;
  bool playOnEnable = false;  // starts when the object becomes active (music, ambience)
  int priority = 128;
  // 0: heard the same everywhere; 1: heard from where the source stands, fainter with distance
  // and to the side it is on (the main camera listens).
  float spatialBlend = 0.f;
  float minDistance = 2.f;   // full volume within
  float maxDistance = 60.f;  // silent beyond

  void Play();
  void Stop();
  // On the source's bus unless `on_bus` names another.
  void PlayOneShot(const std::string& clip, float volume_scale = 1.f,
                   std::optional<platform::AudioBus> on_bus = std::nullopt);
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

  // The listener: a global pause of every sound, and the master volume 0 .. 1 over all buses.
  // The pause is the game's switch; the output is also paused while the engine holds game time
  // (SetHeld), and the game's switch cannot end that.
  bool paused() const { return paused_; }
  void SetPaused(bool p);
  void SetHeld(bool held);
  float volume() const { return volume_; }
  void SetVolume(float v);
  // Each bus's volume 0 .. 1 (1 to begin with), under the master volume.
  float busVolume(platform::AudioBus bus) const { return buses_[bus]; }
  void SetBusVolume(platform::AudioBus bus, float v);

  struct Played {
    std::string clip;
    float volume;
    std::string source;  // name of the object that played it
    platform::AudioBus bus = platform::AudioBus::Effects;
    std::optional<Vec3> position;  // where a source in the world played it (captions say where)
  };
  // The last kHistoryLimit clips started, oldest first: enough to see what a frame or a short
  // exchange played, without a long run growing it for ever.
  static constexpr std::size_t kHistoryLimit = 256;
  const std::deque<Played>& history() const { return history_; }
  // How often a clip was started since this engine began (all of them, not only the history's).
  int PlayCount(std::string_view clip) const;
  // Every clip started since this engine began; the history's newest plays are the last
  // (plays() - earlier count) of it, for readers that look once a frame.
  long long plays() const { return plays_; }

  void SetOutput(std::shared_ptr<platform::AudioOutput> out);
  platform::AudioOutput& output() { return *output_; }
  // `gain` scales what the output plays (a placed sound's distance), not what the history
  // keeps.
  int Start(const std::string& clip, platform::AudioBus bus, float volume, bool loop,
            const std::string& source, float gain = 1.f,
            std::optional<Vec3> position = std::nullopt);

  // Where a sound at `position` is heard from the main camera: how much of its volume reaches
  // the ear (1 within `min_distance`, falling off to 0 at `max_distance`) and its pan (-1 left
  // .. 1 right), each blended from the plain sound by `blend` (0 .. 1). Without a camera every
  // sound is plain.
  struct Placement {
    float gain = 1;
    float pan = 0;
  };
  Placement Place(const Vec3& position, float blend, float min_distance = 2.f,
                  float max_distance = 60.f) const;
  // A one-shot heard from a point of the world (a shot's impact, a creature's cry). The history
  // keeps the volume asked for; the output plays it placed.
  int PlayAt(const std::string& clip, const Vec3& position, float volume = 1.f,
             platform::AudioBus bus = platform::AudioBus::Effects, float min_distance = 2.f,
             float max_distance = 60.f, const std::string& source = "");

 private:
  std::shared_ptr<platform::AudioOutput> output_;
  std::deque<Played> history_;
  std::map<std::string, int, std::less<>> play_counts_;
  platform::BusVolumes buses_;
  long long plays_ = 0;
  bool paused_ = false;
  bool held_ = false;
  float volume_ = 1.f;
};

}  // namespace engine
