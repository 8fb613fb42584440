#pragma once
// The title menu: shows the coin balance, starts the way to a mission, offers the exit
// dialogue on the Android back key, resets saved progress, and opens the maker's store page and
// the privacy policy. The consent button is hidden at start and shown once the advertising SDK
// says GDPR applies, so players can withdraw consent where they gave it.
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "session/scenes.h"

class MainMenu : public engine::Component {
 public:
  engine::Ref<engine::UiText> Show_conins_text;
  Scenes NextScene = Scenes::SplashScreen;
  engine::Ref<engine::GameObject> HelpScreen;
  engine::Ref<engine::GameObject> ExitDialogue;
  engine::Ref<engine::UiButton> revokeConsent;
  // Addresses handed to the platform's browser (configuration; http or https only).
  std::string MoreFunUrl;
  std::string PrivacyPolicyUrl;

  void OnStart() override;
  void OnUpdate() override;

  // Bound to buttons.
  void PlayBtn();
  void Exit();
  void ResetSaveData();
  void MoreFunBtn();
  void PrivacyPolicy();
  void ShowRateUs();
  void RevokeGDPRConsent();

 private:
  void InitializeUI();
  void OpenAddress(const std::string& url, const char* what);
};
