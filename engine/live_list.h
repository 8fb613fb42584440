#pragma once
// The live components of one kind (enabled, on an object active in the hierarchy), kept up to
// date by the components' own OnEnable and OnDisable. Lookups that run every frame (the main
// camera, what to draw, the player a creature hunts) read this list instead of searching every
// object of the loaded scenes.
//
// The order is the one a find by type visits: by the object's creation, then by the
// component's place on its object.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class LiveListBase {
 public:
  virtual ~LiveListBase() = default;
};

template <class T>
class LiveList : public LiveListBase {
 public:
  void Add(T& c) {
    if (holes_ * 2 > entries_.size()) Compact();
    const Key key = KeyOf(c);
    auto at = std::upper_bound(entries_.begin(), entries_.end(), key,
                               [](const Key& k, const Entry& e) { return k < e.key; });
    entries_.insert(at, Entry{key, &c});
    changed_ = true;
  }
  void Remove(T& c) {
    const Key key = KeyOf(c);
    auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& e, const Key& k) { return e.key < k; });
    for (; at != entries_.end() && at->key == key; ++at)
      if (at->item == &c) {
        // A gap keeps the order of the rest; gaps are swept out in one pass later, so a scene
        // that unloads thousands of components does not shift the list each time.
        at->item = nullptr;
        ++holes_;
        changed_ = true;
        return;
      }
  }
  // The live components, in order.
  const std::vector<T*>& items() {
    if (changed_) {
      Compact();
      view_.clear();
      for (const Entry& e : entries_) view_.push_back(e.item);
      changed_ = false;
    }
    return view_;
  }
  T* first() {
    const auto& all = items();
    return all.empty() ? nullptr : all.front();
  }

 private:
  using Key = std::pair<unsigned long long, unsigned long long>;  // object, component order
  struct Entry {
    Key key;
    T* item;
  };
  static Key KeyOf(const T& c) { return {c.gameObject().order(), c.order()}; }
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.item == nullptr; });
    holes_ = 0;
  }

  std::vector<Entry> entries_;
  std::vector<T*> view_;
  size_t holes_ = 0;
  bool changed_ = false;  // view_ is behind entries_
};

namespace detail {
inline size_t NextLiveListId() {
  static size_t next = 0;
  return next++;
}
template <class T>
size_t LiveListId() {
  static const size_t id = NextLiveListId();
  return id;
}
}  // namespace detail

}  // namespace engine
