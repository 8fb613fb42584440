#include "app/window/screenshot.h"

#include <stb/stb_image_write.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "engine/gl/gl_api.h"
#include "platform/local_data_folder.h"

namespace app {

std::vector<unsigned char> ReadBackBuffer(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> rgba(row * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  // RGBA is the one format every GL and GLES must read back.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * 3 * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const unsigned char* src = &rgba[static_cast<size_t>(height - 1 - y) * row];
    unsigned char* dst = &rgb[static_cast<size_t>(y) * static_cast<size_t>(width) * 3];
    for (int x = 0; x < width; ++x) std::memcpy(dst + x * 3, src + x * 4, 3);
  }
  return rgb;
}

bool WritePng(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height,
              std::string* error) {
  if (width <= 0 || height <= 0 || rgb.size() < static_cast<size_t>(width) * 3 * height) {
    *error = "nothing to write: the window has no size";
    return false;
  }
  if (path.empty()) {
    *error = "a screenshot needs a file name";
    return false;
  }
  std::string png;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 3, rgb.data(), width * 3)) {
    *error = "cannot encode the screenshot";
    return false;
  }
  return WriteSharedFile(path, png, error);
}

bool WriteSharedFile(const std::string& path, const std::string& bytes, std::string* error) {
  namespace fs = std::filesystem;
  const fs::path target = fs::absolute(fs::path(path));
  platform::LocalDataFolder folder(target.parent_path().string());
  if (!folder.ready() || !folder.WriteAll(target.string(), bytes)) {
    *error = "cannot write " + path;
    return false;
  }
  // The atomic write leaves a private file; a picture is made to be shared, like any new file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  std::error_code ignored;
  fs::permissions(target, static_cast<fs::perms>(0666 & ~mask), ignored);
  return true;
}

}  // namespace app
