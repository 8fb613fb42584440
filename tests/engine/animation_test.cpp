// The animation controller: transitions and their cross-fades, layer weights, triggers, events,
// and bodies read from content.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "engine/animated_body.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::GameObject;
using engine::Vec3;
using nlohmann::json;

// Pitch of a bone in degrees.
float Pitch(const GameObject& bone) {
  return engine::ToEuler(bone.transform().localRotation()).x;
}

struct Heard : engine::Component, engine::AnimationEventListener {
  std::vector<std::string> names;
  void OnAnimationEvent(const AnimationEvent& e) override { names.push_back(e.name); }
};

// A body with an arm and a leg; "Still" holds the arm down, "Raised" holds it up (90 degrees of
// pitch); layer 1 kicks the leg and swings the arm 90 the other way.
const char* kController = R"({
  "Parameters": [{"Name": "Raise", "Type": "Bool"}, {"Name": "Get Hit", "Type": "Trigger"},
                 {"Name": "Unused", "Type": "Trigger"}, {"Name": "Pace", "Type": "Float", "Default": 1}],
  "Clips": [
    {"Name": "Still", "Length": 1, "Curves": [{"Bone": "Arm", "Rotation": [[0, 0, 0, 0]]}],
     "Events": [{"Time": 0.25, "Name": "Tick"}]},
    {"Name": "Raised", "Length": 1, "Curves": [{"Bone": "Arm", "Rotation": [[0, 90, 0, 0]]}]},
    {"Name": "Flinch", "Length": 0.5, "Loop": false,
     "Curves": [{"Bone": "Arm", "Rotation": [[0, -90, 0, 0]]},
                {"Bone": "Leg", "Rotation": [[0, 0, 0, 0], [0.5, 60, 0, 0]]}],
     "Events": [{"Time": 0.1, "Name": "Ouch"}]}
  ],
  "Layers": [
    {"Name": "Base", "DefaultState": "Still",
     "States": [{"Name": "Still", "Clip": "Still", "SpeedParameter": "Pace"},
                {"Name": "Raised", "Clip": "Raised"}],
     "Transitions": [
       {"From": "Still", "To": "Raised", "Duration": 1,
        "Conditions": [{"Parameter": "Raise", "Mode": "If"}]},
       {"From": "Raised", "To": "Still", "Duration": 0,
        "Conditions": [{"Parameter": "Raise", "Mode": "IfNot"}]}]},
    {"Name": "Hit", "Weight": 0, "DefaultState": "Empty",
     "States": [{"Name": "Empty"}, {"Name": "Get Hit", "Clip": "Flinch"}],
     "Transitions": [
       {"To": "Get Hit", "Duration": 0, "CanTransitionToSelf": true,
        "Conditions": [{"Parameter": "Get Hit", "Mode": "If"}]},
       {"From": "Get Hit", "To": "Empty", "Duration": 0, "HasExitTime": true, "ExitTime": 1}]}
  ]})";

const char* kBody = R"({
  "Controller": "test",
  "Bones": [{"Name": "Hips", "Position": [0, 1, 0]},
            {"Name": "Arm", "Parent": "Hips", "Position": [0.3, 0.4, 0]},
            {"Name": "Leg", "Parent": "Hips", "Position": [0.1, 0, 0]}],
  "Parts": [{"Bone": "Arm", "Shape": "Capsule", "Size": [0.1, 0.5, 0.1], "Offset": [0, -0.25, 0]},
            {"Bone": "Leg", "Shape": "Box", "Size": [0.15, 0.9, 0.15], "Rotation": [0, 10, 0]}]
})";

class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() {
    eng.RegisterScene("Anim", [](engine::Scene&) {});
    eng.StartScene("Anim");
    std::string error;
    auto controller = engine::ParseAnimatorController(json::parse(kController), &error);
    EXPECT_TRUE(controller) << error;
    auto body = engine::ParseBody(json::parse(kBody), &error);
    EXPECT_TRUE(body) << error;
    root = &eng.CreateObject("Creature");
    animator = &engine::BuildBody(
        *root, *body, std::make_shared<engine::AnimatorController>(std::move(*controller)));
    heard = &root->AddComponent<Heard>();
    arm = root->FindChild("Arm");
    leg = root->FindChild("Leg");
  }
  void Run(float seconds, float dt = 1.f / 60) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i) eng.Step(dt);
  }

  engine::Engine eng;
  engine::LogCapture log;
  GameObject* root = nullptr;
  Animator* animator = nullptr;
  Heard* heard = nullptr;
  GameObject* arm = nullptr;
  GameObject* leg = nullptr;
};

TEST_F(AnimationTest, BonesAndPartsHangWhereTheBodySays) {
  ASSERT_TRUE(arm && leg);
  EXPECT_EQ(arm->parent()->name(), "Hips");
  EXPECT_EQ(arm->transform().localPosition(), Vec3(0.3f, 0.4f, 0));
  EXPECT_NE(arm->GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_EQ(leg->GetComponent<engine::MeshRenderer>(), nullptr) << "a turned part has its object";
  EXPECT_NE(leg->FindChild("Leg.Part[1]")->GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_TRUE(animator->HasParameter("Raise"));
  EXPECT_FALSE(animator->HasParameter("Run"));
  EXPECT_EQ(animator->CurrentState(0), "Still");
  EXPECT_EQ(animator->CurrentState(1), "Empty");
}

TEST_F(AnimationTest, ATransitionCrossFadesOverItsDuration) {
  Run(0.2f);
  EXPECT_NEAR(Pitch(*arm), 0, 0.01f);
  animator->SetBool("Raise", true);
  Run(0.5f);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->NextState(), "Raised");
  EXPECT_NEAR(Pitch(*arm), 45, 2);
  Run(0.6f);
  EXPECT_EQ(animator->CurrentState(), "Raised");
  EXPECT_NEAR(Pitch(*arm), 90, 0.5f);
  animator->SetBool("Raise", false);
  Run(1.f / 60);
  EXPECT_EQ(animator->CurrentState(), "Still") << "a zero duration switches at once";
  EXPECT_NEAR(Pitch(*arm), 0, 0.01f);
}

TEST_F(AnimationTest, BonesArePosedAfterTheFrameStepsAndBeforeTheLateSteps) {
  struct Lowerer : engine::Component {
    Animator* animator = nullptr;
    GameObject* arm = nullptr;
    std::vector<float> pitch_in_late;
    void OnUpdate() override { animator->SetBool("Raise", false); }
    void OnLateUpdate() override { pitch_in_late.push_back(Pitch(*arm)); }
  };
  animator->SetBool("Raise", true);
  Run(1.5f);
  ASSERT_NEAR(Pitch(*arm), 90, 0.5f);
  Lowerer& lowerer = eng.CreateObject("Lowerer").AddComponent<Lowerer>();
  lowerer.animator = animator;
  lowerer.arm = arm;
  Run(1.f / 60);
  ASSERT_EQ(lowerer.pitch_in_late.size(), 1u);
  EXPECT_NEAR(lowerer.pitch_in_late[0], 0, 0.01f) << "set in the frame step, posed by the late one";
}

TEST_F(AnimationTest, TheHitLayerBlendsByItsWeightOverTheBase) {
  animator->SetTrigger("Get Hit");
  Run(1.f / 60);
  ASSERT_EQ(animator->CurrentState(1), "Get Hit");
  EXPECT_NEAR(Pitch(*arm), 0, 0.01f) << "weight 0 hides the layer";
  for (float w : {0.3f, 1.f, 1.7f}) {
    animator->Play("Get Hit", 1);
    animator->SetLayerWeight(1, w);
    Run(1.f / 60);
    EXPECT_NEAR(Pitch(*arm), -90 * std::min(w, 1.f), 1) << "weight " << w;
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), w) << "the weight is kept as set";
  }
  // The flinch ends by its exit time and gives the bones back.
  Run(0.6f);
  EXPECT_EQ(animator->CurrentState(1), "Empty");
  EXPECT_NEAR(Pitch(*arm), 0, 0.01f);
  EXPECT_NEAR(Pitch(*leg), 0, 0.01f);
}

TEST_F(AnimationTest, TriggersAreConsumedByTheTransitionTheyFire) {
  animator->SetTrigger("Get Hit");
  animator->SetTrigger("Unused");
  EXPECT_TRUE(animator->IsTriggerSet("Get Hit"));
  Run(1.f / 60);
  EXPECT_EQ(animator->CurrentState(1), "Get Hit");
  EXPECT_FALSE(animator->IsTriggerSet("Get Hit"));
  EXPECT_TRUE(animator->IsTriggerSet("Unused")) << "no transition asked for it";
  // A second hit mid-flinch restarts it (the any-state transition may go to itself).
  Run(0.3f);
  animator->SetTrigger("Get Hit");
  Run(1.f / 60);
  EXPECT_LT(animator->NormalizedTime(1), 0.1f);
  // Without a controller an Animator still keeps its parameters.
  Animator& bare = eng.CreateObject("Bare").AddComponent<Animator>();
  bare.SetTrigger("Jump");
  Run(1.f / 60);
  EXPECT_TRUE(bare.ConsumeTrigger("Jump"));
  EXPECT_FALSE(bare.ConsumeTrigger("Jump"));
}

TEST_F(AnimationTest, EventsFireOnceEachTimeTheClipPassesThem) {
  Run(3.f);  // "Still" loops three times; its tick is at 0.25
  EXPECT_EQ(std::count(heard->names.begin(), heard->names.end(), "Tick"), 3);
  heard->names.clear();
  animator->SetFloat("Pace", 2);  // twice as fast: twice the ticks
  Run(1.f);
  EXPECT_EQ(std::count(heard->names.begin(), heard->names.end(), "Tick"), 2);
  heard->names.clear();
  // One long frame over two and a half loops still hears each pass.
  eng.Step(1.25f);
  EXPECT_EQ(std::count(heard->names.begin(), heard->names.end(), "Tick"), 3);
  // A clip that does not loop says its event once, even at weight 0.
  heard->names.clear();
  animator->SetFloat("Pace", 1);
  animator->SetTrigger("Get Hit");
  Run(2.f);
  EXPECT_EQ(std::count(heard->names.begin(), heard->names.end(), "Ouch"), 1);
}

TEST_F(AnimationTest, AStatePlayedPastWhatAFloatCountsKeepsItsClipsPose) {
  animator->SetFloat("Pace", FLT_MAX);  // the clip's time overflows within a second
  Run(2.f);
  EXPECT_NEAR(Pitch(*arm), 0, 0.01f) << "the one key of \"Still\"";
  animator->SetBool("Raise", true);
  Run(1.5f);
  EXPECT_EQ(animator->CurrentState(), "Raised") << "and the state machine goes on";
  EXPECT_NEAR(Pitch(*arm), 90, 0.5f);
}

TEST(AnimationContent, FaultsAreNamedAndRefused) {
  struct Case {
    const char* what;
    const char* controller;
    const char* fault;
  };
  const Case cases[] = {
      {"unknown member", R"({"Layers": [], "Colour": 1})", "Colour: is not a known member"},
      {"no layer", R"({"Layers": []})", "the controller has no layer"},
      {"missing default state",
       R"({"Layers": [{"Name": "Base", "DefaultState": "Idle", "States": []}]})",
       "layer 'Base' has no state 'Idle'"},
      {"clip that does not exist",
       R"({"Layers": [{"Name": "B", "DefaultState": "I", "States": [{"Name": "I", "Clip": "X"}]}]})",
       "state 'I' plays a clip 'X' that does not exist"},
      {"condition on nothing",
       R"({"Layers": [{"Name": "B", "DefaultState": "I", "States": [{"Name": "I"}],
           "Transitions": [{"To": "I", "Conditions": [{"Parameter": "Go"}]}]}]})",
       "a condition names a parameter 'Go' that does not exist"},
      {"keys out of order",
       R"({"Clips": [{"Name": "C", "Curves": [{"Bone": "A", "Rotation": [[1, 0, 0, 0], [0, 0, 0, 0]]}]}],
           "Layers": []})",
       "Clips[0].Curves[0].Rotation: keys are not in time order"},
      {"key of three numbers",
       R"({"Clips": [{"Name": "C", "Curves": [{"Bone": "A", "Position": [[0, 1, 2]]}]}], "Layers": []})",
       "Clips[0].Curves[0].Position: is not a list of 4 numbers"},
      {"length past what a float holds",
       R"({"Clips": [{"Name": "C", "Length": 1e39}], "Layers": []})",
       "Clips[0].Length: is a number too large to use"},
      {"event time past what a float holds",
       R"({"Clips": [{"Name": "C", "Events": [{"Time": -1e39, "Name": "Hit"}]}], "Layers": []})",
       "Clips[0].Events[0].Time: is a number too large to use"},
      {"event beyond its clip",
       R"({"Clips": [{"Name": "C", "Length": 0.5, "Loop": true, "Events": [{"Time": 3e38, "Name": "Hit"}]}],
           "Layers": []})",
       "clip 'C': the event 'Hit' lies outside the clip"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::ParseAnimatorController(json::parse(c.controller), &error)) << c.what;
    EXPECT_EQ(error, c.fault) << c.what;
  }
  std::string error;
  EXPECT_FALSE(engine::ParseBody(
      json::parse(R"({"Bones": [{"Name": "Arm", "Parent": "Hips"}, {"Name": "Hips"}]})"), &error));
  EXPECT_EQ(error, "Bones[0].Parent: 'Hips' is not a bone declared before this one");
  EXPECT_FALSE(engine::ParseBody(
      json::parse(R"({"Bones": [{"Name": "Hips", "Position": [0, 1e39, 0]}]})"), &error));
  EXPECT_EQ(error, "Bones[0].Position: holds a number too large to use");
  EXPECT_FALSE(engine::ParseBody(json::parse(R"({"Parts": [{"Bone": "Tail"}]})"), &error));
  EXPECT_EQ(error, "Parts[0].Bone: 'Tail' is not a bone of the body");
  EXPECT_FALSE(engine::ParseBody(
      json::parse(R"({"Bones": [{"Name": "Hips"}], "Parts": [{"Bone": "Hips", "Model": "clup"}]})"),
      &error));
  EXPECT_EQ(error, "Parts[0].Model: 'clup' is not a model");
  // A named model stands in for the shape, its size a scale.
  const auto body = engine::ParseBody(
      json::parse(R"({"Bones": [{"Name": "Hips"}], "Parts": [{"Bone": "Hips", "Model": "club"}]})"),
      &error);
  ASSERT_TRUE(body) << error;
  EXPECT_EQ(body->parts[0].shape, engine::MeshRenderer::Shape::Model);
  EXPECT_EQ(body->parts[0].model, "club");
}

}  // namespace
