#pragma once
// Where the game's content/ folder is: $EMBERWILD_CONTENT when set, else the folder the build
// was configured from (installed builds set EMBERWILD_CONTENT).
#include <string>

namespace game {

std::string ContentDir();
void SetContentDir(std::string dir);  // the command line's override, and tests
// Joins a name under ContentDir().
std::string ContentPath(const std::string& relative);

}  // namespace game
