#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/audio.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/interface_layers.h"
#include "engine/log.h"
#include "engine/navigation.h"
#include "engine/notices.h"
#include "engine/physics.h"
#include "engine/routine_scheduler.h"
#include "engine/timers.h"
#include "engine/ui.h"
#include "platform/data_folder.h"
#include "platform/memory_settings_store.h"
#include "platform/sdl_asset_source.h"
#include "platform/settings_store.h"
#include "platform/url_opener.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
const std::string kKeepAliveName = "KeepAcrossLoads";
}  // namespace

Engine::Engine(EngineConfig config) : config_(config), random_(config.seed) {
  g_current = this;
  input_ = std::make_unique<Input>();
  ui_ = std::make_unique<Ui>(*this);
  interface_layers_ = std::make_unique<InterfaceLayers>(*ui_, *input_);
  gui_ = std::make_unique<Gui>(*input_, *interface_layers_);
  interface_layers_->Add(*ui_);
  interface_layers_->Add(*gui_);
  audio_ = std::make_unique<Audio>(*this);
  timers_ = std::make_unique<TimerQueue>();
  routines_ = std::make_unique<RoutineScheduler>();
  physics_ = std::make_unique<PhysicsWorld>(*this);
  navigation_ = std::make_unique<Navigation>(*this);
  notices_ = std::make_unique<Notices>(*this);
  keep_alive_ = std::make_unique<Scene>(*this, kKeepAliveName, -1);
}

Engine::~Engine() {
  // Tear the scenes down while every service still exists: OnDestroy may use them.
  if (active_) {
    DestroyAllIn(*active_);
    active_.reset();
  }
  DestroyAllIn(*keep_alive_);
  keep_alive_.reset();
  routines_.reset();
  navigation_.reset();
  physics_.reset();
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() {
  return g_current;
}

Engine& Engine::Get() {
  if (!g_current) {
    log::Error("No engine is running");
    std::abort();
  }
  return *g_current;
}

// --- Scenes -------------------------------------------------------------------------------

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  for (auto& e : scene_table_)
    if (e.name == name) {
      e.builder = std::move(builder);
      return;
    }
  scene_table_.push_back({std::move(name), std::move(builder)});
}

int Engine::SceneIndex(std::string_view name) const {
  for (size_t i = 0; i < scene_table_.size(); ++i)
    if (scene_table_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& Engine::SceneName(int index) const {
  static const std::string empty;
  if (index < 0 || index >= SceneCount()) return empty;
  return scene_table_[index].name;
}

void Engine::LoadScene(std::string_view name) {
  const int index = SceneIndex(name);
  if (index < 0) {
    log::Error("Scene '" + std::string(name) + "' is not registered");
    return;
  }
  pending_switch_ = index;
  background_load_.reset();
}

void Engine::LoadScene(int index) {
  if (index < 0 || index >= SceneCount()) {
    log::Error("Scene index " + std::to_string(index) + " is not registered");
    return;
  }
  pending_switch_ = index;
  background_load_.reset();
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = std::string(name);
  op->started_at_ = time_.unscaledTime;
  if (SceneIndex(name) < 0) {
    log::Error("Scene '" + std::string(name) + "' is not registered");
    return op;  // never completes, as a load of a missing scene cannot
  }
  background_load_ = op;
  return op;
}

void Engine::StartScene(std::string_view name) {
  const int index = SceneIndex(name);
  if (index < 0) {
    log::Error("Scene '" + std::string(name) + "' is not registered");
    return;
  }
  SwitchToScene(index);
}

void Engine::SwitchToScene(int index) {
  pending_switch_ = -1;
  // Destroys asked for before the switch finish first, so the queues never outlive their objects.
  RunPendingDestroys();
  if (active_) {
    DestroyAllIn(*active_);
    Compact();  // while the scene still owns what the lists point to
    active_.reset();
  }
  active_ = std::make_unique<Scene>(*this, scene_table_[index].name, index);
  active_->loaded_at_frame_ = time_.frameCount;
  // Sky, sun and fog belong to a scene: each starts from the defaults and sets its own.
  environment_ = Environment{};
  screen_effects_ = ScreenEffects{};
  particles_.Clear();
  // So does the navigation mesh; agents that live on across loads join the next one.
  navigation_->Clear();
  noises_.Clear();
  in_scene_build_ = true;
  if (scene_table_[index].builder) scene_table_[index].builder(*active_);
  in_scene_build_ = false;
  log::Info("Loaded scene " + active_->name());
  WakeObjects(*active_, 0);
}

void Engine::WakeObjects(Scene& scene, size_t first) {
  // A snapshot: OnCreate may create objects, which wake on their own.
  std::vector<std::shared_ptr<GameObject>> objects(scene.objects_.begin() + first,
                                                   scene.objects_.end());
  for (auto& o : objects) {
    if (o->destroyed_ || !o->active_in_hierarchy_) continue;
    auto comps = o->components_;
    for (auto& c : comps) {
      if (c->destroyed_ || !o->active_in_hierarchy_) continue;
      if (!c->created_) {
        c->created_ = true;
        c->OnCreate();
      }
      if (c->enabled_ && !c->live_enabled_ && o->active_in_hierarchy_ && !c->destroyed_) {
        c->live_enabled_ = true;
        c->SyncRunnable();
        c->OnEnable();
      }
    }
  }
}

void Engine::KeepAcrossLoads(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (&root->scene() == keep_alive_.get()) return;
  Scene& from = root->scene();
  // Move the root and all its descendants, keeping creation order.
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    subtree.push_back(g);
    for (GameObject* c : g->children_) stack.push_back(c);
  }
  auto& src = from.objects_;
  for (auto it = src.begin(); it != src.end();) {
    if (std::find(subtree.begin(), subtree.end(), it->get()) != subtree.end()) {
      (*it)->scene_ = keep_alive_.get();
      keep_alive_->objects_.push_back(*it);
      it = src.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(keep_alive_->objects_.begin(), keep_alive_->objects_.end(),
            [](const auto& a, const auto& b) { return a->order_ < b->order_; });
}

// --- Objects ------------------------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  Scene& target = parent ? parent->scene() : *active_;
  return target.CreateObject(std::move(name), parent);
}

void Engine::Destroy(GameObject& object) {
  if (object.destroyed_ || object.destroy_pending_) return;
  // Descendants read as doomed through their parents, so one taken away before the end of the
  // frame lives on and one put under it goes with it.
  object.destroy_pending_ = true;
  destroy_queue_.push_back(&object);
}

void Engine::Destroy(Component& component) {
  if (component.destroyed_ || component.destroy_pending_) return;
  component.destroy_pending_ = true;
  destroy_component_queue_.push_back(&component);
}

void Engine::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  routines_->StopAll(c);
  timers_->CancelAll(c);
  if (c.live_enabled_) {
    c.live_enabled_ = false;
    c.SyncRunnable();
    c.OnDisable();
  }
  if (c.created_) c.OnDestroy();
  c.destroyed_ = true;
  c.SyncRunnable();
  // A routine started from OnDisable or OnDestroy would outlive the component.
  routines_->StopAll(c);
  needs_compact_ = true;
}

void Engine::DestroyAllIn(Scene& scene) {
  // Rounds until nothing is left: an OnDestroy may create objects (an effect left behind),
  // and a live object in a freed scene would leave its components dangling in the lists.
  for (bool any = true; any;) {
    any = false;
    auto objects = scene.objects_;  // keep them alive while they are torn down
    for (auto& o : objects)
      if (!o->destroyed_ && (!o->parent() || o->parent()->destroyed_)) {
        DestroyNow(*o);
        any = true;
      }
  }
}

void Engine::DestroyNow(GameObject& object) {
  if (object.destroyed_) return;
  auto keep = object.shared_from_this();
  object.destroy_pending_ = true;
  // Children first, so a parent's OnDestroy still sees itself whole but its children gone.
  // Rounds again for children and components that an OnDestroy adds to this object.
  for (bool any = true; any;) {
    any = false;
    auto kids = object.children_;
    for (GameObject* ch : kids)
      if (!ch->destroyed_) {
        DestroyNow(*ch);
        any = true;
      }
    auto comps = object.components_;
    for (auto& c : comps)
      if (!c->destroyed_) {
        DestroyComponentNow(*c);
        any = true;
      }
  }
  object.destroyed_ = true;
  if (object.parent_) {
    auto& sib = object.parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &object), sib.end());
    object.parent_ = nullptr;
    object.TransformChanged();
  }
  needs_compact_ = true;
}

void Engine::RunPendingDestroys() {
  while (!destroy_queue_.empty() || !destroy_component_queue_.empty()) {
    auto comps = std::move(destroy_component_queue_);
    destroy_component_queue_.clear();
    for (Component* c : comps) DestroyComponentNow(*c);
    auto objs = std::move(destroy_queue_);
    destroy_queue_.clear();
    for (GameObject* o : objs) DestroyNow(*o);
  }
}

void Engine::Compact() {
  if (!needs_compact_) return;
  needs_compact_ = false;
  for (auto* list : {&components_, &update_list_, &late_list_, &interface_list_})
    list->erase(
        std::remove_if(list->begin(), list->end(), [](Component* c) { return c->destroyed_; }),
        list->end());
  unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(),
                                  [](Component* c) { return c->destroyed_; }),
                   unstarted_.end());
  auto prune = [](Scene* s) {
    if (!s) return;
    for (auto& o : s->objects_) {
      auto& cs = o->components_;
      cs.erase(std::remove_if(cs.begin(), cs.end(), [](const auto& c) { return c->destroyed_; }),
               cs.end());
    }
    s->objects_.erase(std::remove_if(s->objects_.begin(), s->objects_.end(),
                                     [](const auto& o) { return o->destroyed_; }),
                      s->objects_.end());
  };
  prune(active_.get());
  prune(keep_alive_.get());
}

void Engine::RegisterComponent(Component& c, FrameHooks hooks) {
  c.order_ = next_order_++;
  components_.push_back(&c);
  if (hooks.update) update_list_.push_back(&c);
  if (hooks.late) late_list_.push_back(&c);
  if (hooks.gui) interface_list_.push_back(&c);
  unstarted_.push_back(&c);
}

void Engine::ForEachLiveObject(const std::function<bool(GameObject&)>& visit) const {
  // Both scenes are in creation order; walk them merged so the result is too.
  static const std::vector<std::shared_ptr<GameObject>> none;
  const auto& a = keep_alive_ ? keep_alive_->objects_ : none;
  const auto& b = active_ ? active_->objects_ : none;
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    GameObject* o;
    if (j >= b.size() || (i < a.size() && a[i]->order_ < b[j]->order_))
      o = a[i++].get();
    else
      o = b[j++].get();
    if (o->destroyed_ || o->IsDestroyPending()) continue;
    if (!visit(*o)) return;
  }
}

GameObject* Engine::Find(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachLiveObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachLiveObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.tag == tag) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachLiveObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.tag == tag) out.push_back(&o);
    return true;
  });
  return out;
}

GameObject* Engine::FindIncludingInactive(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachLiveObject([&](GameObject& o) {
    if (o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

// --- Frame loop ---------------------------------------------------------------------------

void Engine::SetTimeScale(float scale) {
  time_.timeScale = scale < 0 ? 0 : scale;
}

void Engine::HoldGameTime(std::string_view holder) {
  time_holders_.emplace(holder);
  audio_->SetHeld(true);
}

void Engine::ReleaseGameTime(std::string_view holder) {
  if (auto it = time_holders_.find(holder); it != time_holders_.end()) time_holders_.erase(it);
  audio_->SetHeld(gameTimeHeld());
}

void Engine::AddFrameHook(std::string name, std::function<void()> hook) {
  RemoveFrameHook(name);
  frame_hooks_.emplace_back(std::move(name), std::move(hook));
}

void Engine::RemoveFrameHook(const std::string& name) {
  frame_hooks_.erase(std::remove_if(frame_hooks_.begin(), frame_hooks_.end(),
                                    [&](const auto& h) { return h.first == name; }),
                     frame_hooks_.end());
}

void Engine::AdvanceBackgroundLoads() {
  if (!background_load_) return;
  AsyncOperation& op = *background_load_;
  const double elapsed = time_.unscaledTime - op.started_at_;
  const double span = config_.backgroundLoadSeconds > 0 ? config_.backgroundLoadSeconds : 1e-9;
  op.progress_ = static_cast<float>(std::min(0.9, 0.9 * elapsed / span));
}

void Engine::RunFirstActive() {
  // Components that wake during this phase start in it as well.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    if (c->destroyed_ || c->started_) continue;
    if (!c->live_enabled_ || c->object_->IsDestroyPending()) continue;
    c->started_ = true;
    c->SyncRunnable();
    c->OnStart();
  }
  unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(),
                                  [](Component* c) { return c->destroyed_ || c->started_; }),
                   unstarted_.end());
}

void Engine::Step(float unscaled_delta_seconds) {
  if (!active_) return;
  g_current = this;
  time_.unscaledDeltaTime = unscaled_delta_seconds;
  time_.deltaTime = unscaled_delta_seconds * effectiveTimeScale();
  time_.unscaledTime += unscaled_delta_seconds;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  // 1. Input. A new press goes to the interface layer on top before any action sees it.
  input_->ApplyEvents();
  interface_layers_->RoutePress();
  input_->ResolveActions();
  AdvanceBackgroundLoads();
  {
    auto hooks = frame_hooks_;
    for (auto& h : hooks) h.second();
  }
  interface_layers_->DispatchClick();

  // 2. First-active of new components.
  RunFirstActive();

  // 3. Per-frame steps, in creation order. Components added meanwhile wait for their start.
  for (size_t i = 0; i < update_list_.size(); ++i) {
    Component* c = update_list_[i];
    if (c->runnable_) c->OnUpdate();
  }

  // 4. Due timed calls and resumed routines.
  timers_->RunDue(time_.time);
  routines_->ResumeDue(time_);

  // 4b. Navigation: agents take up this frame's destinations and move; late steps see them
  // where they went.
  navigation_->Step(time_.deltaTime);

  // 4c. Animation: bones take this frame's parameters, then clip events are heard.
  animation_.Step(time_.deltaTime);

  // 5. Late steps.
  for (size_t i = 0; i < late_list_.size(); ++i) {
    Component* c = late_list_[i];
    if (c->runnable_) c->OnLateUpdate();
  }

  // 6. Physics and trigger notices.
  physics_->Step(time_.deltaTime);

  // 7. Interface passes.
  gui_->BeginPasses();
  for (size_t i = 0; i < interface_list_.size(); ++i) {
    Component* c = interface_list_[i];
    if (c->runnable_) c->OnInterface();
  }

  // 8. Render.
  if (render_) render_->Render(*this);
  // Bursts nobody drew (headless, or a frame without a camera) are gone with their frame.
  particles_.Clear();

  // 9. Deferred destroys.
  RunPendingDestroys();
  Compact();

  // 10. Pending scene switch: a plain load, or a background load that reached 0.9.
  if (pending_switch_ >= 0) {
    SwitchToScene(pending_switch_);
  } else if (background_load_ && background_load_->progress_ >= 0.9f) {
    auto op = background_load_;
    background_load_.reset();
    SwitchToScene(SceneIndex(op->scene_));
    op->progress_ = 1.f;
    op->done_ = true;
  }
}

// --- Services -----------------------------------------------------------------------------

platform::AssetSource& Engine::assets() {
  if (!assets_)
    assets_ = std::make_shared<platform::SdlAssetSource>(platform::SdlAssetSource::ForProcess());
  return *assets_;
}

void Engine::SetAssets(std::shared_ptr<platform::AssetSource> assets) {
  assets_ = std::move(assets);
}

platform::SettingsStore& Engine::settings() {
  // Nothing configured (tests, tools): settings that last as long as this engine.
  if (!settings_) settings_ = std::make_shared<platform::MemorySettingsStore>();
  return *settings_;
}

void Engine::SetSettings(std::shared_ptr<platform::SettingsStore> store) {
  settings_ = std::move(store);
}

platform::DataFolder& Engine::dataFolder() {
  if (!data_folder_) {
    log::Error("No data folder is configured");
    std::abort();
  }
  return *data_folder_;
}

void Engine::SetDataFolder(std::shared_ptr<platform::DataFolder> folder) {
  data_folder_ = std::move(folder);
}

platform::UrlOpener& Engine::urlOpener() {
  if (!url_opener_) {
    log::Error("No URL opener is configured");
    std::abort();
  }
  return *url_opener_;
}

void Engine::SetUrlOpener(std::shared_ptr<platform::UrlOpener> opener) {
  url_opener_ = std::move(opener);
}

void Engine::SetAudioOutput(std::shared_ptr<platform::AudioOutput> output) {
  audio_->SetOutput(std::move(output));
}

}  // namespace engine
