#pragma once
// The per-application folder that outlives the process: whole-file text operations.
// Every write replaces the file atomically (temporary file in the same folder, fsync, rename,
// fsync of the folder), so a crash never leaves a torn file behind. Files are never reached
// through a symbolic link: a link where a file should be is reported as one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class FileKind { Missing, File, Folder, Link, Other };

class DataFolder {
 public:
  virtual ~DataFolder() = default;
  virtual const std::string& root() const = 0;
  // Joins the folder (or any base) with a relative name using the platform's separator.
  virtual std::string Join(std::string_view base, std::string_view name) const = 0;
  virtual bool Exists(const std::string& path) const = 0;
  // What is at the path, without following a link.
  virtual FileKind Kind(const std::string& path) const {
    return Exists(path) ? FileKind::File : FileKind::Missing;
  }
  // Size in bytes of a plain file, or nothing when there is none or it cannot be inspected.
  virtual std::optional<std::uintmax_t> Size(const std::string& path) const = 0;
  // The whole of a plain file, or nothing when it cannot be read.
  virtual std::optional<std::string> ReadAll(const std::string& path) const = 0;
  // Replaces the file atomically; false (and the old file untouched) on failure.
  virtual bool WriteAll(const std::string& path, std::string_view content) = 0;
  // Removes the file; true when it is gone afterwards.
  virtual bool Delete(const std::string& path) = 0;
  // Moves a file to another name in the same folder in one step, replacing any file there;
  // false when it could not (folders without such an operation always answer false). Used to
  // set aside a file that cannot be read, without reading it.
  virtual bool Rename(const std::string& /*from*/, const std::string& /*to*/) { return false; }
  // Why the last operation that failed failed, in a few words ("No space left on device").
  virtual std::string WhyFailed() const { return {}; }
};

}  // namespace platform
