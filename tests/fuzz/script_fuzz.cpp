// An automation script as --script reads it: parsed in full or refused with one line that names
// the line at fault.
#include "app/script.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(ew_fuzz::AsText(data, size));
  std::string error;
  const auto commands = app::ParseScript(text, &error);
  if (!commands) {
    if (error.empty() || error.find('\n') != std::string::npos)
      ew_fuzz::Broken("a refusal without its one line: '" + error + "'");
    return 0;
  }
  for (const app::ScriptCommand& c : *commands)
    if (c.name.empty() || c.line < 1) ew_fuzz::Broken("a command without a name or line");
  return 0;
}
