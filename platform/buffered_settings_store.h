#pragma once
// A settings store in front of another that never loses a write it could not make: a commit the
// store behind refuses or cannot make now (another process holds its lock, the disk is full,
// the file is read-only or broken) is held, and reads answer with what it wrote, so the game
// plays on with what the player did. Held writes go with the next commit and with every Retry(),
// oldest first and all in one commit, so each commit still lands whole or not at all.
//
// What the player must hear of is reported through onTrouble, once until the writes land again:
// a refusal at once, a lock only when it has held the writes back for kTellBusyAfter seconds.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/settings_store.h"

namespace platform {

class BufferedSettingsStore final : public SettingsStore {
 public:
  static constexpr double kTellBusyAfter = 2;      // seconds of writes held back by a lock
  static constexpr double kRetryRefusedEvery = 2;  // seconds between tries after a refusal

  enum class Trouble {
    Busy,       // another process has kept the store locked for kTellBusyAfter seconds
    Refused,    // the store refused a commit (read-only, full, damaged)
    Recovered,  // every held write has landed after a trouble was reported
  };
  using TroubleHandler = std::function<void(Trouble, const std::string& why)>;

  explicit BufferedSettingsStore(std::shared_ptr<SettingsStore> store);

  std::optional<int> Find(std::string_view key) override;
  // Done when the writes (and any held before them) landed; Kept when they are held.
  CommitResult Commit(std::span<const SettingWrite> writes) override;
  std::string WhyNotDone() const override { return why_; }

  // Tries the held writes again. `now` is real time in seconds (the frame loop's clock): a lock
  // is tried every call, a refusal every kRetryRefusedEvery.
  void Retry(double now);
  // Writes held, by key (the latest write of each).
  size_t held() const { return held_.size(); }
  // How the last try of the held writes ended (Busy: a lock; Failed: a refusal).
  CommitResult lastTry() const { return last_; }
  SettingsStore& store() { return *store_; }

  void SetTroubleHandler(TroubleHandler handler) { on_trouble_ = std::move(handler); }

 private:
  CommitResult TryHeld();
  void Tell(Trouble trouble);

  std::shared_ptr<SettingsStore> store_;
  // A key held to a value, or to nothing for a delete. The order of writes to different keys
  // does not matter: they land in one commit.
  std::map<std::string, std::optional<int>, std::less<>> held_;
  CommitResult last_ = CommitResult::Done;
  std::string why_;
  double now_ = 0;
  double busy_since_ = -1;
  double refused_at_ = -1;
  bool told_ = false;
  TroubleHandler on_trouble_;
};

}  // namespace platform
