#pragma once
// Hides a list of scene objects when the component starts, once; objects shown later stay
// shown.
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

class DisableAtStart : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> m_Objects;

  void OnStart() override;
};
