#pragma once
// A data folder on the local file system. Writes replace the file atomically: a temporary file
// in the same folder is written, flushed and fsynced, renamed over the target, and the folder is
// fsynced, so a crash leaves either the old or the new content, never a mix. The temporary is
// locked while it is written; one that no process holds any more (its writer was killed) is
// removed by RemoveStaleTemporaries() at start.
#include <string>

#include "platform/data_folder.h"

namespace platform {

class LocalDataFolder final : public DataFolder {
 public:
  // Creates the root folder (and its parents) when missing.
  explicit LocalDataFolder(std::string root);

  const std::string& root() const override { return root_; }
  // False when the root folder could not be created; problem() says why.
  bool ready() const { return ready_; }
  const std::string& problem() const { return problem_; }

  std::string Join(std::string_view base, std::string_view name) const override;
  bool Exists(const std::string& path) const override;
  FileKind Kind(const std::string& path) const override;
  std::optional<std::uintmax_t> Size(const std::string& path) const override;
  std::optional<std::string> ReadAll(const std::string& path) const override;
  bool WriteAll(const std::string& path, std::string_view content) override;
  bool Delete(const std::string& path) override;
  bool Rename(const std::string& from, const std::string& to) override;
  std::string WhyFailed() const override { return why_; }

  // The temporary a write of `path` uses: "." + its name + "." + six characters, beside it.
  static bool IsTemporaryName(std::string_view name);
  // Removes the temporaries in the root left by writes that never finished; returns how many.
  int RemoveStaleTemporaries();

 private:
  bool Fail(int error);

  std::string root_;
  bool ready_ = false;
  std::string problem_;
  mutable std::string why_;
};

}  // namespace platform
