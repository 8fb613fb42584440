#include "game/gameplay/hud_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/frontend/screen_layout.h"
#include "game/gameplay/combat_hud.h"

namespace game {

namespace {

using layout::Box;
using layout::Frame;

template <class T>
std::vector<engine::Ref<T>> All(engine::Scene& scene, const std::string& name) {
  std::vector<engine::Ref<T>> out;
  for (const auto& o : scene.objects())
    if (o->name() == name)
      if (T* c = o->GetComponent<T>()) out.emplace_back(*c);
  return out;
}

template <class T>
engine::Ref<T> One(engine::Scene& scene, const std::string& name) {
  auto all = All<T>(scene, name);
  return all.empty() ? engine::Ref<T>() : all.front();
}

// All objects whose name starts with `prefix` and ends with `suffix`.
template <class T>
std::vector<engine::Ref<T>> Matching(engine::Scene& scene, const std::string& prefix,
                                     const std::string& suffix) {
  std::vector<engine::Ref<T>> out;
  for (const auto& o : scene.objects()) {
    const std::string& n = o->name();
    if (n.size() >= prefix.size() + suffix.size() && n.rfind(prefix, 0) == 0 &&
        n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
      if (T* c = o->GetComponent<T>()) out.emplace_back(*c);
  }
  return out;
}

struct Hud {
  engine::Ref<engine::UiText> instruction;
  engine::Ref<engine::UiButton> pause;
  engine::Ref<engine::UiPanel> timer;
  engine::Ref<engine::UiText> timer_text;
  engine::Ref<engine::UiPanel> kills;
  engine::Ref<engine::UiText> kills_label, count, slash, target;
  engine::Ref<engine::UiText> range, out_range;
  std::vector<engine::Ref<engine::UiPanel>> badges;
  std::vector<engine::Ref<engine::UiText>> badge_names;
  std::vector<engine::Ref<engine::UiPanel>> tutorial_panels;
  std::vector<engine::Ref<engine::UiText>> tutorial_texts;
  std::vector<engine::Ref<engine::UiButton>> tutorial_buttons;
};

void LayOut(const Hud& hud, const Frame& f) {
  const float u = f.u(), m = 16 * u;
  const float side = std::max(60 * u, f.target());
  layout::Put(hud.pause.get(), f, {m, m, side, side});
  const Box timer{f.w - m - 150 * u, m, 150 * u, side};
  layout::Put(hud.timer.get(), f, timer);
  layout::PutText(hud.timer_text.get(), f, timer, 36 * u);

  // The instruction: under the banner strip, between the corners when the screen is wide.
  // Upright, the combat HUD's health panel sits under the banner, so the instruction goes under
  // that, beside the ammo panel.
  const CombatHudPanels panels = CombatHudPanelsFor(f.w, f.h);
  float top = std::max(m + side, kPlayBannerStrip) + 10 * u;
  if (f.portrait()) top = std::max(top, (panels.health.y + panels.health.h) * f.h + 10 * u);
  const Box instruction = f.portrait() ? Box{m, top, panels.ammo.x * f.w - 10 * u - m, 80 * u}
                                       : Box{f.w * 0.2f, top, f.w * 0.6f, 80 * u};
  layout::PutText(hud.instruction.get(), f, instruction, 30 * u);

  // Down the left: the kill counter, then the character's name.
  const float left_top = f.portrait() ? instruction.bottom() + 10 * u : m + side + 12 * u;
  const Box kills{m, left_top, 180 * u, 54 * u};
  layout::Put(hud.kills.get(), f, kills);
  layout::PutText(hud.kills_label.get(), f, kills.Part(0, 0, 0.42f, 1), 24 * u);
  layout::PutText(hud.count.get(), f, kills.Part(0.42f, 0, 0.22f, 1), 36 * u);
  layout::PutText(hud.slash.get(), f, kills.Part(0.64f, 0, 0.08f, 1), 36 * u);
  layout::PutText(hud.target.get(), f, kills.Part(0.72f, 0, 0.26f, 1), 36 * u);
  const Box badge{m, kills.bottom() + 10 * u, 180 * u, 48 * u};
  for (const auto& b : hud.badges) layout::Put(b.get(), f, badge);
  for (const auto& t : hud.badge_names) layout::PutText(t.get(), f, badge.Inset(10 * u, 0), 30 * u);

  // A miss is noted, not alarmed: small, under the aim point.
  const Box note = Box::Centred(f.w / 2, f.h / 2 + 44 * u, 360 * u, 30 * u);
  layout::PutText(hud.out_range.get(), f, note, 22 * u);
  layout::PutText(hud.range.get(), f, {note.x, note.bottom(), note.w, note.h}, 22 * u);

  // Tutorial messages: a box in the middle, its button below the text.
  const float box_w = f.portrait() ? f.w * 0.88f : std::clamp(f.w * 0.5f, 480 * u, 700 * u);
  const Box panel = Box::Centred(f.w / 2, f.h / 2, box_w, 330 * u);
  for (const auto& p : hud.tutorial_panels) layout::Put(p.get(), f, panel);
  for (const auto& t : hud.tutorial_texts)
    layout::PutText(t.get(), f, {panel.x + 24 * u, panel.y + 20 * u, panel.w - 48 * u, 200 * u},
                    28 * u);
  const float button_h = std::max(60 * u, f.target());
  for (const auto& b : hud.tutorial_buttons)
    layout::Put(
        b.get(), f,
        Box::Centred(panel.cx(), panel.bottom() - 24 * u - button_h / 2, 220 * u, button_h));
}

}  // namespace

void AddHudLayout(engine::Scene& scene) {
  Hud hud;
  hud.instruction = One<engine::UiText>(scene, "InstructionText");
  hud.pause = One<engine::UiButton>(scene, "PauseGame");
  hud.timer = One<engine::UiPanel>(scene, "Timer");
  hud.timer_text = One<engine::UiText>(scene, "Timer_txt");
  hud.kills = One<engine::UiPanel>(scene, "KillCounter");
  hud.kills_label = One<engine::UiText>(scene, "KillsLabel");
  hud.count = One<engine::UiText>(scene, "counterText");
  hud.slash = One<engine::UiText>(scene, "KillsSlash");
  hud.target = One<engine::UiText>(scene, "TargetText");
  hud.range = One<engine::UiText>(scene, "RangeText");
  hud.out_range = One<engine::UiText>(scene, "OutRangeText");
  hud.badges = Matching<engine::UiPanel>(scene, "Players[", ".Badge");
  hud.badge_names = Matching<engine::UiText>(scene, "Players[", ".Name");
  hud.tutorial_panels = All<engine::UiPanel>(scene, "MsgPanel");
  hud.tutorial_texts = Matching<engine::UiText>(scene, "Instruction[", "].Text");
  hud.tutorial_buttons = Matching<engine::UiButton>(scene, "ShowInstruction(", ")");
  if (auto* out = hud.out_range.get()) out->color = {0.86f, 0.82f, 0.74f, 0.85f};
  layout::AddLayoutPass(scene, [hud](const Frame& f) { LayOut(hud, f); });
}

}  // namespace game
