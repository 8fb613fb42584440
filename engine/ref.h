#pragma once
// A non-owning reference to a scene object or component. It reads as empty from the moment its
// target is doomed (Destroy was asked for it, for its object or for an ancestor), as the finds
// do, so a field that names an object never dangles and never names something on its way out.
#include <cstddef>
#include <memory>

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  Ref(const std::shared_ptr<U>& p) : p_(p), raw_(p.get()) {}
  template <class U>
  Ref(const Ref<U>& other) : p_(other.weak()), raw_(other.raw_) {}
  // From a raw pointer to an object that the engine owns (every object and component is).
  Ref(T* raw) {
    if (raw) {
      p_ = std::static_pointer_cast<T>(raw->shared_from_this());
      raw_ = raw;
    }
  }
  Ref(T& raw) : Ref(&raw) {}

  // The engine runs on one thread, so whether the target still lives is one look at its count
  // (no lock of the weak pointer): per-frame lookups through references stay cheap.
  T* get() const {
    if (!raw_ || p_.expired()) return nullptr;
    return raw_->IsDestroyedOrPending() ? nullptr : raw_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  const std::weak_ptr<T>& weak() const { return p_; }
  void reset() {
    p_.reset();
    raw_ = nullptr;
  }

 private:
  template <class U>
  friend class Ref;
  std::weak_ptr<T> p_;
  T* raw_ = nullptr;
};

}  // namespace engine
