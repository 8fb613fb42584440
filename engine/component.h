#pragma once
// Behaviour attached to a scene object. The engine calls the lifecycle hooks on the main thread:
//   OnCreate      once, when the component first sits on an object active in the hierarchy
//   OnEnable      after OnCreate and on every re-enable (component or object)
//   OnDisable     when the component or its object stops being enabled and active
//   OnStart       once, before the component's first frame step, while enabled and active
//   OnUpdate      every frame step; OnLateUpdate after all frame steps
//   OnInterface   the immediate-mode interface pass
//   OnTriggerEnter when a collider enters a trigger volume of this object (or this object's
//                 collider enters one)
//   OnDestroy     once, when the component or its object is destroyed (end of frame)
// Per-frame hooks run only for enabled components on active objects.
#include <functional>
#include <memory>
#include <string>

#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Collider;
class Scene;

using TimerId = unsigned long long;

// The per-frame hooks a component type overrides.
struct FrameHooks {
  bool update = true, late = true, gui = true;
};

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnInterface() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnDestroy() {}

  // The enabled flag. Changing it runs OnEnable/OnDisable when the object is active.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  Scene& scene() const;

  // Timed calls on game time. They stop when cancelled or when the component is destroyed.
  TimerId Invoke(std::function<void()> fn, float delay_seconds);
  TimerId InvokeRepeating(std::function<void()> fn, float delay_seconds, float rate_seconds);
  void CancelInvoke(TimerId id);
  void CancelInvoke();  // all of this component's timed calls
  bool IsInvoking() const;

  // Routines run at once up to their first wait, then resume in the frame loop. They stop when
  // the object is deactivated or the component destroyed; disabling the component alone does
  // not stop them.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  bool IsDestroyed() const { return destroyed_; }
  // Destroyed or waiting to be, itself or its object: what a Ref reads as gone.
  bool IsDestroyedOrPending() const;
  unsigned long long order() const { return order_; }  // creation order

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;       // OnCreate has run
  bool started_ = false;       // OnStart has run
  bool live_enabled_ = false;  // OnEnable has run without a matching OnDisable
  bool destroyed_ = false;
  bool destroy_pending_ = false;
  unsigned long long order_ = 0;  // creation order, for the frame steps
  // Started, enabled and active, not destroyed: the one flag the frame loop tests.
  bool runnable_ = false;
  void SyncRunnable() { runnable_ = started_ && live_enabled_ && !destroyed_; }
};

}  // namespace engine
