#pragma once
// Hands an http(s) address to the desktop's opener (xdg-open). The program is started directly,
// never through a shell, with the address as one argument, and the game does not wait for it:
// finished openers are reaped without blocking on later calls and at destruction.
#include <sys/types.h>
#include <string>
#include <vector>

#include "platform/url_opener.h"

namespace platform {

class SystemUrlOpener final : public UrlOpener {
 public:
  // `program` is looked up on PATH; tests pass a stand-in.
  explicit SystemUrlOpener(std::string program = "xdg-open");
  ~SystemUrlOpener() override;
  SystemUrlOpener(const SystemUrlOpener&) = delete;
  SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;

  bool Open(std::string_view url) override;

  // Collects openers that have exited; never blocks. Returns how many are still running.
  size_t ReapFinished();

 private:
  std::string program_;
  std::vector<pid_t> running_;
};

}  // namespace platform
