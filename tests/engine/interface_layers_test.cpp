// The interface layers: what is drawn on top takes a press, a press belongs to where it went
// down, and the world (the actions) never sees a press the interface took.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/interface_layers.h"
#include "engine/ui.h"
#include "engine/ui_layer.h"

namespace {

using engine::Rect;
using engine::Vec2;

// An immediate-mode menu with one button, drawn while enabled.
class Menu : public engine::Component {
 public:
  Rect rect{800, 400, 320, 100};
  int clicks = 0;
  void OnInterface() override {
    if (engine().gui().Button(rect, "Menu")) ++clicks;
  }
};

class LayersTest : public ::testing::Test {
 protected:
  LayersTest() {
    eng.RegisterScene("S", [](engine::Scene&) {});
    eng.StartScene("S");
  }
  // A button in screen pixels (the screen is 1920 x 1080).
  engine::UiButton& Button(const std::string& name, Rect px, int order, int* clicks,
                           engine::GameObject* parent = nullptr) {
    auto& b = eng.CreateObject(name, parent).AddComponent<engine::UiButton>();
    b.rect = {px.x / 1920, px.y / 1080, px.w / 1920, px.h / 1080};
    b.order = order;
    b.onClick = [clicks] { ++*clicks; };
    return b;
  }
  engine::GameObject& Dialog(const std::string& name) {
    engine::GameObject& d = eng.CreateObject(name);
    d.AddComponent<engine::UiLayer>();
    return d;
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) eng.Step(1.f / 60);
  }
  void Press(Vec2 p) { eng.input().QueuePointerButton(0, true, p); }
  void Release(Vec2 p) { eng.input().QueuePointerButton(0, false, p); }
  engine::InterfaceLayers& layers() { return eng.interfaceLayers(); }

  engine::Engine eng;
};

TEST_F(LayersTest, WhatIsDrawnOnTopTakesThePress) {
  int hud = 0, banner = 0;
  Button("Hud", {800, 400, 200, 100}, 10, &hud);
  Button("Banner", {1000, 400, 200, 100}, 900, &banner);  // above the menu's depth
  auto& menu = eng.CreateObject("Menu").AddComponent<Menu>();
  Frame();  // the menu is drawn once before it can be hit
  const Vec2 menu_over_hud{900, 450}, banner_over_menu{1050, 450};
  EXPECT_EQ(layers().TopAt(menu_over_hud), &eng.gui());
  EXPECT_EQ(layers().TopAt(banner_over_menu), &eng.ui());
  EXPECT_EQ(layers().TopAt({10, 10}), nullptr) << "nothing there: the world's";

  eng.input().QueueTap(menu_over_hud);
  Frame();
  EXPECT_EQ(menu.clicks, 1);
  EXPECT_EQ(hud, 0) << "the widget under the menu saw nothing";
  eng.input().QueueTap(banner_over_menu);
  Frame();
  EXPECT_EQ(banner, 1);
  EXPECT_EQ(menu.clicks, 1) << "the menu under the banner saw nothing";
}

TEST_F(LayersTest, APressCountsOnlyWhereItWentDownAndCameUp) {
  int hud = 0;
  Button("Hud", {800, 300, 320, 300}, 10, &hud);  // the menu covers its middle
  auto& menu = eng.CreateObject("Menu").AddComponent<Menu>();
  Frame();
  const Vec2 on_menu{960, 450}, hud_only{960, 330};
  // Down on the menu, slid off onto the widget beneath and let go: neither is pressed.
  Press(on_menu);
  Frame();
  EXPECT_EQ(layers().pressOwner(), &eng.gui());
  eng.input().QueuePointer(hud_only);
  Frame();
  Release(hud_only);
  Frame();
  EXPECT_EQ(menu.clicks, 0);
  EXPECT_EQ(hud, 0);
  // Down on the widget, let go over the menu: neither.
  Press(hud_only);
  Frame();
  Release(on_menu);
  Frame();
  EXPECT_EQ(menu.clicks, 0);
  EXPECT_EQ(hud, 0);
  // Down and up on the same one: that one.
  Press(hud_only);
  Frame();
  Release(hud_only + Vec2{100, 0});
  Frame();
  EXPECT_EQ(hud, 1);
  Press(on_menu);
  Frame();
  Release(on_menu + Vec2{50, 10});
  Frame();
  EXPECT_EQ(menu.clicks, 1);
}

TEST_F(LayersTest, EachPointerButtonKeepsItsOwnPress) {
  int a = 0, b = 0;
  Button("A", {100, 100, 200, 100}, 0, &a);
  Button("B", {600, 100, 200, 100}, 0, &b);
  // Left down on A, right down on B, the left slid over to B and let go there.
  Press({200, 150});
  eng.input().QueuePointerButton(1, true, {700, 150});
  Frame();
  Release({700, 150});
  Frame();
  EXPECT_EQ(b, 0) << "the left press began on A, not on B";
  EXPECT_EQ(a, 0);
}

TEST_F(LayersTest, APressTheInterfaceTookNeverReachesTheActions) {
  int hud = 0;
  Button("Hud", {0, 0, 200, 200}, 10, &hud);
  Frame();
  eng.input().QueueTap({100, 100});
  Frame();
  EXPECT_EQ(hud, 1);
  EXPECT_FALSE(eng.input().Pressed(engine::actions::kFire));
  // Held from the button and dragged onto the world: still the interface's.
  Press({100, 100});
  Frame();
  eng.input().QueuePointer({900, 600});
  Frame(3);
  EXPECT_FALSE(eng.input().Held(engine::actions::kFire));
  EXPECT_TRUE(eng.input().pressClaimed(0));
  Release({900, 600});
  Frame();
  EXPECT_FALSE(eng.input().Released(engine::actions::kFire));
  // A press on the world fires; a right press over the button does not aim.
  eng.input().QueueTap({900, 600});
  Frame();
  EXPECT_TRUE(eng.input().Pressed(engine::actions::kFire));
  eng.input().QueuePointerButton(1, true, {100, 100});
  Frame();
  EXPECT_FALSE(eng.input().Held(engine::actions::kAim));
  eng.input().QueuePointerButton(1, false, {100, 100});
  Frame();
  // The fire control as a key (a captured mouse) is no press of the pointer.
  eng.input().QueueKey("MouseLeft", true);
  Frame();
  EXPECT_TRUE(eng.input().Pressed(engine::actions::kFire));
}

TEST_F(LayersTest, ADialogIsALayerOfItsOwnWhileItIsUp) {
  int hud = 0, ok = 0;
  Button("Hud", {800, 500, 300, 100}, 10, &hud);
  engine::GameObject& dialog = Dialog("Question");
  auto& panel = eng.CreateObject("Dim", &dialog).AddComponent<engine::UiPanel>();
  panel.rect = {0, 0, 1, 1};
  panel.order = 100;
  Button("Ok", {800, 700, 300, 100}, 102, &ok, &dialog);
  Frame();
  EXPECT_TRUE(layers().HoldsPointer());
  EXPECT_EQ(layers().TopAt({900, 550}), layers().Find("Question"));
  Press({900, 750});
  Frame();
  EXPECT_TRUE(layers().OwnsPress("Question"));
  Release({900, 750});
  Frame();
  EXPECT_EQ(ok, 1);
  eng.input().QueueTap({900, 550});
  Frame();
  EXPECT_EQ(hud, 0) << "the dialog's backdrop covers the HUD";

  // Taken down while a press on it is held: the release clicks nothing anywhere.
  Press({900, 550});
  Frame();
  dialog.SetActive(false);
  EXPECT_EQ(layers().pressOwner(), nullptr);
  EXPECT_FALSE(layers().HoldsPointer());
  Release({900, 550});
  Frame();
  EXPECT_EQ(hud, 0);
  EXPECT_EQ(layers().TopAt({900, 550}), &eng.ui());
  eng.input().QueueTap({900, 550});
  Frame();
  EXPECT_EQ(hud, 1);
}

TEST_F(LayersTest, TheMenuHoldsThePointerWhileItDrawsAButton) {
  EXPECT_FALSE(layers().HoldsPointer());
  auto& menu = eng.CreateObject("Menu").AddComponent<Menu>();
  Frame();
  EXPECT_TRUE(layers().HoldsPointer());
  EXPECT_TRUE(layers().IsOverInterface({900, 450}));
  eng.input().QueuePointer({900, 450});
  Frame();
  EXPECT_TRUE(layers().PointerOverInterface());
  menu.SetEnabled(false);
  Frame();
  EXPECT_FALSE(layers().HoldsPointer());
  EXPECT_FALSE(layers().PointerOverInterface());
}

}  // namespace
