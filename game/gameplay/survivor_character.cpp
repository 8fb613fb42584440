#include "game/gameplay/survivor_character.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/input.h"
#include "kits/fps/hooks.h"
#include "kits/fps/npc_damage.h"
#include "kits/sky/sky_controller.h"
#include "kits/survival/building/build_piece.h"
#include "kits/survival/items/item_catalog.h"
#include "kits/survival/vitals/vitals_settings.h"
#include "mission/game_controller.h"
#include "presentation/weather_changer.h"
#include "session/game_manager.h"
#include "survival/inventory_grid_settings.h"
#include "survival/player_event_handler.h"
#include "survival/raycast_manager.h"
#include "survival/scriptable_singleton.h"
#include "survival/startup_items.h"
#include "survival/survivor.h"
#include "survival/survivor_hud.h"

namespace game {

namespace {

using survival_kit::HealthChangeData;

// A creature's side of the survivor's blows: its hub approves a hit while it stands, and the
// hit takes its hit points.
class CreatureHub : public survival_kit::EntityEventHub {
 public:
  void OnCreate() override {
    ChangeHealth.SetTryer({this, &CreatureHub::TryHit});
    ChangeHealth.AddListener({this, &CreatureHub::OnHit});
  }
  void OnDestroy() override {
    ChangeHealth.RemoveTryer({this, &CreatureHub::TryHit});
    ChangeHealth.RemoveListener({this, &CreatureHub::OnHit});
  }

 private:
  fps::NpcDamage* Npc() { return gameObject().GetComponent<fps::NpcDamage>(); }
  bool TryHit(HealthChangeData& change) {
    fps::NpcDamage* npc = Npc();
    return npc && !npc->dead() && change.Delta < 0;
  }
  void OnHit(const HealthChangeData& change) {
    if (fps::NpcDamage* npc = Npc()) {
      npc->ApplyDamage(-change.Delta);
      Health.Set(npc->dead() ? 0.f : npc->hitPoints);
    }
  }
};

PlayerEventHandler* HuntedSurvivor() {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return nullptr;
  PlayerEventHandler* hub = e->FindObjectOfType<PlayerEventHandler>();
  return hub && hub->Alive() ? hub : nullptr;
}

}  // namespace

std::vector<touch::OnScreenButton> SurvivorTouchButtons() {
  using touch::ButtonPlace;
  return {{"Touch Fire", "HIT", ButtonPlace::Main},
          {"Touch Crouch", "CROUCH"},
          {"Touch Interact", "USE"},
          {"Touch Jump", "JUMP"},
          {"Touch Eat", "EAT"},
          {"Touch Sprint", "RUN"},
          {"Touch Aim", "AIM"},
          {"Touch Inventory", "BAG", ButtonPlace::Tool},
          {"Touch Crafting", "CRAFT", ButtonPlace::Tool},
          {"Touch Build", "BUILD", ButtonPlace::Tool},
          {"Touch Rotate", "TURN", ButtonPlace::Tool},
          {"Touch Sleep", "SLEEP", ButtonPlace::Tool}};
}

engine::GameObject& BuildSurvivorCharacter(engine::Scene& scene, const std::string& name,
                                           const CharacterContent& character,
                                           const CharacterTuning& tuning) {
  survival::SurvivorSetup setup;
  setup.name = name;
  setup.body = character.BodyColor;
  setup.items = ScriptableSingleton<survival_kit::ItemCatalog>::Instance();
  setup.pieces = ScriptableSingleton<survival_kit::BuildingCatalog>::Instance();
  if (auto vitals = ScriptableSingleton<survival_kit::VitalsSettings>::Instance())
    setup.vitals = *vitals;
  // The selection screen shows these figures beside the bars: play keeps them true.
  setup.vitals.WalkSpeed = tuning.walkSpeed;
  setup.vitals.RunSpeed = tuning.sprintSpeed;
  // Vitals run from 0 to 100, as the settings' per-second figures assume.
  if (tuning.sprintSeconds > 0) setup.vitals.RunStaminaPerSecond = 100.f / tuning.sprintSeconds;
  if (auto grid = ScriptableSingleton<InventoryGridSettings>::Instance()) setup.grid = *grid;
  if (auto start = ScriptableSingleton<survival::StartingItems>::Instance())
    setup.startingItems = *start;
  engine::GameObject& survivor = survival::BuildSurvivor(scene, setup);
  // Things lie on the ground, well below the eyes: the view reaches them from a step away.
  if (auto* ray = survivor.GetComponent<RaycastManager>()) ray->m_RayLength = 2.6f;
  survival::BuildSurvivorHud(scene, survivor);
  survivor.AddComponentWith<touch::TouchButtons>(
      [](touch::TouchButtons& b) { b.buttons = SurvivorTouchButtons(); });
  survivor.AddComponent<SurvivorPause>();
  survivor.AddComponent<SleepPassesTime>();
  return survivor;
}

void AddCreatureHubs(engine::Scene& scene) {
  for (const auto& o : scene.objects())
    if (o->GetComponent<fps::NpcDamage>() && !o->GetComponent<survival_kit::EntityEventHub>())
      o->AddComponent<CreatureHub>();
}

void InstallSurvivorHunting() {
  fps::Hooks& h = fps::hooks();
  h.otherPlayer = []() -> engine::GameObject* {
    PlayerEventHandler* hub = HuntedSurvivor();
    return hub ? &hub->gameObject() : nullptr;
  };
  h.strikeOtherPlayer = [](engine::GameObject& player, float damage, const engine::Vec3& from) {
    if (auto* hub = player.GetComponent<PlayerEventHandler>())
      hub->ChangeHealth.Try(HealthChangeData::Of(-damage, from));
  };
}

void Burning::OnUpdate() {
  PlayerEventHandler* hub = HuntedSurvivor();
  const float dt = engine().time().deltaTime;
  if (!hub || dt <= 0) return;
  const engine::Vec3 d = hub->transform().position() - transform().position();
  if (std::abs(d.y) >= 1.f || glm::length(engine::Vec2{d.x, d.z}) > radius) {
    burning_ = false;
    return;
  }
  // The first touch burns at once, then every tick while the feet stay in the embers.
  since_burn_ += dt;
  if (burning_ && since_burn_ < tickSeconds) return;
  burning_ = true;
  since_burn_ = 0;
  hub->ChangeHealth.Try(
      HealthChangeData::Of(-damagePerTick, transform().position() + engine::kUp * 0.5f));
}

void SurvivorPause::OnUpdate() {
  if (!engine().input().Pressed(engine::actions::kPause)) return;
  engine::GameObject* tagged = engine().FindWithTag(GameManager::ControllerTag);
  auto* controller = tagged ? tagged->GetComponent<GameController>() : nullptr;
  if (!controller) return;
  engine::GameObject* menu = controller->Game_Elements.PauseMenu.get();
  if (menu && menu->activeSelf()) {
    controller->ResumeGame();
    menu->SetActive(false);
  } else if (engine().timeScale() > 0 && !GameManager::Instance().GameStatus) {
    controller->PauseGame();
    if (menu) menu->SetActive(true);
  }
}

void SleepPassesTime::OnStart() {
  if (auto* hub = gameObject().GetComponent<PlayerEventHandler>()) {
    hub->Sleep.AddStopListener({this, &SleepPassesTime::OnWake});
    hooked_ = hub;
  }
}

void SleepPassesTime::OnDestroy() {
  if (auto* hub = dynamic_cast<PlayerEventHandler*>(hooked_.get()))
    hub->Sleep.RemoveStopListener({this, &SleepPassesTime::OnWake});
}

void SleepPassesTime::OnWake() {
  auto* hub = gameObject().GetComponent<PlayerEventHandler>();
  if (!hub || !hub->Alive()) return;  // dying in one's sleep passes no night
  auto* cycle = engine().FindObjectOfType<Weather_changer>();
  auto* sky = engine().FindObjectOfType<sky::SkyController>();
  if (!cycle) return;
  const float hour = cycle->Timess;
  const bool night = hour >= nightFrom || hour < nightUntil;
  float next = night ? morningHour : hour + dayNapHours;
  if (next >= 24) next -= 24;
  cycle->Timess = next;
  if (sky) sky->SetHour(next);
}

}  // namespace game
