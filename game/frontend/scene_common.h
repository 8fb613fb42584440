#pragma once
// What every front-end screen carries besides its own widgets: a camera, the ad controller
// (the first one created lives for the process), the background music (likewise), and the
// sound toggle where a screen offers one.
#include "engine/math.h"
#include "engine/ui.h"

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
void AddFrontEndAds(engine::Scene& scene, bool with_facade);
void AddMusic(engine::Scene& scene);
// The sound on/off button "PasueMusic" and its "SoundToggle" controller.
soudddss& AddSoundToggle(engine::Scene& scene, engine::GameObject* parent, engine::Rect rect);
// A coin icon and the text that shows the balance; returns the text (named `text_name`).
engine::UiText& AddCoinBox(engine::Scene& scene, engine::GameObject* parent,
                           const std::string& text_name, engine::Rect rect);

}  // namespace game
