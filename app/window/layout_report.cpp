#include "app/window/layout_report.h"

#include <cstdio>
#include <sstream>

#include "app/window/touch_controls.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/gui.h"
#include "engine/interface_layers.h"
#include "engine/screen_metrics.h"
#include "engine/ui.h"

namespace app {

namespace {

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) continue;
    out += c;
  }
  return out + "\"";
}

std::string Array(const engine::Rect& r) {
  char text[128];
  std::snprintf(text, sizeof text, "[%.1f, %.1f, %.1f, %.1f]", r.x, r.y, r.w, r.h);
  return text;
}

struct List {
  std::ostringstream out;
  bool first = true;
  void Add(const std::string& name, const engine::Rect& r) {
    out << (first ? "\n    " : ",\n    ") << "{\"name\": " << Quoted(name)
        << ", \"rect\": " << Array(r) << "}";
    first = false;
  }
  std::string str() const { return "[" + out.str() + (first ? "]" : "\n  ]"); }
};

}  // namespace

std::string LayoutReportPath(const std::string& png_path) {
  const std::string ext = ".png";
  const bool png = png_path.size() >= ext.size() &&
                   png_path.compare(png_path.size() - ext.size(), ext.size(), ext) == 0;
  return (png ? png_path.substr(0, png_path.size() - ext.size()) : png_path) + ".layout.json";
}

std::string LayoutReportJson(engine::Engine& engine, const TouchLayout* touch) {
  const engine::Screen& screen = engine.screen();
  const engine::InterfaceLayers& layers = engine.interfaceLayers();
  std::ostringstream out;
  out << "{\n  \"width\": " << screen.width << ",\n  \"height\": " << screen.height
      << ",\n  \"minTarget\": " << engine::MinTouchTargetPixels(screen) << ",\n  \"banner\": ";
  engine::GameObject* banner = engine.Find("AdBanner");
  auto* strip = banner ? banner->GetComponent<engine::UiPanel>() : nullptr;
  out << (strip && banner->activeInHierarchy() ? Array(strip->ScreenRect()) : "null");

  List buttons;
  for (engine::UiElement* e : engine.ui().DrawList()) {
    auto* b = dynamic_cast<engine::UiButton*>(e);
    if (!b || !b->CanBeClicked() || b->EffectiveAlpha() <= 0.002f) continue;
    const engine::Rect r = b->ScreenRect();
    const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    // A button covered by a dialog or an advertisement is not one a tap can reach.
    if (layers.TopAt(centre) != engine.ui().LayerOf(*b)) continue;
    if (engine.ui().ButtonAt(centre, engine.ui().LayerOf(*b)) != b) continue;
    buttons.Add(b->gameObject().name(), r);
  }
  for (const engine::GuiCommand& c : engine.gui().commands()) {
    if (c.kind != engine::GuiCommand::Kind::Button) continue;
    const engine::Vec2 centre{c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2};
    if (layers.TopAt(centre) != &engine.gui()) continue;
    buttons.Add(c.text, c.rect);
  }
  out << ",\n  \"buttons\": " << buttons.str();

  // What play shows to be read, dialogs over it or not: a banner over it hides it all the same.
  List readouts;
  for (engine::GameObject* o : engine.FindAllWithTag(engine::kReadoutTag)) {
    auto* panel = o->GetComponent<engine::UiPanel>();
    if (!panel || !o->activeInHierarchy() || !panel->enabled() || panel->EffectiveAlpha() <= 0.002f)
      continue;
    readouts.Add(o->name(), panel->ScreenRect());
  }
  out << ",\n  \"readouts\": " << readouts.str();

  List controls;
  if (touch) {
    for (const TouchButton& b : touch->buttons) {
      // ButtonAt's grace around each circle counts as its hit area.
      const float r = b.radius * 1.1f;
      controls.Add(b.control, {b.center.x - r, b.center.y - r, 2 * r, 2 * r});
    }
    const float s = touch->stickRadius;
    controls.Add("Touch Stick", {touch->stickCenter.x - s, touch->stickCenter.y - s, 2 * s, 2 * s});
  }
  out << ",\n  \"touch\": " << controls.str() << "\n}\n";
  return out.str();
}

}  // namespace app
