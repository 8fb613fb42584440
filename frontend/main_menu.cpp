#include "frontend/main_menu.h"

#include <memory>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "frontend/ad_calls.h"
#include "frontend/coins_balance.h"
#include "frontend/scene_start.h"
#include "platform/url_opener.h"
#include "session/game_manager.h"
#include "session/initialize_game.h"
#include "session/save_data.h"
#include "session/save_load.h"

void MainMenu::OnStart() {
  if (revokeConsent) revokeConsent->gameObject().SetActive(false);
  frontend::RestoreTimeAndSound(engine());
  if (!GameManager::Instance().Initialized) InitializeGame();
  InitializeUI();
}

void MainMenu::InitializeUI() {
  if (HelpScreen) HelpScreen->SetActive(false);
  if (ExitDialogue) ExitDialogue->SetActive(false);
}

void MainMenu::OnUpdate() {
  if (engine().platform() == engine::PlatformKind::Android &&
      engine().input().Held(engine::actions::kBack) && ExitDialogue && !ExitDialogue->activeSelf())
    ExitDialogue->SetActive(true);
  if (Show_conins_text) Show_conins_text->text = frontend::CoinBalanceText();
  // The SDK learns whether GDPR applies after start-up; the button follows it.
  if (revokeConsent) {
    const bool applies = frontend::GdprApplies();
    if (revokeConsent->gameObject().activeSelf() != applies)
      revokeConsent->gameObject().SetActive(applies);
  }
}

void MainMenu::PlayBtn() {
  LoadScene(NextScene);
}

void MainMenu::Exit() {
  // The quit is not held back for the advertisement.
  frontend::ShowInterstitial();
  engine().Quit();
}

void MainMenu::ResetSaveData() {
  SaveData::Instance.reset();
  SaveLoad::DeleteProgress();
  SaveData::Instance = std::make_shared<SaveData>();
  SaveLoad::LoadProgress();
}

void MainMenu::OpenAddress(const std::string& url, const char* what) {
  // The outcome changes nothing for the player; a refusal is a configuration fault to see.
  if (!engine().urlOpener().Open(url))
    engine::log::Warning(std::string("MainMenu: the ") + what + " address '" + url +
                         "' was not opened");
}

void MainMenu::MoreFunBtn() {
  OpenAddress(MoreFunUrl, "store page");
}

void MainMenu::PrivacyPolicy() {
  OpenAddress(PrivacyPolicyUrl, "privacy policy");
}

void MainMenu::ShowRateUs() {}

void MainMenu::RevokeGDPRConsent() {
  frontend::RevokeConsent();
}
