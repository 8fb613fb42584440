#pragma once
// A callback that knows who it is. Hub members keep ordered lists of listeners and tryers, and a
// component that goes away must be able to take out exactly the entry it put in, even when it
// builds the callback anew to do so. So a callback made from a receiver and one of its
// operations is identified by that pair: two callbacks naming the same object and the same
// operation are equal, however they were made. A callback made from any other callable gets an
// identity of its own, which its copies share.
//
//   hub.Land.AddListener({this, &Footsteps::OnLand});
//   ...
//   hub.Land.RemoveListener({this, &Footsteps::OnLand});   // takes out the entry above
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace survival_kit {

// The identity of a callback: its receiver and its operation.
class CallbackKey {
 public:
  CallbackKey() = default;

  template <class R, class Op>
  static CallbackKey Of(const R* receiver, Op op) {
    static_assert(sizeof(Op) <= sizeof(std::array<unsigned char, 4 * sizeof(void*)>),
                  "operation pointer too large to identify");
    CallbackKey k;
    k.receiver_ = receiver;
    k.op_type_ = std::type_index(typeid(Op));
    std::memcpy(k.op_.data(), &op, sizeof(Op));
    return k;
  }

  // A key no other call to Unique returns.
  static CallbackKey Unique() {
    static std::atomic<uint64_t> next{1};
    const uint64_t n = next.fetch_add(1);
    CallbackKey k;
    k.op_type_ = std::type_index(typeid(UniqueTag));
    std::memcpy(k.op_.data(), &n, sizeof n);
    return k;
  }

  const void* receiver() const { return receiver_; }
  friend bool operator==(const CallbackKey&, const CallbackKey&) = default;

 private:
  struct UniqueTag {};
  const void* receiver_ = nullptr;
  std::type_index op_type_ = std::type_index(typeid(void));
  std::array<unsigned char, 4 * sizeof(void*)> op_{};
};

template <class Sig>
class Callback;

template <class Ret, class... Args>
class Callback<Ret(Args...)> {
 public:
  using Function = std::function<Ret(Args...)>;

  Callback() = default;

  // An operation of a receiver; identified by the pair.
  template <class R, class Op>
  requires std::is_member_function_pointer_v<Op> Callback(R* receiver, Op op)
      : key_(CallbackKey::Of(receiver, op)), fn_([receiver, op](Args... args) -> Ret {
          // A void callback does not ask for an operation's result.
          if constexpr (std::is_void_v<Ret>)
            (receiver->*op)(std::forward<Args>(args)...);
          else
            return (receiver->*op)(std::forward<Args>(args)...);
        }) {}

  // A plain function; identified by the function.
  Callback(Ret (*fn)(Args...)) : key_(CallbackKey::Of<void>(nullptr, fn)), fn_(fn) {}

  // Any other callable: a new identity.
  template <class F>
  requires(!std::is_pointer_v<std::decay_t<F>> && !std::is_same_v<std::decay_t<F>, Callback> &&
           std::is_invocable_r_v<Ret, F&, Args...>) Callback(F&& f)
      : key_(CallbackKey::Unique()), fn_(std::forward<F>(f)) {}

  // Any callable under an identity chosen by the caller.
  template <class F>
  Callback(CallbackKey key, F&& f) : key_(key), fn_(std::forward<F>(f)) {}

  explicit operator bool() const { return static_cast<bool>(fn_); }
  template <class... P>
  Ret operator()(P&&... args) const {
    return fn_(std::forward<P>(args)...);
  }
  const CallbackKey& key() const { return key_; }
  // Same receiver and operation (or a copy of the same callable).
  friend bool operator==(const Callback& a, const Callback& b) { return a.key_ == b.key_; }

 private:
  CallbackKey key_;
  Function fn_;
};

// An ordered list of callbacks. Adding appends (the same callback added twice runs twice);
// removing takes out the most recently added equal entry, or nothing. A notification runs over
// the entries as they stood when it began: entries added or removed by a callback take effect
// from the next notification, so a listener may remove itself or others safely.
template <class Sig>
class CallbackList {
 public:
  using Entry = Callback<Sig>;
  using Entries = std::vector<Entry>;

  void Add(Entry cb) { Mutable().push_back(std::move(cb)); }

  void Remove(const Entry& cb) {
    if (!entries_) return;
    for (size_t i = entries_->size(); i-- > 0;)
      if ((*entries_)[i] == cb) {
        Entries& list = Mutable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }

  bool empty() const { return !entries_ || entries_->empty(); }
  size_t size() const { return entries_ ? entries_->size() : 0; }
  bool Contains(const Entry& cb) const {
    if (!entries_) return false;
    for (const Entry& e : *entries_)
      if (e == cb) return true;
    return false;
  }

  // The entries as they stand now; cheap, and unaffected by later changes to the list.
  std::shared_ptr<const Entries> Snapshot() const { return entries_; }

  // Calls every entry in order (for callbacks that return nothing).
  template <class... P>
  void CallAll(P&&... args) const {
    const auto snap = entries_;
    if (!snap) return;
    for (const Entry& e : *snap) e(args...);
  }

 private:
  // Copy on write: a notification in progress keeps the old vector alive.
  Entries& Mutable() {
    if (!entries_)
      entries_ = std::make_shared<Entries>();
    else if (entries_.use_count() > 1)
      entries_ = std::make_shared<Entries>(*entries_);
    return *entries_;
  }
  std::shared_ptr<Entries> entries_;
};

}  // namespace survival_kit
