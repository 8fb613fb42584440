#include "platform/local_data_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

bool SyncFd(int fd) {
  while (::fsync(fd) != 0)
    if (errno != EINTR) return false;
  return true;
}

// Makes a rename or unlink in `folder` durable. Some file systems cannot sync a folder; the
// change itself has already happened then, so this is best effort.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  SyncFd(fd);
  ::close(fd);
}

bool IsTemporaryChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

LocalDataFolder::LocalDataFolder(std::string root) : root_(std::move(root)) {
  std::error_code ec;
  fs::create_directories(root_, ec);
  std::error_code kind_ec;
  ready_ = fs::is_directory(root_, kind_ec);
  if (ready_) return;
  const auto status = fs::status(root_, kind_ec);
  if (fs::exists(status))
    problem_ = "it is a file, not a folder";
  else
    problem_ = ec ? ec.message() : "it cannot be created";
}

bool LocalDataFolder::Fail(int error) {
  why_ = std::strerror(error);
  return false;
}

std::string LocalDataFolder::Join(std::string_view base, std::string_view name) const {
  return (fs::path(base) / fs::path(name)).string();
}

bool LocalDataFolder::Exists(const std::string& path) const {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

FileKind LocalDataFolder::Kind(const std::string& path) const {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return FileKind::Missing;
  if (S_ISREG(st.st_mode)) return FileKind::File;
  if (S_ISDIR(st.st_mode)) return FileKind::Folder;
  if (S_ISLNK(st.st_mode)) return FileKind::Link;
  return FileKind::Other;
}

std::optional<std::uintmax_t> LocalDataFolder::Size(const std::string& path) const {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    why_ = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    why_ = "not a plain file";
    return std::nullopt;
  }
  return static_cast<std::uintmax_t>(st.st_size);
}

std::optional<std::string> LocalDataFolder::ReadAll(const std::string& path) const {
  // Not through a link, and never blocking on a pipe put in the file's place.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    why_ = std::strerror(errno);
    return std::nullopt;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why_ = "not a plain file";
    ::close(fd);
    return std::nullopt;
  }
  std::string content;
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      why_ = std::strerror(errno);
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
  // Appended piece by piece: GCC's optimiser misreads the one-line concatenation as an overflow.
  std::string name = ".";
  name += fs::path(path).filename().string();
  name += ".XXXXXX";
  std::string temp = (fs::path(folder) / name).string();
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Fail(errno);
  // Held until the rename is done, so a start-up clean-up never takes a live write's file.
  ::flock(fd, LOCK_EX | LOCK_NB);
  int error = 0;
  if (!WriteFully(fd, content) || !SyncFd(fd) || ::rename(temp.c_str(), path.c_str()) != 0)
    error = errno;
  if (error) {
    ::unlink(temp.c_str());
    ::close(fd);
    return Fail(error);
  }
  ::close(fd);
  SyncFolder(folder);
  return true;
}

bool LocalDataFolder::Delete(const std::string& path) {
  // Removes a link itself, never what it points to; a folder only when it is empty.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    const int error = errno;
    if (Kind(path) != FileKind::Folder || ::rmdir(path.c_str()) != 0) return Fail(error);
  }
  SyncFolder(FolderOf(path));
  return true;
}

bool LocalDataFolder::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return Fail(errno);
  SyncFolder(FolderOf(to));
  return true;
}

bool LocalDataFolder::IsTemporaryName(std::string_view name) {
  constexpr size_t kSuffix = 7;  // "." and six characters
  if (name.size() < 1 + 1 + kSuffix || name.front() != '.') return false;
  const std::string_view suffix = name.substr(name.size() - kSuffix);
  if (suffix.front() != '.') return false;
  for (char c : suffix.substr(1))
    if (!IsTemporaryChar(c)) return false;
  return true;
}

int LocalDataFolder::RemoveStaleTemporaries() {
  DIR* dir = ::opendir(root_.c_str());
  if (!dir) return 0;
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(dir))
    if (IsTemporaryName(e->d_name)) names.emplace_back(e->d_name);
  ::closedir(dir);
  int removed = 0;
  for (const std::string& name : names) {
    const std::string path = Join(root_, name);
    if (Kind(path) != FileKind::File) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    // A writer that still runs holds its lock: its file is left alone.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0) ++removed;
    ::close(fd);
  }
  if (removed) SyncFolder(root_);
  return removed;
}

}  // namespace platform
