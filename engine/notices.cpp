#include "engine/notices.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Shows the line on show and hides itself otherwise; never takes a tap.
class NoticeToast final : public Component {
 public:
  UiText* text = nullptr;
  GameObject* strip = nullptr;

  void OnUpdate() override {
    const std::string line = engine().notices().Current();
    if (text) text->text = line;
    if (strip) strip->SetActive(!line.empty());
  }
};

}  // namespace

void Notices::Post(std::string text) {
  if (text.empty()) return;
  log::Warning(text);
  history_.push_back(text);
  if (history_.size() > kHistoryLimit) history_.erase(history_.begin());
  const double now = engine_.time().unscaledTime;
  if (text == Current()) return;
  current_ = std::move(text);
  shown_at_ = now;
  MakeToast();
}

std::string Notices::Current() const {
  if (current_.empty() || engine_.time().unscaledTime - shown_at_ >= kShowSeconds) return {};
  return current_;
}

void Notices::MakeToast() {
  if (toast_made_) return;
  toast_made_ = true;
  Scene& scene = engine_.keepAliveScene();
  GameObject& root = scene.CreateObject("NoticeToast");
  GameObject& strip = scene.CreateObject("Notice", &root);
  // The strip sits over the screen's own buttons for a few seconds: taps go through it.
  auto& group = strip.AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  group.interactable = false;
  panel_ = &strip.AddComponent<UiPanel>();
  text_ = &scene.CreateObject("NoticeText", &strip).AddComponent<UiText>();
  text_->text = current_;
  ApplyStyle();
  auto& toast = root.AddComponent<NoticeToast>();
  toast.text = text_;
  toast.strip = &strip;
}

void Notices::SetStyle(const NoticeStyle& style) {
  style_ = style;
  ApplyStyle();
}

void Notices::ApplyStyle() {
  if (!panel_ || !text_) return;
  panel_->rect = style_.rect;
  panel_->color = style_.panel;
  panel_->order = style_.order;
  text_->rect = style_.rect;
  text_->color = style_.text;
  text_->fontSize = style_.fontSize;
  text_->order = style_.order + 1;
}

}  // namespace engine
