#include "survival/player_component.h"

#include "engine/game_object.h"

PlayerEventHandler* PlayerComponent::Player() {
  if (!m_Player) m_Player = gameObject().GetComponentInParent<PlayerEventHandler>();
  return m_Player.get();
}

survival_kit::EntityEventHub* EntityComponent::Entity() {
  if (!m_Entity) m_Entity = gameObject().GetComponentInParent<survival_kit::EntityEventHub>();
  return m_Entity.get();
}

survival_kit::HudController* HudComponent::Controller() {
  if (!m_Controller)
    m_Controller = gameObject().GetComponentInParent<survival_kit::HudController>();
  if (!m_Controller) m_Controller = survival_kit::HudController::Instance();
  return m_Controller.get();
}

PlayerEventHandler* HudComponent::Player() {
  survival_kit::HudController* hud = Controller();
  return hud ? dynamic_cast<PlayerEventHandler*>(hud->Player()) : nullptr;
}
