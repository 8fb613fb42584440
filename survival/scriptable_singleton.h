#pragma once
// One settings asset of type T for the whole process, loaded on first request from the game's
// resource assets (every asset of that type; the first is kept). A missing asset is an error on
// every request and gives none; the next request tries again.
//
//   if (auto catalog = ScriptableSingleton<survival_kit::ItemCatalog>::Instance()) ...
#include <memory>
#include <string>

#include "engine/log.h"
#include "kits/survival/assets/resource_assets.h"

namespace survival {
// The type's own name without namespaces ("ItemCatalog").
std::string AssetTypeName(const std::type_info& type);
}  // namespace survival

template <class T>
class ScriptableSingleton {
 public:
  static std::shared_ptr<T> Instance() {
    if (auto live = m_Instance.lock()) return live;
    auto all = survival_kit::ResourceAssets::LoadAll<T>();
    if (!all.empty()) {
      m_Instance = all.front();
      return all.front();
    }
    engine::log::Error("[ScriptableSingleton] - No object of type '" +
                       survival::AssetTypeName(typeid(T)) + "' was found in the project!");
    return nullptr;
  }

 private:
  // Weak: the asset lives in the resource store; once the store lets it go, the next request
  // loads it again.
  static inline std::weak_ptr<T> m_Instance;
};
