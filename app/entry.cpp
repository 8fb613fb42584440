#include "app/entry.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"

namespace app {

int Main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc && argv[i]; ++i) args.emplace_back(argv[i]);
  std::string error;
  auto options = ParseOptions(args, &error);
  if (!options) {
    std::fprintf(stderr, "emberwild: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }
  return RunGame(*options);
}

}  // namespace app
