// Playing a controller: each layer's state machine, cross-fades, clip sampling on bound bones,
// layer blending and events.
#include <algorithm>
#include <cmath>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

namespace {

const std::string kNone;
// A frame longer than this many loops of a clip still fires an event only this often.
constexpr int kMaxEventRepeats = 4;

template <class Key, class T, class Mix>
T Sample(const std::vector<Key>& keys, float t, Mix mix) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto hi = std::upper_bound(keys.begin(), keys.end(), t,
                             [](float v, const Key& k) { return v < k.time; });
  auto lo = hi - 1;
  const float span = hi->time - lo->time;
  return mix(lo->value, hi->value, span > 0 ? (t - lo->time) / span : 0.f);
}

Vec3 MixPos(const Vec3& a, const Vec3& b, float t) {
  return glm::mix(a, b, t);
}
Quat MixRot(const Quat& a, const Quat& b, float t) {
  return glm::slerp(a, b, t);
}

}  // namespace

struct Animator::Runtime {
  struct Curve {
    int bone;
    const BoneCurve* keys;
  };
  struct Clip {
    const AnimationClip* clip = nullptr;
    std::vector<Curve> curves;
  };
  struct State {
    const AnimatorState* state;
    int clip = -1;
  };
  struct Transition {
    const AnimatorTransition* t;
    int from;  // -1: any state
    int to;
    // The type of each condition's parameter, looked up once (Validate saw that it exists).
    std::vector<AnimatorParameterType> types;
  };
  struct Layer {
    std::vector<State> states;
    std::vector<Transition> transitions;
    // Per state: a transition that may leave it waits on its time (an exit time).
    std::vector<bool> timed_exit;
    // The state and parameter version the transitions were last looked at with, to no avail.
    int looked_state = -1;
    uint64_t looked_version = 0;
    int current = -1, next = -1;
    float time = 0, next_time = 0;  // seconds of clip time
    float blend_elapsed = 0, blend_duration = 0;
  };
  // A bone's pose in the making: value and how much of it is set.
  struct Partial {
    Vec3 pos{0, 0, 0};
    Quat rot{1, 0, 0, 0};
    float wp = 0, wr = 0;
  };

  std::vector<std::string> bone_names;
  std::vector<Ref<GameObject>> bones;
  std::vector<Vec3> rest_pos;
  std::vector<Quat> rest_rot;
  std::vector<bool> keyed_pos, keyed_rot;  // some clip moves or turns the bone
  std::vector<Clip> clips;
  std::vector<Layer> layers;
  std::vector<Vec3> pos;
  std::vector<Quat> rot;
  std::vector<Partial> partial;

  float Length(int state, const Layer& l) const {
    const int c = l.states[static_cast<size_t>(state)].clip;
    return c >= 0 ? std::max(clips[static_cast<size_t>(c)].clip->length, 1e-4f) : 1.f;
  }

  // Adds the state's clip at `time` to `partial` with weight `w`.
  void Accumulate(const Layer& l, int state, float time, float w) {
    const int c = l.states[static_cast<size_t>(state)].clip;
    if (c < 0 || w <= 0) return;
    const Clip& clip = clips[static_cast<size_t>(c)];
    const float length = std::max(clip.clip->length, 1e-4f);
    float t =
        clip.clip->loop ? std::fmod(std::max(time, 0.f), length) : std::clamp(time, 0.f, length);
    // A state played fast enough runs its time past what a float counts, and a looping clip's
    // place in infinity is NaN, which no key is before or after: it starts again instead.
    if (!std::isfinite(t)) t = 0;
    for (const Curve& curve : clip.curves) {
      Partial& p = partial[static_cast<size_t>(curve.bone)];
      if (!curve.keys->position.empty()) {
        const Vec3 v = Sample<PositionKey, Vec3>(curve.keys->position, t, MixPos);
        p.pos = p.wp > 0 ? glm::mix(p.pos, v, w / (p.wp + w)) : v;
        p.wp += w;
      }
      if (!curve.keys->rotation.empty()) {
        const Quat v = Sample<RotationKey, Quat>(curve.keys->rotation, t, MixRot);
        p.rot = p.wr > 0 ? glm::slerp(p.rot, v, w / (p.wr + w)) : v;
        p.wr += w;
      }
    }
  }
};

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  runtime_.reset();
  controller_.reset();
  if (!controller) return;
  std::string error;
  if (!controller->Validate(&error)) {
    log::Error("Animator on " + gameObject().name() + ": " + error);
    return;
  }
  controller_ = std::move(controller);
  for (const AnimatorParameter& p : controller_->parameters) {
    if (p.type == AnimatorParameterType::Bool && !bools_.count(p.name))
      bools_[p.name] = p.defaultBool;
    if (p.type == AnimatorParameterType::Float && !floats_.count(p.name))
      floats_[p.name] = p.defaultFloat;
  }
  auto rt = std::make_shared<Runtime>();
  auto bone_index = [&](const std::string& name) {
    auto it = std::find(rt->bone_names.begin(), rt->bone_names.end(), name);
    if (it != rt->bone_names.end()) return static_cast<int>(it - rt->bone_names.begin());
    rt->bone_names.push_back(name);
    rt->keyed_pos.push_back(false);
    rt->keyed_rot.push_back(false);
    return static_cast<int>(rt->bone_names.size() - 1);
  };
  for (const AnimationClip& clip : controller_->clips) {
    Runtime::Clip c;
    c.clip = &clip;
    for (const BoneCurve& curve : clip.curves) {
      const int b = bone_index(curve.bone);
      if (!curve.position.empty()) rt->keyed_pos[static_cast<size_t>(b)] = true;
      if (!curve.rotation.empty()) rt->keyed_rot[static_cast<size_t>(b)] = true;
      c.curves.push_back({b, &curve});
    }
    rt->clips.push_back(std::move(c));
  }
  for (const AnimatorLayer& layer : controller_->layers) {
    Runtime::Layer l;
    auto state_index = [&](const std::string& name) {
      for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
      return -1;
    };
    for (const AnimatorState& s : layer.states) {
      int clip = -1;
      for (size_t i = 0; i < controller_->clips.size(); ++i)
        if (!s.clip.empty() && controller_->clips[i].name == s.clip) clip = static_cast<int>(i);
      l.states.push_back({&s, clip});
    }
    // Any-state transitions are looked at first.
    for (int pass = 0; pass < 2; ++pass)
      for (const AnimatorTransition& t : layer.transitions)
        if (t.from.empty() == (pass == 0)) {
          Runtime::Transition tr{
              &t, t.from.empty() ? -1 : state_index(t.from), state_index(t.to), {}};
          for (const AnimatorCondition& c : t.conditions) {
            const AnimatorParameter* p = controller_->FindParameter(c.parameter);
            tr.types.push_back(p ? p->type : AnimatorParameterType::Bool);
          }
          l.transitions.push_back(std::move(tr));
        }
    l.timed_exit.assign(l.states.size(), false);
    for (const Runtime::Transition& tr : l.transitions)
      if (tr.t->hasExitTime)
        for (size_t i = 0; i < l.states.size(); ++i)
          if (tr.from < 0 || tr.from == static_cast<int>(i)) l.timed_exit[i] = true;
    l.current = state_index(layer.defaultState);
    rt->layers.push_back(std::move(l));
  }
  runtime_ = std::move(rt);
  // Bones are found at the first advance, once the body is surely in place under the object.
}

void Animator::Rebind() {
  if (!runtime_) return;
  Runtime& rt = *runtime_;
  const size_t n = rt.bone_names.size();
  rt.bones.assign(n, nullptr);
  rt.rest_pos.assign(n, Vec3{0, 0, 0});
  rt.rest_rot.assign(n, Quat{1, 0, 0, 0});
  for (size_t i = 0; i < n; ++i) {
    GameObject* bone = gameObject().name() == rt.bone_names[i]
                           ? &gameObject()
                           : gameObject().FindChild(rt.bone_names[i]);
    if (!bone) continue;
    rt.bones[i] = bone;
    rt.rest_pos[i] = bone->transform().localPosition();
    rt.rest_rot[i] = bone->transform().localRotation();
  }
  rt.pos.resize(n);
  rt.rot.resize(n);
  rt.partial.resize(n);
}

bool Animator::Play(const std::string& state, int layer) {
  if (!runtime_ || layer < 0 || layer >= static_cast<int>(runtime_->layers.size())) return false;
  Runtime::Layer& l = runtime_->layers[static_cast<size_t>(layer)];
  for (size_t i = 0; i < l.states.size(); ++i)
    if (l.states[i].state->name == state) {
      l.current = static_cast<int>(i);
      l.time = 0;
      l.next = -1;
      return true;
    }
  return false;
}

const std::string& Animator::CurrentState(int layer) const {
  if (!runtime_ || layer < 0 || layer >= static_cast<int>(runtime_->layers.size())) return kNone;
  const Runtime::Layer& l = runtime_->layers[static_cast<size_t>(layer)];
  return l.current >= 0 ? l.states[static_cast<size_t>(l.current)].state->name : kNone;
}

const std::string& Animator::NextState(int layer) const {
  if (!runtime_ || layer < 0 || layer >= static_cast<int>(runtime_->layers.size())) return kNone;
  const Runtime::Layer& l = runtime_->layers[static_cast<size_t>(layer)];
  return l.next >= 0 ? l.states[static_cast<size_t>(l.next)].state->name : kNone;
}

bool Animator::IsInTransition(int layer) const {
  return !NextState(layer).empty();
}

float Animator::NormalizedTime(int layer) const {
  if (!runtime_ || layer < 0 || layer >= static_cast<int>(runtime_->layers.size())) return 0;
  const Runtime::Layer& l = runtime_->layers[static_cast<size_t>(layer)];
  return l.current >= 0 ? l.time / runtime_->Length(l.current, l) : 0;
}

void Animator::Advance(float dt, std::vector<AnimationEvent>* fired) {
  if (!runtime_) return;
  Runtime& rt = *runtime_;
  if (rt.bones.size() != rt.bone_names.size()) Rebind();
  auto speed_of = [&](const Runtime::Layer& l, int state) {
    const AnimatorState& s = *l.states[static_cast<size_t>(state)].state;
    return s.speed * (s.speedParameter.empty() ? 1.f : GetFloat(s.speedParameter));
  };
  auto events_between = [&](const Runtime::Layer& l, int state, float from, float to) {
    const int c = l.states[static_cast<size_t>(state)].clip;
    if (c < 0 || !fired || !(to > from)) return;
    const AnimationClip& clip = *rt.clips[static_cast<size_t>(c)].clip;
    const float length = std::max(clip.length, 1e-4f);
    for (const AnimationEvent& e : clip.events) {
      // Each pass of the clip's time over the event fires it: k loops in, at e + k * length.
      int count = 0;
      if (!clip.loop) {
        count = from <= e.time && e.time < to ? 1 : 0;
      } else {
        const float first = std::ceil((from - e.time) / length);
        const float last = std::ceil((to - e.time) / length) - 1;
        // Times too large for a float to tell apart make this NaN: no pass is counted.
        const float passes = last - first + 1;
        count = passes > 0 ? static_cast<int>(std::min(passes, float(kMaxEventRepeats))) : 0;
      }
      for (int i = 0; i < count; ++i) fired->push_back(e);
    }
  };

  for (Runtime::Layer& l : rt.layers) {
    if (l.current < 0) continue;
    const bool unchanged = l.looked_state == l.current && l.looked_version == parameter_version_ &&
                           !l.timed_exit[static_cast<size_t>(l.current)];
    if (l.next < 0 && !unchanged) {
      l.looked_state = l.current;
      l.looked_version = parameter_version_;
      for (const Runtime::Transition& tr : l.transitions) {
        if (tr.to < 0 || (tr.from >= 0 && tr.from != l.current)) continue;
        if (tr.from < 0 && tr.to == l.current && !tr.t->canTransitionToSelf) continue;
        if (tr.t->hasExitTime && l.time / rt.Length(l.current, l) < tr.t->exitTime) continue;
        if (!ConditionsHold(*tr.t, tr.types.data())) continue;
        Consume(*tr.t);
        if (tr.t->duration <= 0) {
          l.current = tr.to;
          l.time = 0;
        } else {
          l.next = tr.to;
          l.next_time = 0;
          l.blend_elapsed = 0;
          l.blend_duration = tr.t->duration;
        }
        break;
      }
    }
    const float before = l.time;
    l.time += dt * speed_of(l, l.current);
    if (l.next >= 0) {
      const float next_before = l.next_time;
      l.next_time += dt * speed_of(l, l.next);
      l.blend_elapsed += dt;
      // The state faded to speaks for the layer; the one fading out is silent.
      events_between(l, l.next, next_before, l.next_time);
      if (l.blend_elapsed >= l.blend_duration) {
        l.current = l.next;
        l.time = l.next_time;
        l.next = -1;
      }
    } else {
      events_between(l, l.current, before, l.time);
    }
  }

  // Pose: offsets from the rest pose, each layer over the ones below by its weight.
  const size_t n = rt.bones.size();
  std::fill(rt.pos.begin(), rt.pos.end(), Vec3{0, 0, 0});
  std::fill(rt.rot.begin(), rt.rot.end(), Quat{1, 0, 0, 0});
  for (size_t li = 0; li < rt.layers.size(); ++li) {
    const Runtime::Layer& l = rt.layers[li];
    if (l.current < 0) continue;
    const float weight = std::clamp(GetLayerWeight(static_cast<int>(li)), 0.f, 1.f);
    if (li > 0 && weight <= 0) continue;
    std::fill(rt.partial.begin(), rt.partial.end(), Runtime::Partial{});
    const float t = l.next >= 0
                        ? std::clamp(l.blend_elapsed / std::max(l.blend_duration, 1e-6f), 0.f, 1.f)
                        : 0.f;
    rt.Accumulate(l, l.current, l.time, 1 - t);
    if (l.next >= 0) rt.Accumulate(l, l.next, l.next_time, t);
    const float w = li == 0 ? 1.f : weight;
    for (size_t b = 0; b < n; ++b) {
      const Runtime::Partial& p = rt.partial[b];
      // A full share replaces what lies below (the base layer always does): no blend to work.
      if (p.wp > 0) {
        const float k = std::min(1.f, w * p.wp);
        rt.pos[b] = k >= 1.f ? p.pos : glm::mix(rt.pos[b], p.pos, k);
      }
      if (p.wr > 0) {
        const float k = std::min(1.f, w * p.wr);
        rt.rot[b] = k >= 1.f ? p.rot : glm::slerp(rt.rot[b], p.rot, k);
      }
    }
  }
  for (size_t b = 0; b < n; ++b) {
    GameObject* bone = rt.bones[b].get();
    if (!bone) continue;
    if (rt.keyed_pos[b]) bone->transform().SetLocalPosition(rt.rest_pos[b] + rt.pos[b]);
    if (rt.keyed_rot[b]) bone->transform().SetLocalRotation(rt.rest_rot[b] * rt.rot[b]);
  }
}

}  // namespace engine
