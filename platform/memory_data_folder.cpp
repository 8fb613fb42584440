#include "platform/memory_data_folder.h"

namespace platform {

std::string MemoryDataFolder::Join(std::string_view base, std::string_view name) const {
  std::string path(base);
  if (!path.empty() && path.back() != '/') path += '/';
  return path.append(name);
}

std::optional<std::uintmax_t> MemoryDataFolder::Size(const std::string& path) const {
  const auto it = files_.find(path);
  if (it == files_.end()) return std::nullopt;
  return it->second.size();
}

std::optional<std::string> MemoryDataFolder::ReadAll(const std::string& path) const {
  const auto it = files_.find(path);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

bool MemoryDataFolder::WriteAll(const std::string& path, std::string_view content) {
  files_.insert_or_assign(path, std::string(content));
  return true;
}

bool MemoryDataFolder::Delete(const std::string& path) {
  files_.erase(path);
  return true;
}

bool MemoryDataFolder::Rename(const std::string& from, const std::string& to) {
  const auto it = files_.find(from);
  if (it == files_.end()) return false;
  std::string content = std::move(it->second);
  files_.erase(it);
  files_.insert_or_assign(to, std::move(content));
  return true;
}

}  // namespace platform
