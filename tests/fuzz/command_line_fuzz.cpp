// The command line, one argument a line of the input: parsed into options that a run can use
// (finite numbers in range) or refused with one line.
#include <cmath>
#include <string>
#include <vector>

#include "app/options.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(ew_fuzz::AsText(data, size));
  std::vector<std::string> args;
  size_t from = 0;
  for (size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
    args.push_back(text.substr(from, nl - from));
  if (from < text.size()) args.push_back(text.substr(from));
  std::string error;
  const auto options = app::ParseOptions(args, &error);
  if (!options) {
    if (error.empty() || error.find('\n') != std::string::npos)
      ew_fuzz::Broken("a refusal without its one line: '" + error + "'");
    return 0;
  }
  if (!std::isfinite(options->frame_time) || options->frame_time <= 0)
    ew_fuzz::Broken("a frame time a run cannot use");
  if (options->seconds && (!std::isfinite(*options->seconds) || *options->seconds < 0))
    ew_fuzz::Broken("a run length that never ends");
  if (options->screenshot_at && !std::isfinite(*options->screenshot_at))
    ew_fuzz::Broken("a screenshot time that never comes");
  if (options->frames && *options->frames < 0) ew_fuzz::Broken("a negative frame count");
  if (options->width <= 0 || options->height <= 0) ew_fuzz::Broken("a window without a size");
  return 0;
}
