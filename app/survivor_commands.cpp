#include "app/survivor_commands.h"

#include <cmath>
#include <cstdlib>

#include "app/script.h"
#include "engine/engine.h"
#include "kits/survival/hub/entity_event_hub.h"
#include "kits/survival/hub/local_player_registry.h"

namespace app {

namespace {

bool Number(const std::string& s, float* out) {
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  *out = static_cast<float>(v);
  return true;
}

std::optional<std::string> Hurt(const ScriptCommand& c) {
  if (c.args.size() != 1 && c.args.size() != 4) return "takes AMOUNT, or AMOUNT X Y Z";
  float values[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < c.args.size(); ++i)
    if (!Number(c.args[i], &values[i])) return "'" + c.args[i] + "' is not a number";
  if (values[0] <= 0) return "AMOUNT is the damage and must be above 0";
  survival_kit::PlayerHub* hub = survival_kit::LocalPlayerRegistry::Get();
  if (!hub) return "there is no player hub in play (is the survivor the character?)";
  const engine::Vec3 from{values[1], values[2], values[3]};
  if (!hub->ChangeHealth.Try(survival_kit::HealthChangeData::Of(-values[0], from)))
    return "the player's health change refused the damage (is the player dead?)";
  return std::string();
}

std::optional<std::string> ExpectValue(const ScriptCommand& c) {
  survival_kit::PlayerHub* hub = survival_kit::LocalPlayerRegistry::Get();
  if (!hub) return "there is no player hub in play (is the survivor the character?)";
  const std::string& member = c.args[0];
  const std::optional<survival_kit::MemberReading> reading = hub->ReadMember(member);
  if (!reading) return "the player hub has no member " + member;
  std::vector<std::string> want(c.args.begin() + 1, c.args.end());
  std::string want_text;
  for (const std::string& w : want) want_text += (want_text.empty() ? "" : " ") + w;
  const std::string shows = member + " is " + reading->text;
  if (reading->numbers.empty()) {
    if (reading->text != want_text) return shows;
    return std::string();
  }
  // A flag may be written as a word.
  if (want.size() == 1 && (want[0] == "true" || want[0] == "false"))
    want[0] = want[0] == "true" ? "1" : "0";
  if (want.size() != reading->numbers.size())
    return member + " holds " + std::to_string(reading->numbers.size()) + " number(s), not " +
           std::to_string(want.size()) + " (" + reading->text + ")";
  for (size_t i = 0; i < want.size(); ++i) {
    float v = 0;
    if (!Number(want[i], &v)) return "'" + want[i] + "' is not a number";
    if (std::abs(v - reading->numbers[i]) > 0.01f) return shows;
  }
  return std::string();
}

}  // namespace

std::optional<std::string> RunSurvivorCommand(const ScriptCommand& c, engine::Engine&) {
  if (c.name == "hurt") return Hurt(c);
  if (c.name == "expect-value") return ExpectValue(c);
  return std::nullopt;
}

}  // namespace app
