#include "platform/local_data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {
namespace fs = std::filesystem;
namespace {

// The folder that holds `path`; "." for a bare file name.
std::string FolderOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

bool WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Makes a rename or unlink in `folder` durable. Some file systems cannot sync a folder; the
// change itself has already happened then, so this is best effort.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  while (::fsync(fd) != 0 && errno == EINTR) {
  }
  ::close(fd);
}

}  // namespace

LocalDataFolder::LocalDataFolder(std::string root) : root_(std::move(root)) {
  std::error_code ec;
  fs::create_directories(root_, ec);
  ready_ = fs::is_directory(root_, ec);
}

std::string LocalDataFolder::Join(std::string_view base, std::string_view name) const {
  return (fs::path(base) / fs::path(name)).string();
}

bool LocalDataFolder::Exists(const std::string& path) const {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::optional<std::uintmax_t> LocalDataFolder::Size(const std::string& path) const {
  std::error_code ec;
  std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  return size;
}

std::optional<std::string> LocalDataFolder::ReadAll(const std::string& path) const {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string content;
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer.data(), static_cast<size_t>(n));
  }
  ::close(fd);
  return content;
}

bool LocalDataFolder::WriteAll(const std::string& path, std::string_view content) {
  const std::string folder = FolderOf(path);
  std::string temp =
      (fs::path(folder) / ("." + fs::path(path).filename().string() + ".XXXXXX")).string();
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = WriteFully(fd, content);
  while (ok && ::fsync(fd) != 0) {
    if (errno != EINTR) ok = false;
  }
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool LocalDataFolder::Delete(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (Exists(path)) return false;
  SyncFolder(FolderOf(path));
  return true;
}

bool LocalDataFolder::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return false;
  SyncFolder(FolderOf(to));
  return true;
}

}  // namespace platform
