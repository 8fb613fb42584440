#pragma once
// A value cell that tells its listeners when it changes. Listeners take no arguments: they read
// Get() and GetLastValue() on the cell. A filter, when installed, decides what is stored.
//
// Value types (numbers, flags, vectors) change when the new value is not exactly equal to the
// last one. Reference types (pointers, shared pointers, engine references) change when the last
// value was none or names another object, so setting none over none notifies too.
#include <functional>
#include <utility>

#include "kits/survival/primitives/callback.h"
#include "kits/survival/primitives/reference_kind.h"

namespace survival_kit {

template <class T>
class ObservedValue {
 public:
  using Filter = std::function<T(const T& last, const T& next)>;
  using Listener = Callback<void()>;

  ObservedValue() : ObservedValue(T{}) {}
  explicit ObservedValue(T initial) : current_(initial), last_(std::move(initial)) {}
  ObservedValue(const ObservedValue&) = delete;
  ObservedValue& operator=(const ObservedValue&) = delete;

  const T& Get() const { return current_; }
  const T& GetLastValue() const { return last_; }

  // Exact equality for values; for references, false while none, else the same object.
  bool Is(const T& v) const {
    if constexpr (kIsReferenceKind<T>) {
      return AddressOf(current_) != nullptr && AddressOf(current_) == AddressOf(v);
    } else {
      return current_ == v;
    }
  }

  void Set(T v) {
    Store(std::move(v));
    if (!listeners_.empty() && Changed()) listeners_.CallAll();
  }
  void SetAndForceUpdate(T v) {
    Store(std::move(v));
    listeners_.CallAll();
  }
  void SetAndDontUpdate(T v) { Store(std::move(v)); }

  void AddChangeListener(Listener cb) { listeners_.Add(std::move(cb)); }
  void RemoveChangeListener(const Listener& cb) { listeners_.Remove(cb); }
  void SetFilter(Filter f) { filter_ = std::move(f); }

  size_t listenerCount() const { return listeners_.size(); }

 private:
  void Store(T v) {
    last_ = current_;
    current_ = std::move(v);
    if (filter_) current_ = filter_(last_, current_);
  }
  bool Changed() const {
    if constexpr (kIsReferenceKind<T>) {
      return AddressOf(last_) == nullptr || AddressOf(last_) != AddressOf(current_);
    } else {
      return !(last_ == current_);
    }
  }

  CallbackList<void()> listeners_;
  Filter filter_;
  T current_;
  T last_;
};

}  // namespace survival_kit
