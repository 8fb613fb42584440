/*
 * Turns clips that the audio system has started into short lines of text and lays them out in a
 * strip low on the screen. Each update takes the plays added since the last one, asks CaptionFor
 * for their wording and hands the results to the board, which handles repeats and expiry. Health
 * is watched alongside and puts its own line on the same board. The strip is then resized to the
 * lines still alive, or hidden when there are none.
 */
#include "game/gameplay/captions.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/frontend/widgets.h"
#include "kits/fps/first_person_player.h"
#include "platform/clips.h"
#include "session/player_options.h"
#include "survival/player_event_handler.h"

namespace game {

namespace clips = platform::clips;

namespace {

bool Contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

}  // namespace

// Works on the ground plane, so height is ignored. Looking along +Z with the source at (1, 0, 1)
// from the listener, ahead and side are both about 0.71, the angle is 45 degrees and the answer is
// "ahead right".
std::string DirectionWord(engine::Vec3 listener, engine::Vec3 forward, engine::Vec3 source) {
  engine::Vec2 f{forward.x, forward.z};
  engine::Vec2 to{source.x - listener.x, source.z - listener.z};
  // Too close to tell, or a view straight up or down: normalizing a zero vector would give no
  // usable direction.
  if (glm::length(to) < 0.5f || glm::length(f) < 1e-5f) return "";
  f = glm::normalize(f);
  to = glm::normalize(to);
  // Left-handed axes, +X right and +Z forward: the view's right is (f.y, -f.x) on the ground.
  const engine::Vec2 right{f.y, -f.x};
  const float ahead = glm::dot(f, to), side = glm::dot(right, to);
  const float degrees = glm::degrees(std::atan2(side, ahead));  // 0 ahead, + right
  const float a = std::abs(degrees);
  const std::string lr = degrees > 0 ? "right" : "left";
  // Sectors are 45 degrees wide, and an angle exactly on a border goes to the plain word: 67.5 is
  // "to the right", 157.5 is "behind".
  if (a <= 22.5f) return "ahead";
  if (a < 67.5f) return "ahead " + lr;
  if (a <= 112.5f) return "to the " + lr;
  if (a < 157.5f) return "behind " + lr;
  return "behind";
}

std::optional<std::string> CaptionFor(std::string_view clip, std::optional<engine::Vec3> source,
                                      engine::Vec3 listener, engine::Vec3 forward) {
  // These two carry no direction, even when the clip has a position.
  if (clip == clips::kCountdown) return "[Countdown ticking]";
  if (clip == clips::kReload) return "[Reloading]";
  const bool scream =
      clip == clips::kScream || Contains(clip, "_scream") || Contains(clip, "_howl");
  if (!scream) return std::nullopt;
  const std::string what = Contains(clip, "_howl") ? "[Creature howls" : "[Creature screams";
  const std::string where = source ? DirectionWord(listener, forward, *source) : "";
  return what + (where.empty() ? "" : ", " + where) + "]";
}

bool LowHealthWatch::Update(float share) {
  // A share of zero gives no caption and re-arms the watch, so a next life can warn again. The run
  // 0.2, 0.3, 0.2, 0.4, 0.25 returns true at the first and last values.
  if (!low_ && share > 0 && share <= kLow) {
    low_ = true;
    return true;
  }
  if (low_ && (share > kRecovered || share <= 0)) low_ = false;
  return false;
}

void CaptionBoard::Add(const std::string& text, double now) {
  // Dropping the same text first moves a repeat to the end with its full time. At most one line is
  // added per call, so erasing a single oldest line is enough to hold the limit.
  lines_.erase(std::remove_if(lines_.begin(), lines_.end(),
                              [&](const Line& l) { return l.until <= now || l.text == text; }),
               lines_.end());
  lines_.push_back({text, now + kSeconds});
  if (lines_.size() > kLines) lines_.erase(lines_.begin());
}

// Expired lines stay stored until the next Add, so the time is checked here as well.
std::vector<std::string> CaptionBoard::Lines(double now) const {
  std::vector<std::string> out;
  for (const Line& l : lines_)
    if (l.until > now) out.push_back(l.text);
  return out;
}

void Captions::OnStart() {
  // Only what starts from now on is captioned.
  seen_plays_ = engine().audio().plays();
}

float Captions::HealthShare() const {
  // The first event handler found decides, on a scale of 100; otherwise the first kit player with
  // a positive maximum does. With neither, health counts as full and no warning comes.
  for (PlayerEventHandler* hub : engine().FindObjectsOfType<PlayerEventHandler>())
    return std::clamp(hub->Health.Get() / 100.f, 0.f, 1.f);
  for (fps::FirstPersonPlayer* p : engine().live<fps::FirstPersonPlayer>().items())
    if (p->maximumHitPoints > 0) return std::clamp(p->hitPoints / p->maximumHitPoints, 0.f, 1.f);
  return 1.f;
}

void Captions::OnUpdate() {
  engine::Engine& e = engine();
  const double now = e.time().unscaledTime;
  const bool on = player_options::Current().captions;
  const engine::Audio& audio = e.audio();
  // Capped by the history's length so that stepping back from its end stays in range: 5 new plays
  // with 3 entries kept read just those 3.
  const long long fresh = std::min<long long>(audio.plays() - seen_plays_,
                                              static_cast<long long>(audio.history().size()));
  // Moved on even with captions off, so switching them on does not bring up old sounds.
  seen_plays_ = audio.plays();
  engine::Vec3 listener{0, 0, 0}, forward{0, 0, 1};
  if (engine::Camera* cam = engine::Camera::Main()) {
    listener = cam->transform().position();
    forward = cam->transform().forward();
  }
  if (on) {
    const auto& history = audio.history();
    for (auto it = history.end() - fresh; it != history.end(); ++it)
      if (auto caption = CaptionFor(it->clip, it->position, listener, forward))
        board_.Add(*caption, now);
  }
  // Update stands first in the condition so that the watch follows health while captions are off.
  if (low_.Update(HealthShare()) && on) board_.Add("[Low health]", now);

  std::string shown;
  int lines = 0;
  if (on)
    for (const std::string& line : board_.Lines(now)) {
      shown += (shown.empty() ? "" : "\n") + line;
      ++lines;
    }
  // The strip grows upwards from just above the hotbar, a line at a time.
  const float line = kLineHeight * e.screen().textScale;
  // Two lines at text scale 1 give 0.11, so the panel runs from 0.76 to 0.87.
  const float h = static_cast<float>(lines) * line + 0.02f;
  if (text) {
    text->text = shown;
    text->rect = {0.26f, kBottom - h + 0.01f, 0.48f, h - 0.02f};
    text->fontSize = line * 0.8f / e.screen().textScale;
  }
  if (panel) {
    panel->rect = {0.25f, kBottom - h, 0.5f, h};
    panel->gameObject().SetActive(!shown.empty());
  }
}

Captions& AddCaptions(engine::Scene& scene, engine::GameObject* hud, int order) {
  namespace ui = frontend_ui;
  auto& root = scene.CreateObject("Captions", hud);
  // Shown over play, never in the way of a finger on the view or the controls.
  root.AddComponentWith<engine::CanvasGroup>(
      [](engine::CanvasGroup& g) { g.blocksRaycasts = false; });
  auto& c = root.AddComponent<Captions>();
  c.panel =
      &ui::Panel(scene, &root, "CaptionPanel", {0.25f, 0.76f, 0.5f, 0.13f}, {0, 0, 0, 0.6f}, order);
  c.text = &ui::Text(scene, &root, "CaptionText", {0.26f, 0.765f, 0.48f, 0.12f}, "", 0.032f,
                     ui::colors::kText, engine::TextAlign::Center, order + 1);
  c.panel->gameObject().SetActive(false);
  return c;
}

}  // namespace game
