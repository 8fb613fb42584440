#include "kits/adsdk/ad_views.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace adsdk {

namespace {

constexpr engine::Color kInk{0.13f, 0.14f, 0.17f, 1};
constexpr engine::Color kMutedInk{0.38f, 0.39f, 0.43f, 1};
constexpr engine::Color kAdMark{0.98f, 0.8f, 0.18f, 1};
constexpr engine::Color kCallToAction{0.16f, 0.68f, 0.33f, 1};
constexpr engine::Color kGold{1.f, 0.82f, 0.25f, 1};
constexpr engine::Color kCountdownInk{1.f, 0.86f, 0.36f, 1};

const std::array<Creative, 3> kCreatives = {{
    {"Tidefall Kingdoms",
     "Build a fleet. Rule the islands.",
     "star",
     {0.07f, 0.42f, 0.52f, 1},
     "4.8"},
    {"Canyon Rally",
     "Drift through the dust. Beat the clock.",
     "clock",
     {0.62f, 0.2f, 0.16f, 1},
     "4.6"},
    {"Goldrush Valley", "Dig deep. Strike it rich.", "coin", {0.42f, 0.3f, 0.12f, 1}, "4.7"},
}};

engine::Color Shade(engine::Color c, float factor) {
  return {std::min(c.r * factor, 1.f), std::min(c.g * factor, 1.f), std::min(c.b * factor, 1.f),
          c.a};
}

// Places widgets in screen fractions, with helpers for pixel-true squares and for type that
// stays in proportion on a tall screen.
class Builder {
 public:
  Builder(engine::Engine& engine, engine::GameObject& root)
      : scene_(engine.keepAliveScene()),
        root_(root),
        w_(static_cast<float>(std::max(engine.screen().width, 1))),
        h_(static_cast<float>(std::max(engine.screen().height, 1))) {}

  bool portrait() const { return w_ < h_; }
  float w() const { return w_; }
  float h() const { return h_; }
  // Font size for text meant at `landscape` of the screen height on a wide screen.
  float Type(float landscape) const { return landscape * std::min(1.f, w_ / h_); }
  // The shorter side of the screen in pixels.
  float shorter() const { return std::min(w_, h_); }
  // A square `side` pixels wide, centred on the screen fractions (cx, cy).
  engine::Rect Square(float cx, float cy, float side) const {
    return {cx - side / w_ / 2, cy - side / h_ / 2, side / w_, side / h_};
  }
  // A rectangle given in pixels.
  engine::Rect Pixels(float x, float y, float width, float height) const {
    return {x / w_, y / h_, width / w_, height / h_};
  }

  engine::GameObject& Group(const char* name, engine::GameObject* parent = nullptr) {
    return scene_.CreateObject(name, parent ? parent : &root_);
  }
  engine::UiPanel& Panel(const char* name, engine::Rect rect, engine::Color color, int order,
                         engine::GameObject* parent = nullptr) {
    auto& p = Group(name, parent).AddComponent<engine::UiPanel>();
    p.rect = rect;
    p.color = color;
    p.order = order;
    return p;
  }
  engine::UiText& Text(const char* name, engine::Rect rect, const std::string& text, float size,
                       engine::Color color, int order, engine::GameObject* parent = nullptr,
                       engine::TextAlign align = engine::TextAlign::Center) {
    auto& t = Group(name, parent).AddComponent<engine::UiText>();
    t.rect = rect;
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.order = order;
    t.align = align;
    return t;
  }
  engine::UiImage& Picture(const char* name, engine::Rect rect, const char* sprite,
                           engine::Color color, int order, engine::GameObject* parent = nullptr) {
    auto& i = Group(name, parent).AddComponent<engine::UiImage>();
    i.rect = rect;
    i.sprite = sprite;
    i.color = color;
    i.order = order;
    return i;
  }
  // Buttons on these screens take taps while the game's input is blocked.
  engine::UiButton& Button(const char* name, engine::Rect rect, const char* label,
                           const char* sprite, engine::Color color, int order,
                           std::function<void()> on_click, engine::GameObject* parent = nullptr) {
    auto& b = Group(name, parent).AddComponent<engine::UiButton>();
    b.rect = rect;
    b.label = label;
    b.sprite = sprite;
    b.color = color;
    b.order = order;
    b.ignoresInputBlock = true;
    b.onClick = std::move(on_click);
    return b;
  }

 private:
  engine::Scene& scene_;
  engine::GameObject& root_;
  float w_, h_;
};

engine::Rect Inside(engine::Rect outer, float x, float y, float w, float h) {
  return {outer.x + x * outer.w, outer.y + y * outer.h, w * outer.w, h * outer.h};
}

}  // namespace

const Creative& CreativeAt(uint64_t n) {
  return kCreatives[n % kCreatives.size()];
}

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
  Builder b(engine, root);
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

  engine::GameObject& root = engine.keepAliveScene().CreateObject("AdFullScreen");
  root_ = engine::Ref<engine::GameObject>(root);
  Builder b(engine, root);
  const int back = kFullScreenOrder, art = kFullScreenOrder + 1, face = kFullScreenOrder + 2,
            top = kFullScreenOrder + 3, buttons = kFullScreenOrder + 10;
  auto& backdrop = root.AddComponent<engine::UiPanel>();
  backdrop.rect = {0, 0, 1, 1};
  backdrop.order = back;

  if (kind == FullScreenKind::ConsentDialog) {
    backdrop.color = {0, 0, 0, 0.72f};
    const engine::Rect card = b.portrait() ? engine::Rect{0.05f, 0.24f, 0.9f, 0.52f}
                                           : engine::Rect{0.2f, 0.15f, 0.6f, 0.7f};
    b.Panel("ConsentCard", card, {0.97f, 0.96f, 0.93f, 1}, art);
    const engine::Rect header = Inside(card, 0, 0, 1, 0.17f);
    b.Panel("ConsentHeader", header, {0.09f, 0.27f, 0.33f, 1}, face);
    const float header_px = header.h * b.h();
    b.Picture(
        "ConsentIcon",
        b.Square(header.x + header_px * 0.6f / b.w(), header.y + header.h / 2, header_px * 0.55f),
        "lock", engine::Color::White(), top);
    b.Text("AdTitle", Inside(card, 0.12f, 0, 0.76f, 0.17f), "Your privacy", b.Type(0.05f),
           engine::Color::White(), top);
    b.Text("ConsentText", Inside(card, 0.07f, 0.21f, 0.86f, 0.3f),
           "We and our advertising partners use data from this device, such as its advertising "
           "identifier, to show you ads that suit you and to measure how they do. Do you agree?",
           b.Type(0.034f), kInk, face);
    b.Text("ConsentNote", Inside(card, 0.07f, 0.53f, 0.86f, 0.14f),
           "If you decline you still see ads, but they are not chosen from your data. You can "
           "change your choice at any time.",
           b.Type(0.025f), kMutedInk, face);
    b.Button("ConsentDecline", Inside(card, 0.08f, 0.74f, 0.39f, 0.15f), "Decline", "",
             {0.33f, 0.36f, 0.42f, 1}, buttons, run(&Actions::decline));
    b.Button("ConsentAccept", Inside(card, 0.53f, 0.74f, 0.39f, 0.15f), "Accept", "",
             {0.9f, 0.45f, 0.1f, 1}, buttons, run(&Actions::accept));
    return;
  }

  const bool video = kind == FullScreenKind::RewardedVideo;
  backdrop.color = Shade(creative.brand, 0.35f);
  backdrop.color.a = 1;

  // The advertised game.
  const engine::Rect art_box = b.portrait() ? engine::Rect{0.04f, 0.12f, 0.92f, 0.66f}
                                            : engine::Rect{0.06f, 0.13f, 0.88f, 0.68f};
  b.Panel("AdCreative", art_box, creative.brand, art);
  b.Panel("AdCreativeGround", Inside(art_box, 0, 0.55f, 1, 0.45f), Shade(creative.brand, 0.62f),
          art);
  const float icon = 0.3f * b.shorter();
  const float icon_y = art_box.y + art_box.h * 0.28f;
  b.Picture("AdIcon", b.Square(0.5f, icon_y, icon), "circle", Shade(creative.brand, 1.45f), face);
  b.Picture("AdPicture", b.Square(0.5f, icon_y, icon * 0.62f), creative.picture, kGold, top);
  b.Text("AdHeadline", Inside(art_box, 0.05f, 0.54f, 0.9f, 0.15f), creative.headline,
         b.Type(0.075f), engine::Color::White(), face);
  b.Text("AdTagline", Inside(art_box, 0.05f, 0.69f, 0.9f, 0.1f), creative.tagline, b.Type(0.036f),
         {0.9f, 0.92f, 0.92f, 1}, face);
  const float star = 0.042f * b.shorter(), star_y = art_box.y + art_box.h * 0.87f;
  const float step = star * 1.15f / b.w();
  static const char* const kStarNames[] = {"AdRating[0]", "AdRating[1]", "AdRating[2]",
                                           "AdRating[3]", "AdRating[4]"};
  for (int i = 0; i < 5; ++i)
    b.Picture(kStarNames[i], b.Square(0.5f + (static_cast<float>(i) - 2.5f) * step, star_y, star),
              "star", kGold, face);
  b.Text("AdRatingText", {0.5f + 2.2f * step, star_y - star / b.h() / 2, 0.2f, star / b.h()},
         std::string(creative.rating) + "  |  Free", b.Type(0.03f), engine::Color::White(), face,
         nullptr, engine::TextAlign::Left);

  // The call to action under the art.
  const engine::Rect cta = b.portrait() ? engine::Rect{0.2f, 0.82f, 0.6f, 0.07f}
                                        : engine::Rect{0.37f, 0.845f, 0.26f, 0.095f};
  b.Panel("AdCallToAction", cta, kCallToAction, face);
  b.Text("AdCallToActionText", cta, "PLAY FREE", b.Type(0.042f), engine::Color::White(), top);

  // The "Ad" mark and what kind of ad this is.
  const engine::Rect mark = b.portrait() ? engine::Rect{0.03f, 0.025f, 0.09f, 0.035f}
                                         : engine::Rect{0.02f, 0.03f, 0.045f, 0.06f};
  b.Panel("AdMark", mark, kAdMark, top);
  b.Text("AdMarkText", mark, "Ad", b.Type(0.036f), kInk, top);
  b.Text("AdKind", {mark.x + mark.w + 0.012f, mark.y, 0.3f, mark.h},
         video ? "Rewarded video" : "Sponsored", b.Type(0.03f), {0.85f, 0.87f, 0.9f, 1}, top,
         nullptr, engine::TextAlign::Left);

  // Countdown and close control, top right.
  const engine::Rect pill = b.portrait() ? engine::Rect{0.3f, 0.075f, 0.42f, 0.04f}
                                         : engine::Rect{0.6f, 0.03f, 0.255f, 0.065f};
  engine::GameObject& pill_object = b.Group("AdCountdownPill");
  auto& pill_panel = pill_object.AddComponent<engine::UiPanel>();
  pill_panel.rect = pill;
  pill_panel.color = {0, 0, 0, 0.6f};
  pill_panel.order = top;
  countdown_pill_ = engine::Ref<engine::GameObject>(pill_object);
  const float pill_px = pill.h * b.h();
  if (video)
    b.Picture("AdCountdownCoin",
              b.Square(pill.x + pill_px * 0.6f / b.w(), pill.y + pill.h / 2, pill_px * 0.7f),
              "coin", kGold, top, &pill_object);
  const float inset = video ? pill_px * 0.9f / b.w() : 0;
  countdown_ = engine::Ref<engine::UiText>(
      b.Text("AdCountdown", {pill.x + inset, pill.y, pill.w - inset, pill.h}, "", b.Type(0.034f),
             kCountdownInk, top, &pill_object));
  const engine::Rect close = b.portrait() ? engine::Rect{0.74f, 0.018f, 0.23f, 0.05f}
                                          : engine::Rect{0.87f, 0.022f, 0.11f, 0.08f};
  auto& close_button = b.Button("CloseAd", close, "Close", "close", {0.16f, 0.17f, 0.21f, 0.95f},
                                buttons, run(&Actions::close));
  close_button.interactable = false;
  close_ = engine::Ref<engine::UiButton>(close_button);

  if (video) {
    b.Text("AdCloseHint",
           b.portrait() ? engine::Rect{0.3f, 0.12f, 0.67f, 0.03f}
                        : engine::Rect{0.5f, 0.1f, 0.48f, 0.03f},
           "Close now and the reward is lost", b.Type(0.024f), {0.85f, 0.87f, 0.9f, 1}, top,
           nullptr, engine::TextAlign::Right);
    const engine::Rect bar = Inside(art_box, 0, 0.985f, 1, 0.015f);
    b.Panel("AdProgressTrack", bar, {1, 1, 1, 0.25f}, top);
    auto& fill = b.Picture("AdProgress", bar, "", kCountdownInk, top);
    fill.fillAmount = 0;
    progress_ = engine::Ref<engine::UiImage>(fill);
  }
}

void FullScreenView::SetCountdown(const std::string& text) {
  if (countdown_) countdown_->text = text;
  if (countdown_pill_) countdown_pill_->SetActive(!text.empty());
}

void FullScreenView::SetProgress(float played) {
  if (progress_) progress_->fillAmount = std::clamp(played, 0.f, 1.f);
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
  countdown_pill_.reset();
  countdown_.reset();
  progress_.reset();
  close_.reset();
  actions_ = {};
}

bool FullScreenView::isOpen() const {
  return root_ && root_->activeSelf();
}

}  // namespace adsdk
