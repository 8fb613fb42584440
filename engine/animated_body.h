#pragma once
// Animated bodies from content: a controller (parameters, layers, clips) and a body (bones and
// the rigid parts that hang on them), each a JSON object. The caller reads the files; these
// check every member strictly and answer the first fault as "MEMBER: REASON".
//
// Controller:
//   {"Parameters": [{"Name": "Run", "Type": "Bool" | "Float" | "Trigger", "Default": false}],
//    "Layers": [{"Name": "Base", "Weight": 1, "DefaultState": "Idle",
//                "States": [{"Name": "Idle", "Clip": "Idle", "Speed": 1, "SpeedParameter": ""}],
//                "Transitions": [{"From": "Idle" (absent: any state), "To": "Run",
//                                 "Duration": 0.15, "HasExitTime": false, "ExitTime": 1,
//                                 "CanTransitionToSelf": false,
//                                 "Conditions": [{"Parameter": "Run",
//                                                 "Mode": "If" | "IfNot" | "Greater" | "Less",
//                                                 "Threshold": 0}]}]}],
//    "Clips": [{"Name": "Idle", "Length": 1.6, "Loop": true,
//               "Curves": [{"Bone": "Spine", "Position": [[t, x, y, z], ...],
//                           "Rotation": [[t, pitch, yaw, roll], ...]}],
//               "Events": [{"Time": 0.4, "Name": "Hit"}]}]}
// Body:
//   {"Controller": "humanoid",
//    "Bones": [{"Name": "Hips", "Parent": "" (the body's root), "Position": [x, y, z],
//               "Rotation": [pitch, yaw, roll]}],
//    "Parts": [{"Bone": "Hips", "Shape": "Box" | "Sphere" | "Capsule" | "Cylinder" | "Cone",
//               "Size": [x, y, z], "Offset": [x, y, z], "Rotation": [pitch, yaw, roll],
//               "Color": [r, g, b, a], "Material": "", "Emissive": false,
//               "Model": "" (a generated model of engine/model_catalog.h instead of the shape,
//                            its Size a scale)}]}
// Key times are seconds, angles degrees; key values are relative to the bone's rest pose.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation.h"
#include "engine/math.h"
#include "engine/render.h"

namespace engine {

class Animator;
class GameObject;
class Scene;

struct BodyBone {
  std::string name;
  std::string parent;  // "" hangs on the body's root
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};  // pitch, yaw, roll
};

struct BodyPart {
  std::string bone;
  MeshRenderer::Shape shape = MeshRenderer::Shape::Box;
  Vec3 size{1, 1, 1};
  Vec3 offset{0, 0, 0};
  Vec3 rotation{0, 0, 0};
  Color color{0.7f, 0.7f, 0.7f, 1};
  std::string material;
  bool emissive = false;
  std::string model;  // with Shape::Model
};

struct BodyDescription {
  std::string controller;  // the name of the controller the body plays (the caller resolves it)
  std::vector<BodyBone> bones;
  std::vector<BodyPart> parts;
};

std::optional<AnimatorController> ParseAnimatorController(const nlohmann::json& json,
                                                          std::string* error);
// Bones must come after their parents and carry unique names; parts must name a bone.
std::optional<BodyDescription> ParseBody(const nlohmann::json& json, std::string* error);

// Hangs the bones under `root` (named as in the description) with their parts, and adds an
// Animator to `root` that plays `controller` (none: parameters only).
Animator& BuildBody(GameObject& root, const BodyDescription& body,
                    std::shared_ptr<const AnimatorController> controller);

}  // namespace engine
