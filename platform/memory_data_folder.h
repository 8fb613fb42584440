#pragma once
// A data folder that lives in memory: for a run whose real folder cannot be used (nothing is
// kept, and the player is told so once instead of at every save), for tests and for fuzzing the
// save loader. Paths are the root joined with a name by "/".
#include <map>
#include <string>

#include "platform/data_folder.h"

namespace platform {

class MemoryDataFolder final : public DataFolder {
 public:
  explicit MemoryDataFolder(std::string root = "memory") : root_(std::move(root)) {}

  const std::string& root() const override { return root_; }
  std::string Join(std::string_view base, std::string_view name) const override;
  bool Exists(const std::string& path) const override { return files_.count(path) > 0; }
  std::optional<std::uintmax_t> Size(const std::string& path) const override;
  std::optional<std::string> ReadAll(const std::string& path) const override;
  bool WriteAll(const std::string& path, std::string_view content) override;
  bool Delete(const std::string& path) override;
  bool Rename(const std::string& from, const std::string& to) override;

  const std::map<std::string, std::string>& files() const { return files_; }

 private:
  std::string root_;
  std::map<std::string, std::string> files_;
};

}  // namespace platform
