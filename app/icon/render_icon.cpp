// emberwild_icon SIZE FILE.png [SIZE FILE.png ...]: writes the game's icon at each size. The build
// runs it for the desktop's icon theme; the Android build for the launcher's mipmaps.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb/stb_image_write.h>

#include "app/icon/app_icon.h"

int main(int argc, char** argv) {
  if (argc < 3 || (argc - 1) % 2 != 0) {
    std::fprintf(stderr, "usage: emberwild_icon SIZE FILE.png [SIZE FILE.png ...]\n");
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    if (!end || *end || size < 8 || size > 2048) {
      std::fprintf(stderr, "emberwild_icon: %s is not a size from 8 to 2048\n", argv[i]);
      return 2;
    }
    const std::filesystem::path file(argv[i + 1]);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const app::icon::RgbaImage image = app::icon::RenderAppIcon(static_cast<int>(size));
    if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4)) {
      std::fprintf(stderr, "emberwild_icon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
