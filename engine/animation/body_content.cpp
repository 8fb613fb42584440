// Controllers and bodies from JSON, read strictly: an unknown member, a wrong type or a name
// that refers to nothing refuses the whole object.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <set>

#include "engine/animated_body.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/model_catalog.h"
#include "engine/scene.h"

namespace engine {

namespace {

using nlohmann::json;

// A JSON number a float holds: 1e39 would become infinity, and a time or a length of infinity
// turns the sums of playing into NaN.
bool FloatOf(const json& v, float* out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::abs(d) > FLT_MAX) return false;
  *out = static_cast<float>(d);
  return true;
}

// One JSON object being read; the first fault of a whole read is kept in `error`.
class Fields {
 public:
  Fields(const json& j, std::string path, std::string* error)
      : j_(j), path_(std::move(path)), error_(error) {
    if (!j_.is_object()) Fail("", "is not an object");
  }

  bool ok() const { return error_->empty(); }
  const std::string& path() const { return path_; }
  void Fail(const std::string& member, const std::string& why) {
    if (!error_->empty()) return;
    const std::string at = member.empty() ? path_ : (path_.empty() ? member : path_ + "." + member);
    *error_ = (at.empty() ? std::string("the object") : at) + ": " + why;
  }

  const json* Get(const std::string& member) {
    read_.insert(member);
    if (!j_.is_object()) return nullptr;
    auto it = j_.find(member);
    return it == j_.end() ? nullptr : &*it;
  }
  void Read(const std::string& m, std::string& out) {
    if (const json* v = Get(m)) {
      if (v->is_string())
        out = v->get<std::string>();
      else
        Fail(m, "is not a text");
    }
  }
  void Read(const std::string& m, float& out) {
    if (const json* v = Get(m)) {
      if (!v->is_number())
        Fail(m, "is not a number");
      else if (!FloatOf(*v, &out))
        Fail(m, "is a number too large to use");
    }
  }
  void Read(const std::string& m, bool& out) {
    if (const json* v = Get(m)) {
      if (v->is_boolean())
        out = v->get<bool>();
      else
        Fail(m, "is not true or false");
    }
  }
  // Fixed-size lists of numbers: vectors and colours.
  bool Numbers(const json& v, float* out, size_t n, const std::string& m) {
    if (!v.is_array() || v.size() != n) {
      Fail(m, "is not a list of " + std::to_string(n) + " numbers");
      return false;
    }
    for (size_t i = 0; i < n; ++i) {
      if (!v[i].is_number()) {
        Fail(m, "is not a list of " + std::to_string(n) + " numbers");
        return false;
      }
      if (!FloatOf(v[i], &out[i])) {
        Fail(m, "holds a number too large to use");
        return false;
      }
    }
    return true;
  }
  void Read(const std::string& m, Vec3& out) {
    if (const json* v = Get(m)) {
      float f[3];
      if (Numbers(*v, f, 3, m)) out = {f[0], f[1], f[2]};
    }
  }
  void Read(const std::string& m, Color& out) {
    if (const json* v = Get(m)) {
      float f[4];
      if (Numbers(*v, f, 4, m)) out = {f[0], f[1], f[2], f[3]};
    }
  }
  template <class E>
  void ReadEnum(const std::string& m, E& out, const std::vector<std::pair<std::string, E>>& names) {
    std::string name;
    if (!Get(m)) return;
    Read(m, name);
    for (const auto& [n, e] : names)
      if (n == name) {
        out = e;
        return;
      }
    Fail(m, "'" + name + "' is not one of the known values");
  }
  // Each entry of an array of objects.
  void Each(const std::string& m, const std::function<void(Fields&)>& read) {
    const json* v = Get(m);
    if (!v) return;
    if (!v->is_array()) {
      Fail(m, "is not a list");
      return;
    }
    for (size_t i = 0; i < v->size() && ok(); ++i) {
      Fields f((*v)[i], (path_.empty() ? m : path_ + "." + m) + "[" + std::to_string(i) + "]",
               error_);
      if (!f.ok()) return;
      read(f);
      f.Finish();
    }
  }
  void Finish() {
    if (!j_.is_object()) return;
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (!read_.count(it.key())) Fail(it.key(), "is not a known member");
  }

 private:
  const json& j_;
  std::string path_;
  std::string* error_;
  std::set<std::string> read_;
};

const std::vector<std::pair<std::string, MeshRenderer::Shape>>& ShapeNames() {
  using S = MeshRenderer::Shape;
  static const std::vector<std::pair<std::string, S>> names = {{"Box", S::Box},
                                                               {"Sphere", S::Sphere},
                                                               {"Capsule", S::Capsule},
                                                               {"Cylinder", S::Cylinder},
                                                               {"Cone", S::Cone}};
  return names;
}

// [[t, a, b, c], ...] in time order.
template <class Key, class Make>
void ReadKeys(Fields& f, const std::string& m, std::vector<Key>& out, Make make) {
  const json* v = f.Get(m);
  if (!v) return;
  if (!v->is_array()) {
    f.Fail(m, "is not a list of keys");
    return;
  }
  for (const json& k : *v) {
    float n[4];
    if (!f.Numbers(k, n, 4, m)) return;
    if (!out.empty() && n[0] < out.back().time) {
      f.Fail(m, "keys are not in time order");
      return;
    }
    out.push_back(make(n));
  }
}

}  // namespace

std::optional<AnimatorController> ParseAnimatorController(const json& j, std::string* error) {
  std::string fault;
  AnimatorController c;
  Fields root(j, "", &fault);
  root.Each("Parameters", [&](Fields& f) {
    AnimatorParameter p;
    f.Read("Name", p.name);
    f.ReadEnum<AnimatorParameterType>("Type", p.type,
                                      {{"Bool", AnimatorParameterType::Bool},
                                       {"Float", AnimatorParameterType::Float},
                                       {"Trigger", AnimatorParameterType::Trigger}});
    if (const json* d = f.Get("Default")) {
      bool fits = false;
      if (p.type == AnimatorParameterType::Bool && d->is_boolean()) {
        p.defaultBool = d->get<bool>();
        fits = true;
      } else if (p.type == AnimatorParameterType::Float) {
        fits = FloatOf(*d, &p.defaultFloat);
      }
      if (!fits) f.Fail("Default", "does not fit the parameter's type");
    }
    if (p.name.empty()) f.Fail("Name", "is missing");
    if (c.FindParameter(p.name)) f.Fail("Name", "'" + p.name + "' is declared twice");
    c.parameters.push_back(p);
  });
  root.Each("Clips", [&](Fields& f) {
    AnimationClip clip;
    f.Read("Name", clip.name);
    f.Read("Length", clip.length);
    f.Read("Loop", clip.loop);
    f.Each("Curves", [&](Fields& cf) {
      BoneCurve curve;
      cf.Read("Bone", curve.bone);
      ReadKeys(cf, "Position", curve.position, [](const float* n) {
        return PositionKey{n[0], {n[1], n[2], n[3]}};
      });
      ReadKeys(cf, "Rotation", curve.rotation, [](const float* n) {
        return RotationKey{n[0], FromEuler(n[1], n[2], n[3])};
      });
      clip.curves.push_back(std::move(curve));
    });
    f.Each("Events", [&](Fields& ef) {
      AnimationEvent e;
      ef.Read("Time", e.time);
      ef.Read("Name", e.name);
      clip.events.push_back(e);
    });
    if (c.FindClip(clip.name)) f.Fail("Name", "'" + clip.name + "' is declared twice");
    c.clips.push_back(std::move(clip));
  });
  root.Each("Layers", [&](Fields& f) {
    AnimatorLayer layer;
    f.Read("Name", layer.name);
    f.Read("Weight", layer.defaultWeight);
    f.Read("DefaultState", layer.defaultState);
    f.Each("States", [&](Fields& sf) {
      AnimatorState s;
      sf.Read("Name", s.name);
      sf.Read("Clip", s.clip);
      sf.Read("Speed", s.speed);
      sf.Read("SpeedParameter", s.speedParameter);
      layer.states.push_back(s);
    });
    f.Each("Transitions", [&](Fields& tf) {
      AnimatorTransition t;
      tf.Read("From", t.from);
      tf.Read("To", t.to);
      tf.Read("Duration", t.duration);
      tf.Read("HasExitTime", t.hasExitTime);
      tf.Read("ExitTime", t.exitTime);
      tf.Read("CanTransitionToSelf", t.canTransitionToSelf);
      tf.Each("Conditions", [&](Fields& cf) {
        AnimatorCondition cond;
        cf.Read("Parameter", cond.parameter);
        cf.ReadEnum<AnimatorCondition::Mode>("Mode", cond.mode,
                                             {{"If", AnimatorCondition::Mode::If},
                                              {"IfNot", AnimatorCondition::Mode::IfNot},
                                              {"Greater", AnimatorCondition::Mode::Greater},
                                              {"Less", AnimatorCondition::Mode::Less}});
        cf.Read("Threshold", cond.threshold);
        t.conditions.push_back(cond);
      });
      layer.transitions.push_back(std::move(t));
    });
    c.layers.push_back(std::move(layer));
  });
  root.Finish();
  std::string invalid;
  if (fault.empty() && !c.Validate(&invalid)) fault = invalid;
  if (!fault.empty()) {
    if (error) *error = fault;
    return std::nullopt;
  }
  return c;
}

std::optional<BodyDescription> ParseBody(const json& j, std::string* error) {
  std::string fault;
  BodyDescription body;
  Fields root(j, "", &fault);
  root.Read("Controller", body.controller);
  std::set<std::string> bones;
  root.Each("Bones", [&](Fields& f) {
    BodyBone b;
    f.Read("Name", b.name);
    f.Read("Parent", b.parent);
    f.Read("Position", b.position);
    f.Read("Rotation", b.rotation);
    if (b.name.empty()) f.Fail("Name", "is missing");
    if (!bones.insert(b.name).second) f.Fail("Name", "'" + b.name + "' is declared twice");
    if (!b.parent.empty() && (b.parent == b.name || !bones.count(b.parent)))
      f.Fail("Parent", "'" + b.parent + "' is not a bone declared before this one");
    body.bones.push_back(b);
  });
  root.Each("Parts", [&](Fields& f) {
    BodyPart p;
    f.Read("Bone", p.bone);
    f.ReadEnum("Shape", p.shape, ShapeNames());
    f.Read("Size", p.size);
    f.Read("Offset", p.offset);
    f.Read("Rotation", p.rotation);
    f.Read("Color", p.color);
    f.Read("Material", p.material);
    f.Read("Emissive", p.emissive);
    f.Read("Model", p.model);
    if (!p.model.empty()) {
      if (!FindModelInfo(p.model)) f.Fail("Model", "'" + p.model + "' is not a model");
      p.shape = MeshRenderer::Shape::Model;
    }
    if (!bones.count(p.bone)) f.Fail("Bone", "'" + p.bone + "' is not a bone of the body");
    body.parts.push_back(p);
  });
  root.Finish();
  if (!fault.empty()) {
    if (error) *error = fault;
    return std::nullopt;
  }
  return body;
}

Animator& BuildBody(GameObject& root, const BodyDescription& body,
                    std::shared_ptr<const AnimatorController> controller) {
  Scene& scene = root.scene();
  std::vector<std::pair<std::string, GameObject*>> made;
  auto find = [&](const std::string& name) -> GameObject* {
    for (auto& [n, o] : made)
      if (n == name) return o;
    return nullptr;
  };
  for (const BodyBone& b : body.bones) {
    GameObject* parent = b.parent.empty() ? &root : find(b.parent);
    GameObject& bone = scene.CreateObject(b.name, parent ? parent : &root);
    bone.transform().SetLocalPosition(b.position);
    bone.transform().SetLocalRotation(FromEuler(b.rotation.x, b.rotation.y, b.rotation.z));
    // Bullets and rays treat the bones as the body; tags stay on the root, where finds look.
    bone.layer = root.layer;
    made.emplace_back(b.name, &bone);
  }
  int index = 0;
  for (const BodyPart& p : body.parts) {
    GameObject* bone = find(p.bone);
    if (!bone) continue;
    // A turned part needs its own object; an upright one hangs on the bone itself.
    GameObject* holder = bone;
    Vec3 offset = p.offset;
    if (p.rotation != Vec3{0, 0, 0}) {
      holder = &scene.CreateObject(p.bone + ".Part[" + std::to_string(index) + "]", bone);
      holder->transform().SetLocalPosition(p.offset);
      holder->transform().SetLocalRotation(FromEuler(p.rotation.x, p.rotation.y, p.rotation.z));
      holder->layer = root.layer;
      offset = {0, 0, 0};
    }
    holder->AddComponentWith<MeshRenderer>([&](MeshRenderer& r) {
      r.shape = p.shape;
      r.size = p.size;
      r.offset = offset;
      r.color = p.color;
      r.material = p.material;
      r.emissive = p.emissive;
      r.model = p.model;
    });
    ++index;
  }
  Animator* animator = root.GetComponent<Animator>();
  if (!animator) animator = &root.AddComponent<Animator>();
  animator->SetController(std::move(controller));
  return *animator;
}

}  // namespace engine
