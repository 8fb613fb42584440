#pragma once
// Which element types an observed value treats as references to objects (pointers, shared and
// weak-checked engine references) rather than as plain values. A reference is compared by the
// object it names, and "none" is a value of its own.
#include <memory>
#include <type_traits>

#include "engine/ref.h"

namespace survival_kit {

template <class T>
struct IsReferenceKind : std::false_type {};
template <class T>
struct IsReferenceKind<T*> : std::true_type {};
template <class T>
struct IsReferenceKind<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsReferenceKind<engine::Ref<T>> : std::true_type {};

template <class T>
inline constexpr bool kIsReferenceKind = IsReferenceKind<T>::value;

template <class T>
const void* AddressOf(T* p) {
  return p;
}
template <class T>
const void* AddressOf(const std::shared_ptr<T>& p) {
  return p.get();
}
template <class T>
const void* AddressOf(const engine::Ref<T>& p) {
  return p.get();
}

}  // namespace survival_kit
