#pragma once
// A broadcast without memory: Send() calls every listener in the order they were added.
// Signal<> carries nothing; Signal<T> passes one payload to each listener.
#include <utility>

#include "kits/survival/primitives/callback.h"

namespace survival_kit {

template <class... T>
class Signal {
 public:
  using Listener = Callback<void(const T&...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  void AddListener(Listener cb) { listeners_.Add(std::move(cb)); }
  void RemoveListener(const Listener& cb) { listeners_.Remove(cb); }
  void Send(const T&... payload) const { listeners_.CallAll(payload...); }
  size_t listenerCount() const { return listeners_.size(); }

 private:
  CallbackList<void(const T&...)> listeners_;
};

}  // namespace survival_kit
