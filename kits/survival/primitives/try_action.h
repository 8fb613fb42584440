#pragma once
// An attempt at a verb: one tryer approves or refuses it, and any number of listeners hear
// about approved attempts. TryAction<> takes no argument, TryAction<T> one and TryAction<T1, T2>
// two.
//
// The argument-less form treats a missing tryer as approval; the forms with arguments treat it
// as refusal (an attempt that needs an argument needs someone to judge it).
//
// The arguments are taken by value and handed to the tryer by reference, so the tryer may adjust
// them (the vitals apply armour to a health change) and the listeners hear what was approved.
#include <utility>

#include "kits/survival/primitives/callback.h"

namespace survival_kit {

template <class... T>
class TryAction {
 public:
  using Tryer = Callback<bool(T&...)>;
  using Listener = Callback<void(const T&...)>;

  TryAction() = default;
  TryAction(const TryAction&) = delete;
  TryAction& operator=(const TryAction&) = delete;

  // Replaces the tryer.
  void SetTryer(Tryer p) { tryer_ = std::move(p); }
  // Clears the tryer if it is this one (a component that goes away takes out its own).
  void RemoveTryer(const Tryer& p) {
    if (tryer_ && tryer_ == p) tryer_ = Tryer();
  }
  bool HasTryer() const { return static_cast<bool>(tryer_); }

  void AddListener(Listener cb) { listeners_.Add(std::move(cb)); }
  void RemoveListener(const Listener& cb) { listeners_.Remove(cb); }

  bool Try(T... args) {
    if constexpr (sizeof...(T) == 0) {
      if (tryer_ && !tryer_()) return false;
    } else {
      if (!tryer_) return false;
      // Copy first: the tryer may replace itself while it runs.
      const Tryer tryer = tryer_;
      if (!tryer(args...)) return false;
    }
    listeners_.CallAll(args...);
    return true;
  }

 private:
  Tryer tryer_;
  CallbackList<void(const T&...)> listeners_;
};

}  // namespace survival_kit
