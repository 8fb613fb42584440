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

// ---- Banner ------------------------------------------------------------------------------

void BannerView::Place(engine::Engine& engine, BannerPosition position, MaxBannerSize size,
                       const Creative& creative) {
  Remove(engine);
  engine::GameObject& root = engine.keepAliveScene().CreateObject("AdBanner");
  root_ = engine::Ref<engine::GameObject>(root);
  ViewBuilder b(engine, root);
  const engine::Rect frac =
      BannerRect(position, BannerSizePixels(size, engine.screen()), engine.screen());
  auto& panel = root.AddComponent<engine::UiPanel>();
  panel.rect = frac;
  panel.order = kBannerOrder;
  panel.color = {0.98f, 0.98f, 0.96f, 1};

  // Laid out in pixels: a banner has a fixed pixel size whatever the screen.
  const float x = frac.x * b.w(), y = frac.y * b.h(), w = frac.w * b.w(), h = frac.h * b.h();
  const int order = kBannerOrder + 1;
  struct Boxes {
    engine::Rect icon, headline, tagline, action;
    float headline_px, tagline_px;
  } box;
  const bool strip = h < w * 0.4f;
  if (strip) {
    // A strip: icon, two lines of text, the call to action at the right.
    const float pad = std::max(3.f, h * 0.12f);
    const float icon = std::min(h - 2 * pad, w * 0.3f);
    const float cta_w = std::min(w * 0.24f, 120.f), cta_h = std::min(h * 0.56f, 40.f);
    const float text_x = x + pad + icon + pad;
    const float text_w = std::max(w - (text_x - x) - cta_w - 2 * pad, 1.f);
    box = {b.Pixels(x + pad, y + pad, icon, icon),
           b.Pixels(text_x, y + h * 0.14f, text_w, h * 0.42f),
           b.Pixels(text_x, y + h * 0.54f, text_w, h * 0.34f),
           b.Pixels(x + w - pad - cta_w, y + (h - cta_h) / 2, cta_w, cta_h),
           std::min(h * 0.3f, 20.f),
           std::min(h * 0.22f, 15.f)};
  } else {
    // A rectangle: the icon above, the text under it, the call to action at the foot.
    const float pad = std::max(4.f, h * 0.05f);
    const float icon = std::min(w * 0.4f, h * 0.36f);
    const float cta_w = std::min(w * 0.5f, 180.f), cta_h = std::min(h * 0.14f, 40.f);
    const float text_y = y + 2 * pad + icon;
    box = {b.Pixels(x + (w - icon) / 2, y + 2 * pad, icon, icon),
           b.Pixels(x + pad, text_y, w - 2 * pad, h * 0.14f),
           b.Pixels(x + pad, text_y + h * 0.14f, w - 2 * pad, h * 0.1f),
           b.Pixels(x + (w - cta_w) / 2, y + h - 2 * pad - cta_h, cta_w, cta_h),
           std::min(h * 0.09f, 24.f),
           std::min(h * 0.055f, 15.f)};
  }
  b.Panel("AdBannerIcon", box.icon, creative.brand, order);
  b.Picture("AdBannerPicture", Inside(box.icon, 0.15f, 0.15f, 0.7f, 0.7f), creative.picture, kGold,
            order + 1);
  const engine::TextAlign align = strip ? engine::TextAlign::Left : engine::TextAlign::Center;
  b.Text("AdBannerLabel", box.headline, creative.headline, box.headline_px / b.h(), kInk, order,
         nullptr, align);
  b.Text("AdBannerTagline", box.tagline, creative.tagline, box.tagline_px / b.h(), kMutedInk, order,
         nullptr, align);
  b.Panel("AdBannerAction", box.action, kCallToAction, order);
  b.Text("AdBannerActionText", box.action, "INSTALL", box.action.h * 0.42f, engine::Color::White(),
         order + 1);
  // The "Ad" mark over the top left corner, as the ad networks require.
  const float mark_h = std::min(14.f, h * 0.3f);
  const engine::Rect mark = b.Pixels(x, y, mark_h * 1.7f, mark_h);
  b.Panel("AdBannerMark", mark, kAdMark, order + 2);
  b.Text("AdBannerMarkText", mark, "Ad", mark_h * 0.8f / b.h(), kInk, order + 3);

  root.SetActive(visible_);
}

void BannerView::SetVisible(bool visible) {
  visible_ = visible;
  if (root_) root_->SetActive(visible);
}

void BannerView::Remove(engine::Engine& engine) {
  if (root_) {
    root_->SetActive(false);
    engine.Destroy(*root_);
  }
  root_.reset();
}

bool BannerView::visible() const {
  return root_ && root_->activeSelf();
}

// ---- Full-screen ads and the consent dialog ----------------------------------------------

void FullScreenView::Open(engine::Engine& engine, FullScreenKind kind, const Creative& creative,
                          Actions actions) {
  Remove(engine);
  actions_ = std::move(actions);
  // A copy: the action usually closes this screen, which clears the actions.
  auto run = [this](std::function<void()> Actions::*action) {
    return [this, action] {
      const std::function<void()> fn = actions_.*action;
      if (fn) fn();
    };
  };
  switch (kind) {
    case FullScreenKind::ConsentDialog:
      consent_.Open(engine, run(&Actions::accept), run(&Actions::decline));
      break;
    case FullScreenKind::Interstitial:
    case FullScreenKind::RewardedVideo:
      creative_.Open(engine, kind == FullScreenKind::RewardedVideo, creative, run(&Actions::close));
      break;
    case FullScreenKind::None:
      break;
  }
}

void FullScreenView::SetCountdown(const std::string& text) {
  creative_.SetCountdown(text);
}

void FullScreenView::SetProgress(float played) {
  creative_.SetProgress(played);
}

void FullScreenView::SetCloseInteractable(bool interactable) {
  creative_.SetCloseInteractable(interactable);
}

void FullScreenView::Close() {
  consent_.Close();
  creative_.Close();
  actions_ = {};
}

void FullScreenView::Remove(engine::Engine& engine) {
  consent_.Remove(engine);
  creative_.Remove(engine);
  actions_ = {};
}

bool FullScreenView::isOpen() const {
  return consent_.isOpen() || creative_.isOpen();
}

}  // namespace adsdk
