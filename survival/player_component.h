#pragma once
// Where the survivor's components find their hub. A PlayerComponent takes the PlayerEventHandler
// on its own object, else the nearest one up its parent chain, on first request, and keeps it;
// an EntityComponent does the same for any entity's hub (a creature's too); a HudComponent asks
// its HudController (on its object or above, else the scene's) for the player hub.
#include "engine/component.h"
#include "engine/ref.h"
#include "kits/survival/hub/entity_event_hub.h"
#include "kits/survival/presentation/hud_controller.h"
#include "survival/player_event_handler.h"

class PlayerComponent : public engine::Component {
 public:
  PlayerEventHandler* Player();

 private:
  engine::Ref<PlayerEventHandler> m_Player;
};

class EntityComponent : public engine::Component {
 public:
  survival_kit::EntityEventHub* Entity();

 private:
  engine::Ref<survival_kit::EntityEventHub> m_Entity;
};

class HudComponent : public engine::Component {
 public:
  survival_kit::HudController* Controller();
  PlayerEventHandler* Player();

 private:
  engine::Ref<survival_kit::HudController> m_Controller;
};
