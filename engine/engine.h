#pragma once
// The engine runtime: scenes, the frame loop, time, timed calls and routines, input and the
// services the game code reaches through it. One engine runs per process (tests make one per
// test); Engine::Current() names it.
//
// One frame, in this order:
//   input -> first-active of new components -> per-frame steps (creation order)
//   -> due timed calls and resumed routines -> navigation (agents move) -> animation (bones
//   posed, clip events) -> late steps
//   -> physics step and trigger notices -> interface passes -> render -> deferred destroys
//   -> pending scene switch
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/live_list.h"
#include "engine/noise.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace platform {
class AssetSource;
class SettingsStore;
class DataFolder;
class UrlOpener;
class AudioOutput;
}  // namespace platform

namespace engine {

class Input;
class Gui;
class Ui;
class InterfaceLayers;
class Audio;
class PhysicsWorld;
class Navigation;
class RenderBackend;
class TimerQueue;
class RoutineScheduler;
class Notices;

enum class PlatformKind { Linux, Android };
enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct Screen {
  int width = 1920;
  int height = 1080;
  Orientation orientation = Orientation::LandscapeLeft;
  float dpi = 160;
  // A factor on every font size: the player's text size (1 normal).
  float textScale = 1.f;
};

// A background scene load. Progress runs 0 .. 0.9 while the load is under way; the engine then
// switches to the scene at the end of that frame and the load is done.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  friend class Engine;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
  double started_at_ = 0;
};

struct EngineConfig {
  uint64_t seed = 1;
  float backgroundLoadSeconds = 0.5f;  // real time a background load takes to reach 0.9
  PlatformKind platform = PlatformKind::Linux;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();
  static Engine& Get();  // Current(), which must exist

  // --- Scenes -------------------------------------------------------------------------
  // Registers a scene under its name; its index is the order of registration.
  void RegisterScene(std::string name, SceneBuilder builder);
  int SceneIndex(std::string_view name) const;  // -1 when unknown
  int SceneCount() const { return static_cast<int>(scene_table_.size()); }
  const std::string& SceneName(int index) const;
  // Plain load: switches at the end of the frame. An unknown scene logs an error.
  void LoadScene(std::string_view name);
  void LoadScene(int index);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // Switches at once (start-up and tests, outside a frame).
  void StartScene(std::string_view name);
  Scene& activeScene() { return *active_; }
  Scene& keepAliveScene() { return *keep_alive_; }
  bool HasActiveScene() const { return active_ != nullptr; }
  // Moves a root object (and its children) to the keep-alive scene, so it survives loads.
  void KeepAcrossLoads(GameObject& object);

  // --- Objects ------------------------------------------------------------------------
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Destroy is deferred to the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Active objects of the loaded scenes, in creation order.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  GameObject* FindIncludingInactive(std::string_view name) const;
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    ForEachLiveObject([&](GameObject& o) {
      if (!found && o.activeInHierarchy()) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    ForEachLiveObject([&](GameObject& o) {
      if (o.activeInHierarchy())
        for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // The live components of type T that list themselves (from their OnEnable and OnDisable), in
  // the order FindObjectsOfType<T> would give them; objects waiting to be destroyed stay listed
  // until the end of the frame.
  template <class T>
  LiveList<T>& live() {
    const size_t id = detail::LiveListId<T>();
    if (id >= live_lists_.size()) live_lists_.resize(id + 1);
    if (!live_lists_[id]) live_lists_[id] = std::make_unique<LiveList<T>>();
    return static_cast<LiveList<T>&>(*live_lists_[id]);
  }
  // Visits objects of the keep-alive scene, then of the active scene, in creation order.
  // The visitor returns false to stop.
  void ForEachLiveObject(const std::function<bool(GameObject&)>& visit) const;

  // --- Frame loop ---------------------------------------------------------------------
  void Step(float unscaled_delta_seconds);
  const Time& time() const { return time_; }
  // The time scale is the game's own: what it sets, it reads back, held or not.
  void SetTimeScale(float scale);
  float timeScale() const { return time_.timeScale; }
  // A hold stands game time and the game's sound still, whatever the time scale says: while
  // anyone holds, deltaTime is 0 (timed calls and game-time routines wait) and the audio output
  // is paused, and neither the time scale nor the listener's pause that game code sets can end
  // it. Real time, real-time waits and background loads go on. Holds are named: holding twice
  // under one name is one hold, and releasing a name that does not hold does nothing. Full-screen
  // advertisements hold while they cover the game.
  void HoldGameTime(std::string_view holder);
  void ReleaseGameTime(std::string_view holder);
  bool gameTimeHeld() const { return !time_holders_.empty(); }
  // What game time advances by this frame, per real second: 0 while held, else the time scale.
  float effectiveTimeScale() const { return gameTimeHeld() ? 0.f : time_.timeScale; }
  // Called in the input phase of every frame, before the components (the ads SDK delivers its
  // events from here).
  void AddFrameHook(std::string name, std::function<void()> hook);
  void RemoveFrameHook(const std::string& name);

  // --- Services -----------------------------------------------------------------------
  Input& input() { return *input_; }
  Gui& gui() { return *gui_; }
  Ui& ui() { return *ui_; }
  // The stack of interface layers: who owns the pointer (engine/interface_layers.h).
  InterfaceLayers& interfaceLayers() { return *interface_layers_; }
  Audio& audio() { return *audio_; }
  PhysicsWorld& physics() { return *physics_; }
  // The active scene's navigation mesh and agents; a scene switch drops the mesh.
  Navigation& navigation() { return *navigation_; }
  AnimationSystem& animation() { return animation_; }
  // Shots and other sounds creatures can hear; a scene switch forgets them.
  NoiseBoard& noises() { return noises_; }
  Random& random() { return random_; }
  Screen& screen() { return screen_; }
  Environment& environment() { return environment_; }
  // The picture's own effects this frame (hurt, grey, shake) and the particle bursts asked for;
  // both belong to a scene and start empty with each.
  ScreenEffects& screenEffects() { return screen_effects_; }
  Particles& particles() { return particles_; }
  // Lines the player must read (what could not be saved); see engine/notices.h.
  Notices& notices() { return *notices_; }
  PlatformKind platform() const { return config_.platform; }
  void SetPlatform(PlatformKind kind) { config_.platform = kind; }
  const EngineConfig& config() const { return config_; }

  // Content, fonts and clips. Without one set, the folders found beside the executable (or in
  // $EMBERWILD_CONTENT), as platform/sdl_asset_source.h describes.
  platform::AssetSource& assets();
  void SetAssets(std::shared_ptr<platform::AssetSource> assets);
  platform::SettingsStore& settings();
  void SetSettings(std::shared_ptr<platform::SettingsStore> store);
  platform::DataFolder& dataFolder();
  void SetDataFolder(std::shared_ptr<platform::DataFolder> folder);
  bool HasDataFolder() const { return data_folder_ != nullptr; }
  platform::UrlOpener& urlOpener();
  void SetUrlOpener(std::shared_ptr<platform::UrlOpener> opener);
  void SetAudioOutput(std::shared_ptr<platform::AudioOutput> output);
  void SetRenderBackend(RenderBackend* backend) { render_ = backend; }

  void Quit() { quit_requested_ = true; }
  bool quitRequested() const { return quit_requested_; }

  TimerQueue& timers() { return *timers_; }
  RoutineScheduler& routines() { return *routines_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Scene;

  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };

  void RegisterComponent(Component& c, FrameHooks hooks);
  void SwitchToScene(int index);
  void DestroyNow(GameObject& object);
  void DestroyAllIn(Scene& scene);
  void DestroyComponentNow(Component& c);
  void RunPendingDestroys();
  void AdvanceBackgroundLoads();
  void Compact();
  void RunFirstActive();
  // Runs created and enabled for the objects of `scene` from index `first` on (after a build).
  void WakeObjects(Scene& scene, size_t first);

  EngineConfig config_;
  Time time_;
  Random random_;
  Screen screen_;
  Environment environment_;
  ScreenEffects screen_effects_;
  Particles particles_;
  std::vector<SceneEntry> scene_table_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> keep_alive_;
  int pending_switch_ = -1;
  std::shared_ptr<AsyncOperation> background_load_;
  std::vector<Component*> components_;  // every live component, in creation order
  // The components that override each per-frame hook, in creation order.
  std::vector<Component*> update_list_, late_list_, interface_list_;
  std::vector<Component*> unstarted_;
  std::vector<GameObject*> destroy_queue_;
  std::vector<Component*> destroy_component_queue_;
  std::vector<std::pair<std::string, std::function<void()>>> frame_hooks_;
  std::vector<std::unique_ptr<LiveListBase>> live_lists_;
  std::set<std::string, std::less<>> time_holders_;
  unsigned long long next_order_ = 1;
  bool quit_requested_ = false;
  bool in_scene_build_ = false;
  bool needs_compact_ = false;

  std::unique_ptr<Input> input_;
  std::unique_ptr<Ui> ui_;
  std::unique_ptr<InterfaceLayers> interface_layers_;
  std::unique_ptr<Gui> gui_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Navigation> navigation_;
  AnimationSystem animation_;
  NoiseBoard noises_{time_};
  std::unique_ptr<TimerQueue> timers_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<Notices> notices_;
  RenderBackend* render_ = nullptr;
  std::shared_ptr<platform::AssetSource> assets_;
  std::shared_ptr<platform::SettingsStore> settings_;
  std::shared_ptr<platform::DataFolder> data_folder_;
  std::shared_ptr<platform::UrlOpener> url_opener_;
};

}  // namespace engine
