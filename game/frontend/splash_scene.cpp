#include <algorithm>

#include "ads/ad_config.h"
#include "ads/ad_scene_objects.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "frontend/splash_base.h"
#include "game/content_reader.h"
#include "game/frontend/screen_layout.h"
#include "game/scene_builders.h"
#include "game/scene_names.h"

namespace game {

namespace {

struct SplashContent {
  int component = 1;  // 0 LogoSplash, 1 SplashScreen
  int next = static_cast<int>(Scenes::MainMenu);
  float wait = 2.5f;
  std::string title = "EMBERWILD";
  std::string subtitle;
};

SplashContent ReadSplash() {
  SplashContent c;
  ContentFile file("splash.json");
  if (!file.ok()) return SplashContent{};
  ContentObject root = file.root();
  root.ReadEnum("Component", c.component, {"LogoSplash", "SplashScreen"});
  root.ReadEnum("NextScene", c.next, SceneEnumNames());
  root.Read("WaitTime", c.wait);
  root.Read("Title", c.title);
  root.Read("Subtitle", c.subtitle);
  root.Finish();
  return file.ok() ? c : SplashContent{};
}

}  // namespace

void BuildSplashScene(engine::Scene& scene) {
  const SplashContent c = ReadSplash();
  AddAdController(scene, LoadAdConfig(engine::Engine::Get().assets()));
  auto& cam = scene.CreateObject("Main Camera");
  cam.AddComponent<engine::Camera>();

  auto& canvas = scene.CreateObject("Canvas");
  auto& bg = scene.CreateObject("Background", &canvas).AddComponent<engine::UiPanel>();
  bg.rect = {0, 0, 1, 1};
  bg.color = {0.08f, 0.05f, 0.04f, 1};
  auto& title = scene.CreateObject("Title", &canvas).AddComponent<engine::UiText>();
  title.rect = {0.1f, 0.35f, 0.8f, 0.15f};
  title.text = c.title;
  title.fontSize = 0.12f;
  title.color = {1, 0.55f, 0.15f, 1};
  auto& sub = scene.CreateObject("Subtitle", &canvas).AddComponent<engine::UiText>();
  sub.rect = {0.1f, 0.52f, 0.8f, 0.06f};
  sub.text = c.subtitle;
  sub.fontSize = 0.045f;
  // The title keeps its size across the screen's width whichever way the phone is held.
  layout::AddLayoutPass(scene, [t = engine::Ref<engine::UiText>(title),
                                s = engine::Ref<engine::UiText>(sub)](const layout::Frame& f) {
    const float u = f.u();
    layout::PutText(t.get(), f, layout::Box::Centred(f.w / 2, 0.43f * f.h, 0.9f * f.w, 130 * u),
                    std::min(100 * u, 0.12f * f.w));
    layout::PutText(s.get(), f,
                    layout::Box::Centred(f.w / 2, 0.43f * f.h + 100 * u, 0.9f * f.w, 50 * u),
                    30 * u);
  });

  auto& splash = scene.CreateObject("Splash");
  SplashBase* comp = nullptr;
  if (c.component == 0)
    comp = &splash.AddComponent<LogoSplash>();
  else
    comp = &splash.AddComponent<SplashScreen>();
  comp->NextScene = static_cast<Scenes>(c.next);
  comp->WaitTime = c.wait;
}

}  // namespace game
