#pragma once
// What every front-end screen carries besides its own widgets: a camera, the ad controller
// (the first one created lives for the process), the background music (likewise), and the
// sound toggle where a screen offers one.
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "game/frontend/screen_layout.h"

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

class soudddss;

namespace game {

// The main camera of a front-end screen, under `parent` when given.
engine::GameObject& AddFrontEndCamera(engine::Scene& scene, engine::Vec3 position = {0, 1.5f, -5},
                                      engine::Vec3 euler = {0, 0, 0},
                                      engine::GameObject* parent = nullptr);
// The ad controller, and with `with_facade` the rewarded-video offer and its status line, which
// the screen's layout places (returned; empty without the facade).
struct RewardOffer {
  engine::Ref<engine::UiButton> button;
  engine::Ref<engine::UiText> line;
};
RewardOffer AddFrontEndAds(engine::Scene& scene, bool with_facade);
void AddMusic(engine::Scene& scene);
// The sound on/off button "PasueMusic" and its "SoundToggle" controller.
soudddss& AddSoundToggle(engine::Scene& scene, engine::GameObject* parent);
// A coin icon and the text that shows the balance (named `text_name`), in a box "NAMEBox".
struct CoinBox {
  engine::Ref<engine::UiPanel> box;
  engine::Ref<engine::UiImage> icon;
  engine::Ref<engine::UiText> text;
};
CoinBox AddCoinBox(engine::Scene& scene, engine::GameObject* parent, const std::string& text_name);
void PlaceCoinBox(const CoinBox& coins, const layout::Frame& f, const layout::Box& box);
// The standard top bar of a selection screen: back on the left, the title, the balance on the
// right; upright the title takes a row of its own under the other two. Returns the bar's bottom.
float PlaceTopBar(const layout::Frame& f, engine::UiElement* bar, engine::UiElement* edge,
                  engine::UiElement* back, engine::UiText* title, const CoinBox& coins);

}  // namespace game
