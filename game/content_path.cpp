#include "game/content_path.h"

#include <cstdlib>

#ifndef EMBERWILD_CONTENT_DIR
#define EMBERWILD_CONTENT_DIR "content"
#endif

namespace game {

namespace {
std::string& Override() {
  static std::string dir;
  return dir;
}
}  // namespace

std::string ContentDir() {
  if (!Override().empty()) return Override();
  if (const char* env = std::getenv("EMBERWILD_CONTENT"); env && *env) return env;
  return EMBERWILD_CONTENT_DIR;
}

void SetContentDir(std::string dir) {
  Override() = std::move(dir);
}

std::string ContentPath(const std::string& relative) {
  return ContentDir() + "/" + relative;
}

}  // namespace game
