#include "kits/adsdk/ad_views.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace adsdk {

BannerPixels BannerSizePixels(MaxBannerSize size, const engine::Screen& screen) {
  const float full = static_cast<float>(screen.width);
  switch (size) {
    case MaxBannerSize::Width300Height50:
      return {300, 50};
    case MaxBannerSize::Width300Height250:
      return {300, 250};
    case MaxBannerSize::Width320Height50:
      return {320, 50};
    case MaxBannerSize::Width336Height280:
      return {336, 280};
    case MaxBannerSize::Width468Height60:
      return {468, 60};
    case MaxBannerSize::Width728Height90:
      return {728, 90};
    case MaxBannerSize::Width970Height90:
      return {970, 90};
    case MaxBannerSize::Width970Height250:
      return {970, 250};
    case MaxBannerSize::ScreenWidthHeight50:
      return {full, 50};
    case MaxBannerSize::ScreenWidthHeight90:
      return {full, 90};
    case MaxBannerSize::ScreenWidthHeight250:
      return {full, 250};
    case MaxBannerSize::ScreenWidthHeight280:
      return {full, 280};
  }
  return {320, 50};
}

engine::Rect BannerRect(BannerPosition position, BannerPixels pixels,
                        const engine::Screen& screen) {
  const float sw = static_cast<float>(std::max(screen.width, 1));
  const float sh = static_cast<float>(std::max(screen.height, 1));
  const float w = std::min(pixels.width / sw, 1.f);
  const float h = std::min(pixels.height / sh, 1.f);
  engine::Rect r{0, 0, w, h};
  switch (position) {
    case BannerPosition::TopLeft:
      break;
    case BannerPosition::TopCenter:
      r.x = (1 - w) / 2;
      break;
    case BannerPosition::TopRight:
      r.x = 1 - w;
      break;
    case BannerPosition::Centered:
      r.x = (1 - w) / 2;
      r.y = (1 - h) / 2;
      break;
    case BannerPosition::BottomLeft:
      r.y = 1 - h;
      break;
    case BannerPosition::BottomCenter:
      r.x = (1 - w) / 2;
      r.y = 1 - h;
      break;
    case BannerPosition::BottomRight:
      r.x = 1 - w;
      r.y = 1 - h;
      break;
  }
  return r;
}

void BannerView::Place(engine::Engine& engine, BannerPosition position, MaxBannerSize size) {
  if (!root_) {
    engine::GameObject& root = engine.keepAliveScene().CreateObject("AdBanner");
    auto& panel = root.AddComponent<engine::UiPanel>();
    panel.order = kBannerOrder;
    panel.color = {0.92f, 0.92f, 0.88f, 1};
    engine::GameObject& text = engine.keepAliveScene().CreateObject("AdBannerLabel", &root);
    auto& label = text.AddComponent<engine::UiText>();
    label.order = kBannerOrder + 1;
    label.text = "Advertisement";
    label.color = {0.15f, 0.15f, 0.15f, 1};
    label.fontSize = 0.025f;
    root_ = engine::Ref<engine::GameObject>(root);
    panel_ = engine::Ref<engine::UiPanel>(panel);
    label_ = engine::Ref<engine::UiText>(label);
  }
  const engine::Rect rect =
      BannerRect(position, BannerSizePixels(size, engine.screen()), engine.screen());
  if (panel_) panel_->rect = rect;
  if (label_) label_->rect = rect;
}

void BannerView::SetVisible(bool visible) {
  if (root_) root_->SetActive(visible);
}

void BannerView::Remove(engine::Engine& engine) {
  if (root_) {
    root_->SetActive(false);
    engine.Destroy(*root_);
  }
  root_.reset();
  panel_.reset();
  label_.reset();
}

bool BannerView::visible() const {
  return root_ && root_->activeSelf();
}

void FullScreenView::Build(engine::Engine& engine) {
  engine::Scene& scene = engine.keepAliveScene();
  engine::GameObject& root = scene.CreateObject("AdFullScreen");
  auto& panel = root.AddComponent<engine::UiPanel>();
  panel.rect = {0, 0, 1, 1};
  panel.order = kFullScreenOrder;
  panel.color = {0.02f, 0.02f, 0.03f, 1};

  auto add_text = [&](const char* name, engine::Rect rect, float size) -> engine::UiText& {
    engine::GameObject& o = scene.CreateObject(name, &root);
    auto& t = o.AddComponent<engine::UiText>();
    t.rect = rect;
    t.order = kFullScreenOrder + 1;
    t.fontSize = size;
    return t;
  };
  // Buttons on this screen take taps while the game's input is blocked.
  auto add_button =
      [&](const char* name, engine::Rect rect, const char* label,
          std::function<void()> FullScreenView::Actions::*action) -> engine::UiButton& {
    engine::GameObject& o = scene.CreateObject(name, &root);
    auto& b = o.AddComponent<engine::UiButton>();
    b.rect = rect;
    b.order = kFullScreenOrder + 2;
    b.label = label;
    b.ignoresInputBlock = true;
    b.onClick = [this, action] {
      // A copy: the action usually closes this screen, which clears the actions.
      const std::function<void()> fn = actions_.*action;
      if (fn) fn();
    };
    return b;
  };

  title_ = engine::Ref<engine::UiText>(add_text("AdTitle", {0.1f, 0.3f, 0.8f, 0.1f}, 0.07f));
  body_ = engine::Ref<engine::UiText>(add_text("AdCountdown", {0.1f, 0.45f, 0.8f, 0.1f}, 0.04f));
  close_ = engine::Ref<engine::UiButton>(
      add_button("CloseAd", {0.88f, 0.03f, 0.09f, 0.08f}, "Close", &Actions::close));
  accept_ = engine::Ref<engine::UiButton>(
      add_button("ConsentAccept", {0.28f, 0.65f, 0.2f, 0.1f}, "Accept", &Actions::accept));
  decline_ = engine::Ref<engine::UiButton>(
      add_button("ConsentDecline", {0.52f, 0.65f, 0.2f, 0.1f}, "Decline", &Actions::decline));
  root_ = engine::Ref<engine::GameObject>(root);
}

void FullScreenView::Open(engine::Engine& engine, const FullScreenLayout& layout, Actions actions) {
  if (!root_) Build(engine);
  actions_ = std::move(actions);
  if (title_) title_->text = layout.title;
  if (body_) body_->text = layout.body;
  if (close_) {
    close_->gameObject().SetActive(layout.close_button);
    close_->interactable = false;
  }
  if (accept_) accept_->gameObject().SetActive(layout.consent_buttons);
  if (decline_) decline_->gameObject().SetActive(layout.consent_buttons);
  if (root_) root_->SetActive(true);
}

void FullScreenView::SetBody(const std::string& text) {
  if (body_) body_->text = text;
}

void FullScreenView::SetCloseInteractable(bool interactable) {
  if (close_) close_->interactable = interactable;
}

void FullScreenView::Close() {
  if (root_) root_->SetActive(false);
  actions_ = {};
}

void FullScreenView::Remove(engine::Engine& engine) {
  if (root_) {
    root_->SetActive(false);
    engine.Destroy(*root_);
  }
  root_.reset();
  actions_ = {};
}

bool FullScreenView::isOpen() const {
  return root_ && root_->activeSelf();
}

}  // namespace adsdk
