#include "kits/adsdk/consent_screen.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "kits/adsdk/view_builder.h"

namespace adsdk {

void ConsentScreen::Open(engine::Engine& engine, std::function<void()> accept,
                         std::function<void()> decline) {
  Remove(engine);
  engine::GameObject& root = FullScreenRoot(engine, kLayerName, {0, 0, 0, 0.72f});
  root_ = engine::Ref<engine::GameObject>(root);
  ViewBuilder b(engine, root);
  const int art = kFullScreenOrder + 1, face = kFullScreenOrder + 2, top = kFullScreenOrder + 3,
            buttons = kFullScreenOrder + 10;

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
           {0.33f, 0.36f, 0.42f, 1}, buttons, std::move(decline));
  b.Button("ConsentAccept", Inside(card, 0.53f, 0.74f, 0.39f, 0.15f), "Accept", "",
           {0.9f, 0.45f, 0.1f, 1}, buttons, std::move(accept));
}

void ConsentScreen::Close() {
  if (root_) root_->SetActive(false);
}

void ConsentScreen::Remove(engine::Engine& engine) {
  if (root_) {
    root_->SetActive(false);
    engine.Destroy(*root_);
  }
  root_.reset();
}

bool ConsentScreen::isOpen() const {
  return root_ && root_->activeSelf();
}

}  // namespace adsdk
