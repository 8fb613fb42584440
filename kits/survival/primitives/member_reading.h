#pragma once
// What a hub member holds, read by name for scripts and the debug inspector: a text for every
// kind, and numbers for the numeric ones (numbers, flags as 0 and 1, vectors by component).
#include <cstdio>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "kits/survival/primitives/observed_value.h"
#include "kits/survival/primitives/reference_kind.h"
#include "kits/survival/primitives/signal.h"
#include "kits/survival/primitives/toggle_activity.h"
#include "kits/survival/primitives/try_action.h"

namespace survival_kit {

enum class MemberKind { ObservedValue, TryAction, ToggleActivity, Signal, Queue };

struct MemberReading {
  std::string text;
  std::vector<float> numbers;  // empty for kinds that are not numeric
};

namespace detail {
inline std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}
inline MemberReading Numbers(std::vector<float> n) {
  MemberReading r;
  for (size_t i = 0; i < n.size(); ++i) {
    if (i) r.text += ' ';
    r.text += Number(n[i]);
  }
  r.numbers = std::move(n);
  return r;
}
}  // namespace detail

template <class T>
MemberReading ReadValue(const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return {v ? "true" : "false", {v ? 1.f : 0.f}};
  } else if constexpr (std::is_arithmetic_v<T>) {
    return detail::Numbers({static_cast<float>(v)});
  } else if constexpr (std::is_same_v<T, engine::Vec2>) {
    return detail::Numbers({v.x, v.y});
  } else if constexpr (std::is_same_v<T, engine::Vec3>) {
    return detail::Numbers({v.x, v.y, v.z});
  } else if constexpr (kIsReferenceKind<T>) {
    return {AddressOf(v) ? "set" : "none", {}};
  } else {
    return {"(value)", {}};
  }
}

template <class T>
MemberKind KindOf(const ObservedValue<T>&) {
  return MemberKind::ObservedValue;
}
template <class... T>
MemberKind KindOf(const TryAction<T...>&) {
  return MemberKind::TryAction;
}
template <class... T>
MemberKind KindOf(const Signal<T...>&) {
  return MemberKind::Signal;
}
inline MemberKind KindOf(const ToggleActivity&) {
  return MemberKind::ToggleActivity;
}
template <class T>
MemberKind KindOf(const std::deque<T>&) {
  return MemberKind::Queue;
}

template <class T>
MemberReading Read(const ObservedValue<T>& v) {
  return ReadValue(v.Get());
}
inline MemberReading Read(const ToggleActivity& a) {
  return ReadValue(a.Active());
}
template <class T>
MemberReading Read(const std::deque<T>& q) {
  return detail::Numbers({static_cast<float>(q.size())});
}
template <class... T>
MemberReading Read(const TryAction<T...>&) {
  return {"(action)", {}};
}
template <class... T>
MemberReading Read(const Signal<T...>&) {
  return {"(signal)", {}};
}

}  // namespace survival_kit
