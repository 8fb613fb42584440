#pragma once
// The game's settings assets (the item catalogue, the building pieces, tuning tables), kept by
// type for the process. Loaders are registered per type by whoever knows where that type's
// assets are stored (the game's content loading); the first request for a type runs its loader
// and keeps what it made, in the loader's order. A type without a loader, or whose loader finds
// nothing, has no assets; the next request asks again.
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace survival_kit {

class ResourceAssets {
 public:
  template <class T>
  using Loader = std::function<std::vector<std::shared_ptr<T>>()>;

  template <class T>
  static void RegisterLoader(Loader<T> loader) {
    Entry& e = Store()[std::type_index(typeid(T))];
    e.loader = [loader = std::move(loader)] {
      std::vector<std::shared_ptr<void>> out;
      for (auto& a : loader()) out.push_back(std::move(a));
      return out;
    };
    e.loaded.clear();
  }

  // Adds one asset outright (tests, assets made in code).
  template <class T>
  static void Add(std::shared_ptr<T> asset) {
    Store()[std::type_index(typeid(T))].loaded.push_back(std::move(asset));
  }

  // Every asset of the type, loading them on first use.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll() {
    Entry& e = Store()[std::type_index(typeid(T))];
    if (e.loaded.empty() && e.loader) e.loaded = e.loader();
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : e.loaded) out.push_back(std::static_pointer_cast<T>(a));
    return out;
  }

  // Drops the loaded assets of every type (they load again on the next request).
  static void Unload() {
    for (auto& [type, e] : Store()) e.loaded.clear();
  }
  // Forgets loaders and assets alike.
  static void Reset() { Store().clear(); }

 private:
  struct Entry {
    std::function<std::vector<std::shared_ptr<void>>()> loader;
    std::vector<std::shared_ptr<void>> loaded;
  };
  static std::map<std::type_index, Entry>& Store() {
    static std::map<std::type_index, Entry> store;
    return store;
  }
};

}  // namespace survival_kit
