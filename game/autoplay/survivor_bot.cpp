#include "game/autoplay/survivor_bot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "game/autoplay/taps.h"
#include "kits/fps/layers.h"
#include "kits/fps/npc_damage.h"
#include "kits/survival/items/inventory_manager.h"
#include "kits/survival/world/item_pickup.h"
#include "kits/survival/world/sleep_spot.h"
#include "mission/finish_point.h"
#include "session/game_actions.h"
#include "survival/player_event_handler.h"

namespace game {

namespace {

using engine::Vec2;
using engine::Vec3;
namespace actions = engine::actions;

// How fast the bot turns its view (degrees a frame) and how well it must face a way to walk.
constexpr float kTurnPerFrame = 8.f;
constexpr float kScanPerFrame = 1.5f;  // degrees of yaw a frame while looking around
constexpr float kWalkCone = 30.f;
// Frames between two presses of one action, so a tap lands before the next decision.
constexpr unsigned long long kTapGapFrames = 10;
// Without this much progress in kStuckSeconds the bot sidesteps for kSidestepSeconds.
constexpr float kStuckMetres = 0.5f;
constexpr float kStuckSeconds = 1.2f;
constexpr float kSidestepSeconds = 0.8f;

float WrapDegrees(float a) {
  a = std::fmod(a + 180.f, 360.f);
  if (a < 0) a += 360.f;
  return a - 180.f;
}

float Heading(const Vec3& v) {
  return glm::degrees(std::atan2(v.x, v.z));
}

enum class Status { Running, Done, Failed };

// One thing to do, with the longest it may take before the bot gives up on it.
struct Chore {
  std::string name;
  float seconds;
  std::function<Status()> step;
};

}  // namespace

struct SurvivorBot::State {
  engine::Engine* e = nullptr;
  PlayerEventHandler* hub = nullptr;
  survival_kit::InventoryManager* inv = nullptr;
  double now = 0;
  unsigned long long frame = 0;

  std::vector<Chore> chores;
  bool planned = false;
  double chore_started = -1;
  int step = 0;
  double step_at = 0;
  int tries = 0;
  bool was_alive = true;
  bool died_once = false;

  // Walking.
  Vec3 walk_point{0, 0, 0};
  Vec3 last_position{0, 0, 0};
  double progress_at = 0;
  double sidestep_until = -1;
  float sidestep_direction = 1;
  bool sprinting = false;
  // Pressing.
  unsigned long long last_tap = 0;
  double next_attack = 0;
  double next_eat = 0;
  bool aiming = false;
  float build_yaw = 0;

  engine::Input& in() { return e->input(); }
  engine::GameObject& body() { return hub->gameObject(); }
  engine::GameObject* camera() {
    for (engine::GameObject* c : body().children())
      if (c->name() == "MainCamera") return c;
    return nullptr;
  }
  Vec3 eye() {
    engine::GameObject* c = camera();
    return c ? c->transform().position() : body().transform().position() + engine::kUp * 1.6f;
  }
  Vec3 forward() {
    engine::GameObject* c = camera();
    return c ? c->transform().forward() : body().transform().forward();
  }
  float yaw() { return Heading(forward()); }
  float pitch() { return glm::degrees(std::asin(std::clamp(-forward().y, -1.f, 1.f))); }

  void Say(const std::string& what) { engine::log::Info("autoplay: survivor " + what); }

  bool TapAction(std::string_view action) {
    if (frame < last_tap + kTapGapFrames) return false;
    in().QueueActionTap(action);
    last_tap = frame;
    return true;
  }
  void Sprint(bool on) {
    if (on == sprinting) return;
    in().QueueAction(actions::kSprint, on);
    sprinting = on;
  }
  void Aim(bool on) {
    if (on == aiming) return;
    in().QueueAction(actions::kAim, on);
    aiming = on;
  }
  void Stop() {
    in().SetMove({0, 0});
    Sprint(false);
  }

  // Turns the view towards a world point; the error left, in degrees.
  float Face(const Vec3& point) {
    const Vec3 to = point - eye();
    const float length = glm::length(to);
    if (length < 1e-3f) return 0;
    const float dy = WrapDegrees(Heading(to) - yaw());
    const float dp = glm::degrees(std::asin(std::clamp(-to.y / length, -1.f, 1.f))) - pitch();
    in().AddLook({std::clamp(dy, -kTurnPerFrame, kTurnPerFrame),
                  std::clamp(dp, -kTurnPerFrame, kTurnPerFrame)});
    return std::max(std::abs(dy), std::abs(dp));
  }
  void TurnTo(float want_yaw, float want_pitch) {
    const float dy = WrapDegrees(want_yaw - yaw());
    in().AddLook({std::clamp(dy, -kTurnPerFrame, kTurnPerFrame),
                  std::clamp(want_pitch - pitch(), -kTurnPerFrame, kTurnPerFrame)});
  }

  // Walks to within `within` metres of a point on the ground; true once there.
  bool WalkTo(const Vec3& point, float within) {
    const Vec3 position = body().transform().position();
    Vec3 to = point - position;
    to.y = 0;
    const float distance = glm::length(to);
    if (distance <= within) {
      Stop();
      return true;
    }
    if (glm::length(walk_point - point) > 0.01f) {
      walk_point = point;
      last_position = position;
      progress_at = now;
      sidestep_until = -1;
    }
    const float error = WrapDegrees(Heading(to) - yaw());
    TurnTo(yaw() + error, 8.f);
    Sprint(distance > 8 && hub->Stamina.Get() > 25);
    if (now < sidestep_until) {
      in().SetMove({sidestep_direction, 0.4f});
      return false;
    }
    if (now - progress_at >= kStuckSeconds) {
      const bool stuck =
          std::abs(error) < kWalkCone && glm::length(position - last_position) < kStuckMetres;
      last_position = position;
      progress_at = now;
      if (stuck) {
        sidestep_until = now + kSidestepSeconds;
        sidestep_direction = -sidestep_direction;
        return false;
      }
    }
    in().SetMove({0, std::abs(error) < kWalkCone ? std::min(1.f, distance / 1.5f + 0.3f) : 0.f});
    return false;
  }

  // --- What a player sees -------------------------------------------------------------------
  std::string TextOf(const std::string& name) {
    engine::GameObject* o = e->Find(name);
    auto* t = o ? o->GetComponent<engine::UiText>() : nullptr;
    return t && t->enabled() ? t->text : "";
  }
  bool Shown(const std::string& name) { return e->Find(name) != nullptr; }
  int Count(const std::string& item) { return inv ? inv->CountOf(item) : 0; }
  int FoodCount() {
    int n = 0;
    if (!inv) return 0;
    for (const char* c : {survival_kit::kInventoryCollection, survival_kit::kHotbarCollection})
      if (survival_kit::ItemGrid* g = inv->Collection(c))
        for (const auto& slot : g->Slots)
          if (auto& item = slot.Holder->CurrentItem;
              item && item->Definition().Hand.Use == survival_kit::HandUse::Food)
            n += item->CurrentInStack();
    return n;
  }
  std::string InHand() {
    const auto& item = hub->EquippedItem.Get();
    return item ? item->Name() : "";
  }
  // A cell of a HUD grid, at its place on screen.
  Vec2 CellCentre(const std::string& name) {
    engine::GameObject* o = e->Find(name);
    auto* face = o ? o->GetComponent<engine::UiElement>() : nullptr;
    if (!face) return {-1, -1};
    const engine::Rect r = face->ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  survival_kit::ItemPickup* NearestPickup(const std::string& item) {
    survival_kit::ItemPickup* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    const Vec3 at = body().transform().position();
    for (survival_kit::ItemPickup* p : e->FindObjectsOfType<survival_kit::ItemPickup>()) {
      if (p->itemName != item || p->amount <= 0) continue;
      const float d = glm::length(p->transform().position() - at);
      if (d < best_d) {
        best_d = d;
        best = p;
      }
    }
    return best;
  }
  fps::NpcDamage* NearestCreature() {
    fps::NpcDamage* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    const Vec3 at = body().transform().position();
    for (fps::NpcDamage* npc : e->FindObjectsOfType<fps::NpcDamage>()) {
      if (npc->dead()) continue;
      const float d = glm::length(npc->transform().position() - at);
      if (d < best_d) {
        best_d = d;
        best = npc;
      }
    }
    return best;
  }
  bool WindowOpen() { return Shown("InventoryWindow"); }

  // --- Chores -------------------------------------------------------------------------------
  void Next(int to_step) {
    step = to_step;
    step_at = now;
  }
  bool Waited(double seconds) { return now - step_at >= seconds; }

  Status CloseWindows() {
    if (WindowOpen()) {
      TapAction(game_actions::kInventory);
      return Status::Running;
    }
    if (Shown("BuildingWheelMenu")) {
      Tap(*e, "CancelBuilding");
      return Status::Running;
    }
    return Status::Done;
  }

  Status Craft(const std::string& item, const std::string& category) {
    switch (step) {
      case 0: {
        const auto def = inv && inv->Catalog() ? inv->Catalog()->FindByName(item) : nullptr;
        if (!def || !inv->HasIngredients(*def, 1)) return Status::Failed;
        if (TapAction(game_actions::kCrafting)) Next(1);
        return Status::Running;
      }
      case 1:
        // A player takes in the page before tapping on it.
        if (!Shown("CraftingPage")) return Waited(1) ? Status::Failed : Status::Running;
        if (Waited(0.25) && Tap(*e, "SelectCategory(" + category + ")")) Next(2);
        return Status::Running;
      case 2:
        if (!Waited(0.1)) return Status::Running;
        for (int i = 0; i < 8; ++i) {
          const std::string name = "SelectRecipe(" + std::to_string(i) + ")";
          if (engine::UiButton* b = Tappable(*e, name); b && b->label == item) {
            Tap(*e, name);
            Next(3);
            return Status::Running;
          }
        }
        return Status::Failed;
      case 3:
        if (!Waited(0.1)) return Status::Running;
        if (!Tap(*e, "CraftItem")) return Status::Failed;
        Say("crafted " + item);
        Next(4);
        return Status::Running;
      default:
        return CloseWindows();
    }
  }

  Status Eat() {
    switch (step) {
      case 0:
        if (FoodCount() == 0) return Status::Failed;
        tries = FoodCount();
        if (TapAction(game_actions::kEat)) Next(1);
        return Status::Running;
      default:
        if (FoodCount() < tries) {
          Say("ate " + InHand());
          return Status::Done;
        }
        // The food goes in hand first and is eaten the frame after.
        return Waited(3) ? Status::Failed : Status::Running;
    }
  }

  Status Gather(const std::string& item) {
    survival_kit::ItemPickup* pickup = NearestPickup(item);
    if (step == 0) {
      if (!pickup) return Status::Failed;
      tries = Count(item);
      Next(1);
    }
    if (Count(item) > tries) {
      Stop();
      Say("gathered " + item + " (" + std::to_string(Count(item)) + ")");
      return Status::Done;
    }
    if (!pickup) return Status::Failed;
    const Vec3 at = pickup->transform().position();
    if (!WalkTo(at, 1.3f)) return Status::Running;
    Face(at + engine::kUp * 0.2f);
    if (TextOf("InteractionPrompt").rfind("Pick up " + item, 0) == 0) TapAction(actions::kInteract);
    return Status::Running;
  }

  Status Build(const std::string& piece, const std::string& material) {
    switch (step) {
      case 0:
        tries = Count(material);
        if (TapAction(game_actions::kBuildWheel)) Next(1);
        return Status::Running;
      case 1: {
        if (!Shown("BuildingWheelMenu")) return Waited(1) ? Status::Failed : Status::Running;
        for (int i = 0; i < 8; ++i) {
          engine::GameObject* b = e->Find("ChoosePiece(" + std::to_string(i) + ")");
          if (!b) continue;
          for (engine::GameObject* child : b->children())
            if (auto* t = child->GetComponent<engine::UiText>(); t && t->text == piece) {
              Tap(*e, b->name());
              build_yaw = yaw();
              Next(2);
              return Status::Running;
            }
        }
        return Status::Failed;
      }
      case 2: {
        // Look at open ground a few steps ahead; where it is blocked, turn and look again.
        if (Waited(1.5)) {
          step_at = now;
          build_yaw += 50.f;
        }
        TurnTo(build_yaw, 30.f);
        if (Count(material) < tries) {
          Say("built " + piece);
          Next(3);
          return Status::Running;
        }
        if (TextOf("BuildHint") == "Place " + piece && std::abs(pitch() - 30.f) < 3)
          TapAction(actions::kFire);
        return Status::Running;
      }
      case 3:
        if (!Shown("BuildingWheelMenu")) {
          TapAction(game_actions::kBuildWheel);
          return Status::Running;
        }
        Tap(*e, "CancelBuilding");
        return Status::Done;
      default:
        return Status::Done;
    }
  }

  Status SleepInBed() {
    survival_kit::SleepSpot* bed = nullptr;
    float best = std::numeric_limits<float>::max();
    for (survival_kit::SleepSpot* s : e->FindObjectsOfType<survival_kit::SleepSpot>()) {
      const float d = glm::length(s->transform().position() - body().transform().position());
      if (d < best) {
        best = d;
        bed = s;
      }
    }
    if (step == 0) {
      if (!bed) return Status::Failed;
      if (WalkTo(bed->transform().position(), 1.8f)) Next(1);
      return Status::Running;
    }
    if (step == 1) {
      if (hub->Sleep.Active()) {
        Next(2);
        return Status::Running;
      }
      TapAction(game_actions::kSleep);
      return Waited(3) ? Status::Failed : Status::Running;
    }
    if (hub->Sleep.Active()) return Status::Running;
    Say("slept; wakes where it will come back");
    return Status::Done;
  }

  Status Burn() {
    engine::GameObject* pit = e->Find("EmberPit");
    if (!pit) return Status::Failed;
    if (!hub->Alive()) {
      Stop();
      Say("died in the embers");
      died_once = true;
      return Status::Done;
    }
    WalkTo(pit->transform().position(), 0.2f);
    return Status::Running;
  }

  Status Respawn() {
    Stop();
    Aim(false);
    if (!hub->Alive() || hub->Sleep.Active()) return Status::Running;
    const Vec3 p = body().transform().position();
    Say("came back at " + std::to_string(static_cast<int>(std::lround(p.x))) + " " +
        std::to_string(static_cast<int>(std::lround(p.z))) + " with " +
        std::to_string(static_cast<int>(hub->Health.Get())) + " health");
    return Status::Done;
  }

  // Takes an item from the bag or the hotbar in hand; true once it is held.
  Status Equip(const std::string& item) {
    if (InHand() == item) {
      if (CloseWindows() != Status::Done) return Status::Running;
      Say("took " + item + " in hand");
      return Status::Done;
    }
    survival_kit::ItemGrid* bar = inv ? inv->Collection(survival_kit::kHotbarCollection) : nullptr;
    survival_kit::ItemGrid* bag =
        inv ? inv->Collection(survival_kit::kInventoryCollection) : nullptr;
    if (!bar || !bag) return Status::Failed;
    const auto find = [&](survival_kit::ItemGrid& g) {
      for (size_t i = 0; i < g.Slots.size(); ++i)
        if (auto& it = g.Slots[i].Holder->CurrentItem; it && it->Name() == item)
          return static_cast<int>(i);
      return -1;
    };
    if (const int slot = find(*bar); slot >= 0 && slot < 6) {
      if (WindowOpen()) {
        CloseWindows();
        return Status::Running;
      }
      TapAction(game_actions::kHotbarSlots[static_cast<size_t>(slot)]);
      return Status::Running;
    }
    const int from = find(*bag);
    if (from < 0) return Status::Failed;
    // In the bag: move it onto the hotbar in the bag window, tap by tap.
    if (!Shown("BagPage")) {
      TapAction(game_actions::kInventory);
      return Status::Running;
    }
    int to = 0;
    for (size_t i = 0; i < bar->Slots.size(); ++i)
      if (!bar->Slots[i].Holder->HasItem()) {
        to = static_cast<int>(i);
        break;
      }
    if (frame < last_tap + kTapGapFrames) return Status::Running;
    if (step % 2 == 0) {
      in().QueueTap(CellCentre("InventorySlot[" + std::to_string(from) + "]"));
    } else {
      in().QueueTap(CellCentre("HotbarSlot[" + std::to_string(to) + "]"));
      Say("taps " + item + " onto the hotbar");
    }
    last_tap = frame;
    ++step;
    return Status::Running;
  }

  // Arms itself for a hunt: the bow and arrows if they lie about, else a spear of its own. Each
  // part runs to its end before the next is chosen.
  Status Arm() {
    if (!NearestCreature()) return Status::Done;
    if (!part.empty()) return RunPart();
    if (Count("Bow") == 0 && NearestPickup("Bow"))
      return StartPart("bow", [this] { return Gather("Bow"); });
    if (Count("Bow") > 0 && Count("Arrow") < 40 && NearestPickup("Arrow"))
      return StartPart("arrows", [this] { return Gather("Arrow"); });
    if (Count("Bow") > 0 && Count("Arrow") > 0)
      return StartPart(
          "equip", [this] { return Equip("Bow"); }, /*last=*/true);
    if (Count("Wooden Spear") > 0)
      return StartPart(
          "equip", [this] { return Equip("Wooden Spear"); }, true);
    if (Crafting()) return Status::Running;  // the spear is on its way
    if (Count("Wood") < 3 && NearestPickup("Wood"))
      return StartPart("wood", [this] { return Gather("Wood"); });
    if (Count("Plant Fibre") < 2 && NearestPickup("Plant Fibre"))
      return StartPart("fibre", [this] { return Gather("Plant Fibre"); });
    if (Count("Wood") >= 3 && Count("Plant Fibre") >= 2)
      return StartPart("spear", [this] { return Craft("Wooden Spear", "Weapons"); });
    return Status::Failed;
  }
  // Something is being made: the HUD shows it above the hotbar.
  bool Crafting() { return !TextOf("CraftingProgress").empty(); }
  std::string part;
  std::function<Status()> part_step;
  bool part_last = false;
  Status StartPart(const std::string& name, std::function<Status()> run, bool last = false) {
    part = name;
    part_step = std::move(run);
    part_last = last;
    Next(0);
    return RunPart();
  }
  Status RunPart() {
    const Status s = part_step();
    if (s == Status::Running) return s;
    part.clear();
    Next(0);
    if (s == Status::Failed) return s;
    return part_last ? Status::Done : Status::Running;
  }

  Status Fight(fps::NpcDamage& npc) {
    const Vec3 target =
        npc.transform().position() + engine::kUp * (0.9f * npc.transform().lossyScale().y);
    const Vec3 at = body().transform().position();
    Vec3 flat = npc.transform().position() - at;
    flat.y = 0;
    const float distance = glm::length(flat);
    const std::string held = InHand();
    const bool bow = held == "Bow" && Count("Arrow") > 0;
    const float error = Face(target);
    if (bow) {
      // Keep the creature at a bow's distance: back away from one that comes close (too busy to
      // draw fully), hold still and aim at one in range, close in on one too far.
      if (distance < 11) {
        Aim(false);
        Sprint(distance < 7 && hub->Stamina.Get() > 15);
        in().SetMove({std::sin(static_cast<float>(now) * 0.7f) * 0.4f, -1});
      } else if (distance > 36) {
        Aim(false);
        Sprint(false);
        in().SetMove({0, 1});
      } else {
        Sprint(false);
        Aim(true);
        in().SetMove({0, 0});
      }
    } else {
      Aim(false);
      in().SetMove({0, distance > 2.2f ? 1.f : 0.f});
    }
    const float reach = bow ? 38.f : 2.8f;
    const float tolerance = std::max(1.f, glm::degrees(std::atan2(0.3f, std::max(distance, 0.1f))));
    if (error < tolerance && distance < reach && now >= next_attack && TapAction(actions::kFire))
      next_attack = now + (bow ? 0.95 : 0.85);
    return Status::Running;
  }

  Status Mission() {
    const bool hurt = hub->Health.Get() < 45;
    if ((hub->Hunger.Get() < 40 || hub->Thirst.Get() < 40 || hurt) && now >= next_eat &&
        FoodCount() > 0) {
      TapAction(game_actions::kEat);
      next_eat = now + 3;
    }
    const std::vector<FinishPoint*> points = e->FindObjectsOfType<FinishPoint>();
    if (!points.empty()) {
      Aim(false);
      const Vec3 at = points.front()->transform().position();
      Vec3 to = at - body().transform().position();
      to.y = 0;
      if (glm::length(to) < 0.3f) {
        in().SetMove({0, 1});  // step on so the volume notices
        return Status::Running;
      }
      WalkTo(at, 0.1f);
      return Status::Running;
    }
    fps::NpcDamage* npc = NearestCreature();
    if (!npc) {
      // Nothing to hunt: look around, as a player would; groups only bring out new creatures
      // behind a player's back.
      Stop();
      in().AddLook({kScanPerFrame, 0});
      return Status::Running;
    }
    const bool armed = (InHand() == "Bow" && Count("Arrow") > 0) || InHand() == "Wooden Spear";
    // Nothing to arm with: it fights with whatever it holds.
    if (!armed && Arm() != Status::Failed) return Status::Running;
    return Fight(*npc);
  }

  void Plan(bool hunt) {
    const auto add = [&](std::string name, float seconds, std::function<Status()> step_fn) {
      chores.push_back({std::move(name), seconds, std::move(step_fn)});
    };
    add("craft", 5, [this] { return Craft("Berry Mash", "Food"); });
    add("eat", 4, [this] { return Eat(); });
    add("gather wood", 15, [this] { return Gather("Wood"); });
    add("gather stone", 15, [this] { return Gather("Stone"); });
    add("build", 12, [this] { return Build("Campfire", "Stone"); });
    add("sleep", 15, [this] { return SleepInBed(); });
    add("burn", 25, [this] { return Burn(); });
    add("respawn", 30, [this] { return Respawn(); });
    if (hunt) add("arm", 60, [this] { return Arm(); });
  }
};

SurvivorBot::SurvivorBot() : state_(std::make_unique<State>()) {}
SurvivorBot::~SurvivorBot() = default;

bool SurvivorBot::BeforeFrame(engine::Engine& engine) {
  State& s = *state_;
  s.e = &engine;
  s.hub = engine.FindObjectOfType<PlayerEventHandler>();
  if (!s.hub) return false;
  s.inv = survival_kit::InventoryManager::Instance();
  s.now = engine.time().time;
  ++s.frame;
  if (engine.timeScale() <= 0) return true;

  if (!s.planned) {
    s.planned = true;
    s.Plan(!engine.FindObjectsOfType<fps::NpcDamage>().empty());
  }
  // A death the bot did not choose: back on its feet, then armed again.
  const bool alive = s.hub->Alive();
  if (s.was_alive && !alive && s.died_once &&
      (s.chores.empty() || s.chores.front().name != "respawn")) {
    s.Stop();
    s.Aim(false);
    s.chores.insert(s.chores.begin(), {"arm", 60, [&s] { return s.Arm(); }});
    s.chores.insert(s.chores.begin(), {"respawn", 30, [&s] { return s.Respawn(); }});
    s.chore_started = -1;
    s.Next(0);
    s.part.clear();
  }
  s.was_alive = alive;

  // Between chores, whatever window was left open closes first.
  if (s.chore_started < 0 && s.CloseWindows() != Status::Done) return true;
  if (s.chores.empty()) {
    s.Mission();
    return true;
  }
  Chore& chore = s.chores.front();
  if (s.chore_started < 0) {
    s.chore_started = s.now;
    s.Next(0);
    s.part.clear();
  }
  Status status = chore.step();
  if (status == Status::Running && s.now - s.chore_started > chore.seconds) {
    engine::log::Info("autoplay: survivor gave up on " + chore.name);
    status = Status::Failed;
  }
  if (status != Status::Running) {
    if (status == Status::Failed) engine::log::Info("autoplay: survivor could not " + chore.name);
    s.Stop();
    s.chores.erase(s.chores.begin());
    s.chore_started = -1;
  }
  return true;
}

}  // namespace game
