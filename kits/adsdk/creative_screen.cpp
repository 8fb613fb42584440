#include "kits/adsdk/creative_screen.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "kits/adsdk/view_builder.h"

namespace adsdk {

void CreativeScreen::Open(engine::Engine& engine, bool video, const Creative& creative,
                          std::function<void()> on_close) {
  Remove(engine);
  engine::Color backdrop = Shade(creative.brand, 0.35f);
  backdrop.a = 1;
  engine::GameObject& root = FullScreenRoot(engine, kLayerName, backdrop);
  root_ = engine::Ref<engine::GameObject>(root);
  ViewBuilder b(engine, root);
  const int art = kFullScreenOrder + 1, face = kFullScreenOrder + 2, top = kFullScreenOrder + 3,
            buttons = kFullScreenOrder + 10;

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
                                buttons, std::move(on_close));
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

void CreativeScreen::SetCountdown(const std::string& text) {
  if (countdown_) countdown_->text = text;
  if (countdown_pill_) countdown_pill_->SetActive(!text.empty());
}

void CreativeScreen::SetProgress(float played) {
  if (progress_) progress_->fillAmount = std::clamp(played, 0.f, 1.f);
}

void CreativeScreen::SetCloseInteractable(bool interactable) {
  if (close_) close_->interactable = interactable;
}

void CreativeScreen::Close() {
  if (root_) root_->SetActive(false);
}

void CreativeScreen::Remove(engine::Engine& engine) {
  if (root_) {
    root_->SetActive(false);
    engine.Destroy(*root_);
  }
  root_.reset();
  countdown_pill_.reset();
  countdown_.reset();
  progress_.reset();
  close_.reset();
}

bool CreativeScreen::isOpen() const {
  return root_ && root_->activeSelf();
}

}  // namespace adsdk
