#include "tests/support/game_fixture.h"

#include <random>

#include "engine/process_state.h"
#include "engine/ui.h"
#include "game/scene_registry.h"
#include "platform/local_data_folder.h"
#include "platform/recording_url_opener.h"
#include "platform/settings_keys.h"
#include "platform/settings_store.h"
#include "platform/sqlite_settings_store.h"

namespace testing_support {

void GameFixture::RunResets() {
  engine::ResetProcessState();
}

GameFixture::GameFixture() {
  RunResets();
  std::random_device rd;
  data_dir = std::filesystem::temp_directory_path() /
             ("emberwild-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(data_dir);
  eng = std::make_unique<engine::Engine>();
  std::string error;
  eng->SetSettings(platform::SqliteSettingsStore::Open(":memory:", &error));
  // A player who answered the advertising consent question on an earlier run; a test of the
  // first start deletes the answer.
  eng->settings().SetInt(platform::settings::kAdsConsent.key(), 4);
  eng->SetDataFolder(std::make_shared<platform::LocalDataFolder>(data_dir.string()));
  urls = std::make_shared<platform::RecordingUrlOpener>();
  eng->SetUrlOpener(urls);
}

GameFixture::~GameFixture() {
  eng.reset();
  RunResets();
  std::error_code ec;
  std::filesystem::remove_all(data_dir, ec);
}

void GameFixture::StartIn(const std::string& scene) {
  game::RegisterScenes(*eng);
  eng->StartScene(scene);
}

void GameFixture::Frame(int n) {
  for (int i = 0; i < n; ++i) eng->Step(kDt);
}

void GameFixture::RunFor(float seconds) {
  const double until = eng->time().time + seconds;
  for (int i = 0; i < 100000 && eng->time().time + 1e-6 < until; ++i) eng->Step(kDt);
}

bool GameFixture::RunUntilScene(const std::string& scene, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (eng->HasActiveScene() && eng->activeScene().name() == scene) return true;
    eng->Step(kDt);
  }
  return eng->HasActiveScene() && eng->activeScene().name() == scene;
}

engine::GameObject* GameFixture::Obj(const std::string& name) const {
  return eng->FindIncludingInactive(name);
}

bool GameFixture::Active(const std::string& name) const {
  engine::GameObject* o = Obj(name);
  return o && o->activeInHierarchy();
}

bool GameFixture::Click(const std::string& name) {
  engine::GameObject* o = eng->Find(name);
  if (!o) return false;
  auto* b = o->GetComponent<engine::UiButton>();
  return b && b->Click();
}

std::string GameFixture::TextOf(const std::string& name) const {
  engine::GameObject* o = Obj(name);
  if (!o) return "";
  auto* t = o->GetComponent<engine::UiText>();
  return t ? t->text : "";
}

int GameFixture::Setting(const std::string& key, int def) {
  return eng->settings().GetInt(key, def);
}
void GameFixture::SetSetting(const std::string& key, int value) {
  eng->settings().SetInt(key, value);
}

}  // namespace testing_support
