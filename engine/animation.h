#pragma once
// Animation data: clips of keyframes on named bones, and controllers (parameters, layers of
// states, transitions between them). Bodies are rigid parts hung on bones, and bones are plain
// child objects, so a clip moves and turns child transforms; nothing is skinned.
//
// The Animator component (engine/animator.h) plays a controller on an object's bones. Animators
// advance in the animation phase of a frame, right after the navigation phase and before the
// late steps: parameters set in OnUpdate show in the same frame's pose, and late steps see it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Animator;

struct PositionKey {
  float time = 0;
  Vec3 value{0, 0, 0};
};
struct RotationKey {
  float time = 0;
  Quat value{1, 0, 0, 0};
};

// The keys of one bone in one clip: its local position and rotation over time, both relative to
// the bone's rest pose (an offset added to its rest position, a turn after its rest rotation),
// so bodies of other proportions share clips. A bone without keys of a kind keeps what lower
// layers (or its rest pose) give it.
struct BoneCurve {
  std::string bone;
  std::vector<PositionKey> position;  // by time
  std::vector<RotationKey> rotation;  // by time
};

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string name;
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = true;
  std::vector<BoneCurve> curves;
  std::vector<AnimationEvent> events;
};

enum class AnimatorParameterType { Bool, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less };
  Mode mode = Mode::If;  // If on a trigger: the trigger is set (and the transition consumes it)
  std::string parameter;
  float threshold = 0;  // Greater and Less
};

struct AnimatorTransition {
  std::string from;  // a state of the layer, or "" for any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  float duration = 0.15f;                     // seconds of cross-fade
  // Also waits until the source state has played this far (normalised, 1 = one length).
  bool hasExitTime = false;
  float exitTime = 1;
  // Any-state transitions only: may restart the state the layer is in.
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
  std::string clip;  // "" plays nothing: the layer leaves every bone to the layers below
  float speed = 1;
  std::string speedParameter;  // a float parameter that multiplies the speed, when set
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 0;  // the base layer always weighs 1
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // any-state ones are tried first, then in order
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
  std::vector<AnimationClip> clips;

  const AnimationClip* FindClip(const std::string& name) const;
  const AnimatorParameter* FindParameter(const std::string& name) const;
  // Every name refers to something: states to clips, transitions to states, conditions to
  // parameters of a fitting type, a layer to its default state. The first fault, in words.
  bool Validate(std::string* error) const;
};

// Runs the animators: registered while enabled on an active object.
class AnimationSystem {
 public:
  // The animation phase: transitions, clip times, poses, then events.
  void Step(float delta_seconds);
  void Register(Animator& animator);
  void Unregister(Animator& animator);
  size_t count() const { return animators_.size(); }

 private:
  std::vector<Animator*> animators_;
};

// Receives the events of the clips the object's Animator plays. A component that also inherits
// this hears them in the animation phase, once each time the clip's time passes the event
// (every loop of a looping clip).
class AnimationEventListener {
 public:
  virtual ~AnimationEventListener() = default;
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
