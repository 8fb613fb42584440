#include "kits/survival/brain/target_roster.h"

#include "engine/engine.h"
#include "kits/survival/hub/scene_singleton.h"

namespace survival {

TargetRoster& TargetRoster::Of(engine::Engine& engine) {
  using Slot = survival_kit::SceneSingleton<TargetRoster>;
  TargetRoster* roster = Slot::Get();
  if (!roster || &roster->engine() != &engine) {
    roster = &engine.CreateObject("CreatureTargets").AddComponent<TargetRoster>();
    Slot::Set(roster);
  }
  return *roster;
}

const std::vector<engine::Ref<engine::GameObject>>& TargetRoster::Tagged(const std::string& tag,
                                                                         float interval) {
  Entry* entry = nullptr;
  for (Entry& e : entries_)
    if (e.tag == tag) entry = &e;
  if (!entry) {
    entries_.emplace_back();
    entries_.back().tag = tag;
    entry = &entries_.back();
  }
  const double now = engine().time().time;
  // One that went away or was switched off (a character switch) is looked for again at once.
  bool stale = false;
  for (const auto& o : entry->objects) {
    const engine::GameObject* g = o.get();
    stale = stale || !g || !g->activeInHierarchy();
  }
  const uint64_t frame = engine().time().frameCount;
  // Without a target the scene looks again each frame (once for all its creatures), so a player
  // that turns up is hunted at once.
  const bool none = entry->objects.empty() && frame != entry->searched_in;
  if (!entry->gathered || stale || none || now >= entry->next) {
    entry->gathered = true;
    entry->next = now + interval;
    entry->searched_in = frame;
    entry->objects.clear();
    for (engine::GameObject* o : engine().FindAllWithTag(tag)) entry->objects.emplace_back(o);
    ++searches_;
  }
  return entry->objects;
}

}  // namespace survival
