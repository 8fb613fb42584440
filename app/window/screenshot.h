#pragma once
// PNG screenshots of the back buffer.
#include <string>
#include <vector>

namespace app {

// The current back buffer as RGB rows, top row first (GL reads bottom up).
std::vector<unsigned char> ReadBackBuffer(int width, int height);

// Encodes and writes the image; the file is replaced atomically, folders made as needed.
bool WritePng(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height,
              std::string* error);
// Writes a file beside a screenshot the same way (atomically, readable by others).
bool WriteSharedFile(const std::string& path, const std::string& bytes, std::string* error);

}  // namespace app
