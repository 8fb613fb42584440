#pragma once
// Makes a fixed set of creatures from one template at fixed spawn points: once when it starts,
// and again whenever the reset control (the game action ResetCreatures: the keyboard's O, or its
// touch control) goes down. Everything under the container counts as its creatures, and a reset
// removes it all before making the set anew.
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/scene.h"

class CannibalResetter : public engine::Component {
 public:
  engine::Prefab m_CannibalTemplate;
  // One creature at each, with the point's position and rotation.
  std::vector<engine::Ref<engine::GameObject>> m_SpawnPoints;
  // Parent of every creature made.
  engine::Ref<engine::GameObject> m_Container;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ResetCannibals();
};
