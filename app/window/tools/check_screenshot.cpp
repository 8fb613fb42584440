// check_screenshot FILE.png [checks...]: see screenshot_check.h.
#include <iostream>
#include <string>
#include <vector>

#include "app/window/tools/screenshot_check.h"

int main(int argc, char** argv) {
  return app::shots::RunCheckScreenshot(std::vector<std::string>(argv + 1, argv + argc), std::cout);
}
