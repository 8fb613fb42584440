// emberwild_launcher: runs the game's library form on Linux the way SDL's Android activity does:
// loads libmain.so from this program's folder, looks up SDL_main and calls it with the command
// line. Nothing of the game is linked in here, so a run that wins proves the library is whole.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string p(path, static_cast<size_t>(n));
  const auto slash = p.rfind('/');
  return slash == std::string::npos ? "." : p.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string library = ProgramFolder() + "/libmain.so";
  // Every symbol bound now: a library that misses one fails here, as it would on a phone.
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "emberwild_launcher: cannot load %s: %s\n", library.c_str(), ::dlerror());
    return 2;
  }
  using MainFunction = int (*)(int, char**);
  auto entry = reinterpret_cast<MainFunction>(::dlsym(handle, "SDL_main"));
  if (!entry) {
    std::fprintf(stderr, "emberwild_launcher: %s has no SDL_main\n", library.c_str());
    return 2;
  }
  // The library stays loaded until the process ends: its static objects outlive SDL_main.
  return entry(argc, argv);
}
