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
  Ref(const std::shared_ptr<U>& p) : p_(p) {}
  template <class U>
  Ref(const Ref<U>& other) : p_(other.weak()) {}
  // From a raw pointer to an object that the engine owns (every object and component is).
  Ref(T* raw) {
    if (raw) p_ = std::static_pointer_cast<T>(raw->shared_from_this());
  }
  Ref(T& raw) : Ref(&raw) {}

  T* get() const {
    T* t = p_.lock().get();
    return (t && !t->IsDestroyedOrPending()) ? t : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  const std::weak_ptr<T>& weak() const { return p_; }
  void reset() { p_.reset(); }

 private:
  std::weak_ptr<T> p_;
};

}  // namespace engine
