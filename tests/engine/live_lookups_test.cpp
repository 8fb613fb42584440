// Lookups that run every frame read what the engine keeps up to date: the live components of a
// kind, and each transform's world pose. Both must agree with a search of the scene at every
// moment, whatever was enabled, moved, re-parented or destroyed in between.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/render.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Vec3;

class LiveLookupsTest : public ::testing::Test {
 protected:
  LiveLookupsTest() {
    eng.RegisterScene("A", [](engine::Scene&) {});
    eng.RegisterScene("B", [](engine::Scene&) {});
    eng.StartScene("A");
  }
  void Frame() { eng.Step(1.f / 60); }
  // The list must equal what a search of the scene finds.
  void ExpectRenderListMatchesSearch() {
    std::vector<MeshRenderer*> searched;
    for (MeshRenderer* r : eng.FindObjectsOfType<MeshRenderer>())
      if (r->enabled()) searched.push_back(r);
    std::vector<MeshRenderer*> listed;
    for (MeshRenderer* r : eng.live<MeshRenderer>().items())
      if (!r->gameObject().IsDestroyPending()) listed.push_back(r);
    EXPECT_EQ(listed, searched);
  }
  engine::Engine eng;
};

TEST_F(LiveLookupsTest, TheMainCameraIsTheFirstLiveOneInCreationOrder) {
  EXPECT_EQ(Camera::Main(), nullptr);
  GameObject& first = eng.CreateObject("First");
  GameObject& second = eng.CreateObject("Second");
  Camera& b = second.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &b);
  // Added later to an older object, it still comes first.
  Camera& a = first.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &a);
  a.isMain = false;
  EXPECT_EQ(Camera::Main(), &b);
  a.isMain = true;
  first.SetActive(false);
  EXPECT_EQ(Camera::Main(), &b);
  b.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  first.SetActive(true);
  b.SetEnabled(true);
  EXPECT_EQ(Camera::Main(), &a);
  eng.Destroy(first);  // no longer found from the moment it is doomed
  EXPECT_EQ(Camera::Main(), &b);
  Frame();
  EXPECT_EQ(Camera::Main(), &b);
  eng.LoadScene("B");
  Frame();
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(LiveLookupsTest, TheRenderListFollowsEveryChangeInTheSearchOrder) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 40; ++i) {
    GameObject& o = eng.CreateObject("O" + std::to_string(i));
    o.AddComponent<MeshRenderer>();
    objects.push_back(&o);
  }
  ExpectRenderListMatchesSearch();
  // Switch off, destroy and bring back in an order unlike the creation order.
  for (int i = 0; i < 40; i += 3) objects[i]->SetActive(false);
  for (int i = 1; i < 40; i += 4) objects[i]->GetComponent<MeshRenderer>()->SetEnabled(false);
  eng.Destroy(*objects[5]);
  eng.Destroy(*objects[38]->GetComponent<MeshRenderer>());
  ExpectRenderListMatchesSearch();
  Frame();
  objects[5] = objects[38] = nullptr;
  for (int i = 36; i >= 0; i -= 3) objects[i]->SetActive(true);
  objects[2]->AddComponent<MeshRenderer>();  // a second one on an old object
  ExpectRenderListMatchesSearch();
  for (GameObject* o : objects)
    if (o) eng.Destroy(*o);
  Frame();
  EXPECT_TRUE(eng.live<MeshRenderer>().items().empty());
}

TEST_F(LiveLookupsTest, AWorldPoseFollowsItsAncestorsLocalValuesAndItsParent) {
  GameObject& root = eng.CreateObject("Root");
  GameObject& mid = eng.CreateObject("Mid", &root);
  GameObject& leaf = eng.CreateObject("Leaf", &mid);
  leaf.transform().SetLocalPosition({0, 0, 1});
  mid.transform().SetLocalPosition({0, 1, 0});
  EXPECT_EQ(leaf.transform().position(), Vec3(0, 1, 1));  // asked once: now kept
  root.transform().SetLocalPosition({5, 0, 0});
  EXPECT_EQ(leaf.transform().position(), Vec3(5, 1, 1));
  root.transform().SetLocalScale({2, 2, 2});
  EXPECT_EQ(leaf.transform().position(), Vec3(5, 2, 2));
  root.transform().SetLocalRotation(engine::FromEuler(0, 90));  // +Z turns to +X
  const Vec3 turned = leaf.transform().position();
  EXPECT_NEAR(turned.x, 7, 1e-5f);
  EXPECT_NEAR(turned.y, 2, 1e-5f);
  EXPECT_NEAR(turned.z, 0, 1e-5f);
  EXPECT_NEAR(glm::dot(leaf.transform().forward(), Vec3(1, 0, 0)), 1, 1e-5f);
  // Re-parented without keeping the world pose: the old chain no longer counts.
  mid.SetParent(nullptr, false);
  EXPECT_EQ(leaf.transform().position(), Vec3(0, 1, 1));
  // And with it kept, the world position stays where it was.
  mid.SetParent(&root, true);
  const Vec3 kept = mid.transform().position();
  EXPECT_NEAR(kept.x, 0, 1e-5f);
  EXPECT_NEAR(kept.y, 1, 1e-5f);
  EXPECT_NEAR(kept.z, 0, 1e-5f);
  leaf.transform().SetPosition({1, 2, 3});
  const Vec3 back = leaf.transform().position();
  EXPECT_NEAR(back.x, 1, 1e-5f);
  EXPECT_NEAR(back.y, 2, 1e-5f);
  EXPECT_NEAR(back.z, 3, 1e-5f);
}

}  // namespace
