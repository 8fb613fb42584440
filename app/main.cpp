// emberwild: the game. See --help.
#include "app/entry.h"

int main(int argc, char** argv) {
  return app::Main(argc, argv);
}
