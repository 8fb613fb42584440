#include "options/options_model.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "platform/settings_keys.h"
#include "session/player_options.h"

namespace options {

namespace keys = platform::settings;

namespace {

std::string Percent(int v) {
  return std::to_string(v) + " %";
}

// A move in thousandths of the screen, shown in percent of it.
std::string Offset(int v) {
  const int tenths = v / 10;
  return (tenths > 0 ? "+" : "") + std::to_string(tenths) + " %";
}

}  // namespace

std::string Row::Shown() const {
  const int v = get ? get() : 0;
  switch (kind) {
    case RowKind::Toggle:
      return v ? "On" : "Off";
    case RowKind::Choice: {
      const int i = v - min;
      return i >= 0 && i < static_cast<int>(choices.size()) ? choices[static_cast<size_t>(i)] : "";
    }
    case RowKind::Action:
      return "";
    case RowKind::Slider:
      return format ? format(v) : std::to_string(v);
  }
  return "";
}

std::string ControlLabel(const std::string& control) {
  if (control == touch::kStick) return "Move stick";
  const std::string prefix = "Touch ";
  std::string name = control.rfind(prefix, 0) == 0 ? control.substr(prefix.size()) : control;
  if (name == "CountKill") return "Count kill";
  if (name == "ResetCreatures") return "Reset creatures";
  return name;
}

OptionsModel::OptionsModel(engine::Engine& engine) : engine_(engine) {
  const std::vector<std::string> names = ControlNames();
  if (!names.empty()) selected_ = names.front();
  Build();
}

void OptionsModel::Store(const std::function<void()>& write) {
  write();
  player_options::Refresh(engine_);
}

void OptionsModel::Build() {
  const auto slider = [&](std::string id, std::string label, const platform::IntSetting& key,
                          int step, std::function<std::string(int)> format = Percent) {
    Row r;
    r.id = std::move(id);
    r.label = std::move(label);
    r.kind = RowKind::Slider;
    r.min = key.info().min;
    r.max = key.info().max;
    r.step = step;
    r.format = std::move(format);
    r.get = [this, &key] { return key.Get(engine_.settings()); };
    r.set = [this, &key](int v) { Store([&] { key.Set(engine_.settings(), v); }); };
    return r;
  };
  const auto toggle = [&](std::string id, std::string label, const platform::FlagSetting& key) {
    Row r;
    r.id = std::move(id);
    r.label = std::move(label);
    r.kind = RowKind::Toggle;
    r.min = 0;
    r.max = 1;
    r.step = 1;
    r.get = [this, &key] { return key.Get(engine_.settings()) ? 1 : 0; };
    r.set = [this, &key](int v) { Store([&] { key.Set(engine_.settings(), v != 0); }); };
    return r;
  };
  const auto choice = [&](std::string id, std::string label, const platform::IntSetting& key,
                          std::vector<std::string> names) {
    Row r = slider(std::move(id), std::move(label), key, 1, nullptr);
    r.kind = RowKind::Choice;
    r.choices = std::move(names);
    return r;
  };

  Section controls{"Controls", "CONTROLS", {}};
  controls.rows = {
      slider("LookSpeed", "Look speed, all", keys::kLookSensitivity, 10),
      toggle("InvertAll", "Invert look, all", keys::kInvertLook),
      slider("TouchAcross", "Touch look across", keys::kLookTouchX, 10),
      slider("TouchUpDown", "Touch look up/down", keys::kLookTouchY, 10),
      toggle("TouchInvert", "Invert touch look", keys::kInvertTouch),
      slider("MouseAcross", "Mouse look across", keys::kLookMouseX, 10),
      slider("MouseUpDown", "Mouse look up/down", keys::kLookMouseY, 10),
      toggle("MouseInvert", "Invert mouse look", keys::kInvertMouse),
      slider("PadAcross", "Gamepad look across", keys::kLookPadX, 10),
      slider("PadUpDown", "Gamepad look up/down", keys::kLookPadY, 10),
      toggle("PadInvert", "Invert gamepad look", keys::kInvertPad),
      toggle("AimAssist", "Aim assist", keys::kAimAssist),
      toggle("AutoFire", "Fire when aimed at a creature", keys::kAutoFire),
      toggle("Vibration", "Vibration", keys::kVibration),
  };

  Section layout{"TouchLayout", "TOUCH LAYOUT", {}};
  {
    Row pick;
    pick.id = "Control";
    pick.label = "Control";
    pick.kind = RowKind::Choice;
    for (const std::string& c : ControlNames()) pick.choices.push_back(ControlLabel(c));
    pick.min = 0;
    pick.max = std::max(0, static_cast<int>(pick.choices.size()) - 1);
    pick.step = 1;
    pick.get = [this] {
      const std::vector<std::string> names = ControlNames();
      const auto it = std::find(names.begin(), names.end(), selected_);
      return it == names.end() ? 0 : static_cast<int>(it - names.begin());
    };
    pick.set = [this](int v) {
      const std::vector<std::string> names = ControlNames();
      if (v >= 0 && v < static_cast<int>(names.size())) selected_ = names[static_cast<size_t>(v)];
    };
    const auto tweak_row = [&](std::string id, std::string label, int min, int max, int step,
                               int touch::ControlTweak::*field,
                               std::function<std::string(int)> format) {
      Row r;
      r.id = std::move(id);
      r.label = std::move(label);
      r.min = min;
      r.max = max;
      r.step = step;
      r.format = std::move(format);
      r.get = [this, field] { return SelectedTweak().*field; };
      r.set = [this, field](int v) {
        touch::ControlTweak t = SelectedTweak();
        t.*field = v;
        SetSelectedTweak(t, true);
      };
      return r;
    };
    Row left;
    left.id = "LeftHanded";
    left.label = "Left-handed (mirrored)";
    left.kind = RowKind::Toggle;
    left.min = 0;
    left.max = 1;
    left.step = 1;
    left.get = [this] { return touch::Layout::tweaks().For(shape()).leftHanded ? 1 : 0; };
    left.set = [this](int v) {
      Store([&] { touch::WriteLeftHanded(engine_.settings(), shape(), v != 0); });
    };
    Row reset;
    reset.id = "ResetLayout";
    reset.label = "Reset this layout";
    reset.kind = RowKind::Action;
    reset.act = [this] { Store([&] { touch::ResetShape(engine_.settings(), shape()); }); };
    layout.rows = {
        pick,
        tweak_row("MoveAcross", "Move across", -500, 500, 10, &touch::ControlTweak::moveX, Offset),
        tweak_row("MoveUpDown", "Move up and down", -500, 500, 10, &touch::ControlTweak::moveY,
                  Offset),
        tweak_row("Size", "Size", keys::kTouchSize.info().min, keys::kTouchSize.info().max, 10,
                  &touch::ControlTweak::size, Percent),
        slider("Opacity", "Opacity of all controls", keys::kTouchOpacity, 10),
        left,
        reset,
    };
  }

  Section sound{"Sound", "SOUND", {}};
  sound.rows = {
      slider("Master", "Master volume", keys::kMasterVolume, 10),
      slider("Music", "Music", keys::kMusicVolume, 10),
      slider("Effects", "Effects", keys::kEffectsVolume, 10),
      slider("Interface", "Interface", keys::kInterfaceVolume, 10),
  };

  Section graphics{"Graphics", "GRAPHICS", {}};
  // A preset the player picks is theirs: the window no longer lowers it for slow frames.
  Row quality = choice("Quality", "Quality", keys::kGraphicsQuality, {"Low", "Medium", "High"});
  quality.set = [this](int v) {
    Store([&] {
      keys::kGraphicsQuality.Set(engine_.settings(), v);
      keys::kGraphicsQualityChosen.Set(engine_.settings(), true);
    });
  };
  graphics.rows = {
      quality,
      choice("FrameCap", "Frame rate limit", keys::kFrameCap, {"30", "60", "Unlimited"}),
      toggle("FrameTime", "Frame time readout", keys::kFrameTimeShown),
  };

  Section access{"Accessibility", "ACCESSIBILITY", {}};
  access.rows = {
      choice("TextSize", "Text size", keys::kTextSize, {"Small", "Normal", "Large"}),
      toggle("ColourSafe", "Colour-blind safe marks", keys::kColourSafe),
      toggle("Captions", "Captions for sounds", keys::kCaptions),
      toggle("ReducedFlashes", "Reduce flashes", keys::kReducedFlashes),
      slider("CameraShake", "Camera shake", keys::kScreenShake, 25),
  };

  sections_ = {controls, layout, sound, graphics, access};
}

std::string OptionsModel::FocusName() const {
  switch (focus_.zone) {
    case Zone::Tabs:
      return "Tab:" + shown().id;
    case Zone::Rows:
      return "Row:" + shown().rows[static_cast<size_t>(focus_.row)].id;
    case Zone::Done:
      return "Done";
  }
  return "";
}

Row& OptionsModel::FocusedRow() {
  return sections_[static_cast<size_t>(section_)].rows[static_cast<size_t>(focus_.row)];
}

void OptionsModel::Up() {
  const int rows = static_cast<int>(shown().rows.size());
  switch (focus_.zone) {
    case Zone::Tabs:
      focus_ = {Zone::Done, 0};
      break;
    case Zone::Rows:
      focus_ = focus_.row > 0 ? Focus{Zone::Rows, focus_.row - 1} : Focus{Zone::Tabs, 0};
      break;
    case Zone::Done:
      focus_ = rows > 0 ? Focus{Zone::Rows, rows - 1} : Focus{Zone::Tabs, 0};
      break;
  }
}

void OptionsModel::Down() {
  const int rows = static_cast<int>(shown().rows.size());
  switch (focus_.zone) {
    case Zone::Tabs:
      focus_ = rows > 0 ? Focus{Zone::Rows, 0} : Focus{Zone::Done, 0};
      break;
    case Zone::Rows:
      focus_ = focus_.row + 1 < rows ? Focus{Zone::Rows, focus_.row + 1} : Focus{Zone::Done, 0};
      break;
    case Zone::Done:
      focus_ = {Zone::Tabs, 0};
      break;
  }
}

void OptionsModel::Left() {
  if (focus_.zone == Zone::Tabs) {
    const int n = static_cast<int>(sections_.size());
    section_ = (section_ + n - 1) % n;
  } else if (focus_.zone == Zone::Rows) {
    Change(FocusedRow(), -1, false);
  }
}

void OptionsModel::Right() {
  if (focus_.zone == Zone::Tabs) {
    section_ = (section_ + 1) % static_cast<int>(sections_.size());
  } else if (focus_.zone == Zone::Rows) {
    Change(FocusedRow(), +1, false);
  }
}

bool OptionsModel::Accept() {
  switch (focus_.zone) {
    case Zone::Tabs:
      if (!shown().rows.empty()) focus_ = {Zone::Rows, 0};
      return true;
    case Zone::Rows:
      TapRow(focus_.row);
      return true;
    case Zone::Done:
      return false;
  }
  return true;
}

void OptionsModel::ShowSection(int index) {
  if (index < 0 || index >= static_cast<int>(sections_.size())) return;
  section_ = index;
  focus_ = {Zone::Tabs, 0};
}

void OptionsModel::StepRow(int row, int direction) {
  if (row < 0 || row >= static_cast<int>(shown().rows.size())) return;
  focus_ = {Zone::Rows, row};
  Change(FocusedRow(), direction, false);
}

void OptionsModel::TapRow(int row) {
  if (row < 0 || row >= static_cast<int>(shown().rows.size())) return;
  focus_ = {Zone::Rows, row};
  Row& r = FocusedRow();
  if (r.kind == RowKind::Action) {
    if (r.act) r.act();
  } else if (r.kind != RowKind::Slider) {
    Change(r, +1, true);  // a toggle flips, a choice moves on and comes round
  }
}

void OptionsModel::Change(Row& row, int direction, bool wrap) {
  if (row.kind == RowKind::Action || !row.get || !row.set) return;
  const int now = row.get();
  int next = now + direction * (row.kind == RowKind::Slider ? row.step : 1);
  if (row.kind == RowKind::Toggle) next = now ? 0 : 1;
  if (wrap && next > row.max) next = row.min;
  if (wrap && next < row.min) next = row.max;
  next = std::clamp(next, row.min, row.max);
  if (next != now) row.set(next);
}

touch::ScreenShape OptionsModel::shape() const {
  const engine::Screen& s = engine_.screen();
  return touch::ShapeOf(static_cast<float>(s.width), static_cast<float>(s.height));
}

std::vector<touch::ControlPlace> OptionsModel::Controls() const {
  const engine::Screen& s = engine_.screen();
  return touch::Layout::Current(static_cast<float>(s.width), static_cast<float>(s.height), s.dpi);
}

std::vector<std::string> OptionsModel::ControlNames() const {
  const engine::Screen& s = engine_.screen();
  std::vector<std::string> names;
  for (const touch::ControlPlace& p :
       touch::Layout::Defaults(static_cast<float>(s.width), static_cast<float>(s.height), s.dpi))
    if (touch::SlotOf(p.control) >= 0) names.push_back(p.control);
  return names;
}

void OptionsModel::SelectControl(const std::string& control) {
  const std::vector<std::string> names = ControlNames();
  if (std::find(names.begin(), names.end(), control) != names.end()) selected_ = control;
  pinch_size_ = 0;
}

touch::ControlTweak OptionsModel::SelectedTweak() const {
  return touch::Layout::tweaks().For(shape()).Of(selected_);
}

void OptionsModel::SetSelectedTweak(const touch::ControlTweak& t, bool store) {
  if (selected_.empty()) return;
  if (store) {
    Store([&] { touch::WriteControlTweak(engine_.settings(), shape(), selected_, t); });
    return;
  }
  touch::LayoutTweaks all = touch::Layout::tweaks();
  all.For(shape()).controls[selected_] = t;
  touch::Layout::Set(all);
}

void OptionsModel::DragSelected(int move_x, int move_y) {
  touch::ControlTweak t = SelectedTweak();
  t.moveX = std::clamp(move_x, -1000, 1000);
  t.moveY = std::clamp(move_y, -1000, 1000);
  dragging_ = true;
  SetSelectedTweak(t, false);
}

void OptionsModel::PinchSelected(float ratio) {
  touch::ControlTweak t = SelectedTweak();
  pinch_size_ = (pinch_size_ > 0 ? pinch_size_ : static_cast<float>(t.size)) * ratio;
  const int size = std::clamp(static_cast<int>(std::lround(pinch_size_)), 50, 200);
  pinch_size_ = std::clamp(pinch_size_, 50.f, 200.f);
  if (size == t.size) return;
  t.size = size;
  SetSelectedTweak(t, true);
}

void OptionsModel::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  SetSelectedTweak(SelectedTweak(), true);
}

}  // namespace options
