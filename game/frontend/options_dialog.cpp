#include "game/frontend/options_dialog.h"

#include <string>

#include "engine/ui.h"
#include "engine/ui_layer.h"
#include "game/frontend/widgets.h"
#include "kits/touch/layout_tweaks.h"
#include "options/options_model.h"
#include "options/options_screen.h"

namespace game {

namespace {

namespace ui = frontend_ui;
namespace colors = frontend_ui::colors;
using engine::Rect;

// More slots than any screen shows at once; the dialog shows as many as fit.
constexpr int kSlots = 10;
constexpr int kMarks = 24;

std::string Indexed(const std::string& name, int i) {
  return name + "[" + std::to_string(i) + "]";
}

}  // namespace

engine::GameObject& BuildOptionsDialog(engine::Scene& scene, engine::GameObject* parent,
                                       int order) {
  auto& dim = ui::Panel(scene, parent, "Options", {0, 0, 1, 1}, colors::kDim, order);
  engine::GameObject& root = dim.gameObject();
  root.AddComponent<engine::UiLayer>();
  auto& screen = root.AddComponent<options::OptionsScreen>();
  const Rect none{0, 0, 0, 0};  // laid out by the screen for the screen's shape

  engine::Color frame = colors::kPanel;
  frame.a = 1;  // opens over other dialogs, whose buttons must not show through
  screen.frame = &ui::Panel(scene, &root, "OptionsFrame", none, frame, order + 1);
  screen.title = &ui::Text(scene, &root, "OptionsTitle", none, "OPTIONS", 0.055f, colors::kGold,
                           engine::TextAlign::Center, order + 2);
  const char* tab_names[] = {"CONTROLS", "TOUCH LAYOUT", "SOUND", "GRAPHICS", "ACCESSIBILITY"};
  for (int i = 0; i < 5; ++i)
    screen.tabs.push_back(&ui::Button(
        scene, &root, "ShowSection(" + std::to_string(i) + ")", none, tab_names[i], colors::kSlate,
        ui::Bind(screen, &options::OptionsScreen::ShowSection, i), order + 3));
  for (int i = 0; i < kSlots; ++i) {
    options::OptionsScreen::Slot s;
    // The row's strip holds its parts; the label is the row's own button (a tap flips a toggle
    // or moves a choice on), beside the arrows rather than under them.
    s.back = &ui::Panel(scene, &root, Indexed("OptionStrip", i), none, colors::kSlate, order + 3);
    engine::GameObject* row = &s.back->gameObject();
    s.focus = &ui::Panel(scene, row, Indexed("OptionFocus", i), none, colors::kGold, order + 2);
    s.row = &ui::Button(scene, row, Indexed("OptionRow", i), none, "", colors::kSlate,
                        ui::Bind(screen, &options::OptionsScreen::TapSlot, i), order + 4);
    s.label = &ui::Text(scene, row, Indexed("OptionLabel", i), none, "", 0.03f, colors::kText,
                        engine::TextAlign::Left, order + 5);
    s.bar = &ui::Bar(scene, row, Indexed("OptionBar", i), none, order + 4);
    s.bar->fillColor = {0.55f, 0.3f, 0.1f, 0.9f};
    s.value = &ui::Text(scene, row, Indexed("OptionValue", i), none, "", 0.03f, colors::kText,
                        engine::TextAlign::Center, order + 5);
    s.less = &ui::Button(scene, row, Indexed("OptionLess", i), none, "", colors::kSlate,
                         ui::Bind(screen, &options::OptionsScreen::StepSlot, i, -1), order + 5);
    s.less->sprite = "arrow_left";
    s.more = &ui::Button(scene, row, Indexed("OptionMore", i), none, "", colors::kSlate,
                         ui::Bind(screen, &options::OptionsScreen::StepSlot, i, +1), order + 5);
    s.more->sprite = "arrow_right";
    screen.slots.push_back(s);
  }
  screen.pageUp = &ui::Button(scene, &root, "PageUp", none, "PREVIOUS", colors::kSlate,
                              ui::Bind(screen, &options::OptionsScreen::Page, -1), order + 3);
  screen.pageDown = &ui::Button(scene, &root, "PageDown", none, "NEXT", colors::kSlate,
                                ui::Bind(screen, &options::OptionsScreen::Page, +1), order + 3);
  screen.done = &ui::Button(scene, &root, "CloseOptions", none, "DONE", colors::kGreen,
                            ui::Bind(screen, &options::OptionsScreen::Close), order + 3);

  screen.preview =
      &ui::Panel(scene, &root, "OptionsPreview", none, {0.16f, 0.2f, 0.14f, 1}, order + 3);
  for (int i = 0; i < kMarks; ++i)
    screen.marks.push_back(&ui::Image(scene, &screen.preview->gameObject(),
                                      Indexed("PreviewControl", i), none, "circle", colors::kText,
                                      order + 4));
  screen.previewHint = &ui::Text(scene, &screen.preview->gameObject(), "OptionsPreviewHint", none,
                                 "Drag a control to move it, pinch to size it.", 0.028f,
                                 colors::kMuted, engine::TextAlign::Center, order + 4);
  root.SetActive(false);
  return root;
}

}  // namespace game
