#include "engine/gl/camera_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/gl/debug_lines.h"
#include "engine/gl/mesh_builder.h"
#include "engine/render.h"
#include "engine/scene.h"

namespace engine::gl {
namespace {

Vec3 ToNdc(const glm::mat4& view_proj, Vec3 world) {
  const Vec4 clip = view_proj * Vec4(world, 1);
  return Vec3(clip) / clip.w;
}

glm::mat4 ViewProj(const CameraParams& cam) {
  return ProjectionMatrix(cam, 16.f / 9) * ViewMatrix(cam);
}

TEST(CameraMathTest, AnUprightScreenKeepsTheViewAcrossAndAWideOneKeepsTheViewUpright) {
  Engine eng;
  eng.RegisterScene("S", [](Scene&) {});
  eng.StartScene("S");
  Camera& cam = eng.CreateObject("Eye").AddComponent<Camera>();
  const auto across = [](float vertical, float aspect) {
    return 2.f * glm::degrees(std::atan(std::tan(glm::radians(vertical) / 2) * aspect));
  };
  struct Case {
    float fov, aspect;
  };
  for (const Case c : {Case{60, 16.f / 9}, Case{60, 1}, Case{60, 9.f / 16}, Case{30, 9.f / 16},
                       Case{60, 3.f / 4}}) {
    SCOPED_TRACE(testing::Message() << c.fov << " at " << c.aspect);
    cam.fieldOfView = c.fov;
    const float vertical = cam.VerticalFieldOfView(c.aspect);
    if (c.aspect >= 1)
      EXPECT_FLOAT_EQ(vertical, c.fov);
    else
      EXPECT_NEAR(across(vertical, c.aspect), c.fov, 0.01f) << "as wide as a square screen's";
  }
  // A very tall screen stops opening up before the picture stretches, and a zoom still zooms.
  cam.fieldOfView = 60;
  EXPECT_FLOAT_EQ(cam.VerticalFieldOfView(0.2f), 110.f);
  EXPECT_FLOAT_EQ(cam.VerticalFieldOfView(0), 60.f);
  cam.fieldOfView = 30;
  EXPECT_LT(cam.VerticalFieldOfView(9.f / 16), 60.f);
}

TEST(CameraMathTest, WorldAxesLandWhereTheEyeExpectsThem) {
  CameraParams cam;
  cam.position = {2, 1, -3};
  const glm::mat4 vp = ViewProj(cam);
  const Vec3 ahead = ToNdc(vp, cam.position + Vec3(0, 0, 10));
  EXPECT_NEAR(ahead.x, 0, 1e-5f);
  EXPECT_NEAR(ahead.y, 0, 1e-5f);
  EXPECT_GT(ahead.z, -1);
  EXPECT_LT(ahead.z, 1);
  EXPECT_GT(ToNdc(vp, cam.position + Vec3(1, 0, 10)).x, 0) << "+X is right";
  EXPECT_GT(ToNdc(vp, cam.position + Vec3(0, 1, 10)).y, 0) << "+Y is up";
  EXPECT_LT(ToNdc(vp, cam.position + Vec3(0, 0, 5)).z, ahead.z) << "nearer is shallower";
  const Vec4 behind = vp * Vec4(cam.position + Vec3(0, 0, -10), 1);
  EXPECT_LT(behind.w, 0) << "behind the eye is clipped";
}

TEST(CameraMathTest, YawRightAndPitchDownTurnTheView) {
  CameraParams cam;
  cam.rotation = FromEuler(0, 90);
  Vec3 p = ToNdc(ViewProj(cam), Vec3(10, 0, 0));
  EXPECT_NEAR(p.x, 0, 1e-5f);
  EXPECT_NEAR(p.y, 0, 1e-5f);
  cam.rotation = FromEuler(30, 0);
  p = ToNdc(ViewProj(cam), Vec3(0, -10 * std::tan(glm::radians(30.f)), 10));
  EXPECT_NEAR(p.x, 0, 1e-5f);
  EXPECT_NEAR(p.y, 0, 1e-4f);
}

TEST(CameraMathTest, FacesTowardsTheEyeAreClockwiseOnScreen) {
  // The renderer culls with glFrontFace(GL_CW); a box in front of the eye must keep the faces
  // that look at the eye.
  CameraParams cam;
  const glm::mat4 vp = ViewProj(cam);
  const glm::mat4 model = ModelMatrix(glm::mat4(1), {0, 0, 5}, {1, 1, 1});
  const MeshData box = MakeBox();
  int facing = 0;
  for (size_t i = 0; i < box.indices.size(); i += 3) {
    const Vertex& a = box.vertices[box.indices[i]];
    if (a.normal != Vec3(0, 0, -1)) continue;  // the face that looks back at the eye
    Vec3 s[3];
    for (int k = 0; k < 3; ++k)
      s[k] = ToNdc(vp, Vec3(model * Vec4(box.vertices[box.indices[i + k]].position, 1)));
    const float area =
        (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[1].y - s[0].y) * (s[2].x - s[0].x);
    EXPECT_LT(area, 0) << "triangle " << i / 3 << " would be culled";
    ++facing;
  }
  EXPECT_EQ(facing, 2);
}

TEST(CameraMathTest, ModelMatrixAppliesOffsetBeforeTheShapeScale) {
  const glm::mat4 world = glm::mat4_cast(FromEuler(0, 90));
  const glm::mat4 m = ModelMatrix(world, {0, 0, 2}, {4, 1, 1});
  const Vec3 p = Vec3(m * Vec4(0.5f, 0, 0, 1));  // the +X end of a unit box
  // Yaw 90 turns +Z into +X and +X into -Z.
  EXPECT_NEAR(p.x, 2, 1e-5f);
  EXPECT_NEAR(p.z, -2, 1e-5f);
}

TEST(CameraMathTest, DegenerateParametersStayFinite) {
  CameraParams cam;
  cam.fieldOfView = 0;
  cam.nearClip = 0;
  cam.farClip = 0;
  const glm::mat4 p = ProjectionMatrix(cam, 0);
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(p[c][r]));
}

}  // namespace
}  // namespace engine::gl

namespace engine::gl {
namespace {

TEST(DebugLinesTest, SegmentsLandOnScreenAndWhatIsBehindTheEyeIsCut) {
  CameraParams cam;  // at the origin, looking along +Z
  const glm::mat4 vp = ViewProj(cam);
  Vec2 a, b;
  ASSERT_TRUE(ProjectSegment(vp, 1600, 900, {0, 0, 10}, {1, 1, 10}, &a, &b));
  EXPECT_NEAR(a.x, 800, 0.01f);
  EXPECT_NEAR(a.y, 450, 0.01f);
  EXPECT_GT(b.x, 800) << "right is right";
  EXPECT_LT(b.y, 450) << "up is up the screen";
  EXPECT_FALSE(ProjectSegment(vp, 1600, 900, {0, 0, -5}, {1, 0, -2}, &a, &b)) << "all behind";
  // From behind the eye to ahead of it: the visible part ends where it came from, and stays
  // finite.
  ASSERT_TRUE(ProjectSegment(vp, 1600, 900, {0, -1, -10}, {0, -1, 10}, &a, &b));
  EXPECT_NEAR(b.y, ToNdc(vp, {0, -1, 10}).y * -450 + 450, 0.5f);
  EXPECT_TRUE(std::isfinite(a.x) && std::isfinite(a.y));
}

}  // namespace
}  // namespace engine::gl
