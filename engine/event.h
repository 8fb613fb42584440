#pragma once
// Typed multicast events (signals) for every kit and the game. Subscribing returns a
// Subscription that removes the handler when it is reset or destroyed, and stays safe when the
// event itself is gone first: a service may be replaced (the ads SDK is, when the engine
// changes) while a component still holds its token. Delivery is synchronous, in subscription
// order; the emitter decides when (the ads SDK emits from its frame hook).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
class SlotTableBase {
 public:
  virtual ~SlotTableBase() = default;
  virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::SlotTableBase> table, uint64_t id)
      : table_(std::move(table)), id_(id) {}
  Subscription(Subscription&& other) noexcept
      : table_(std::move(other.table_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      table_ = std::move(other.table_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto table = table_.lock()) table->Remove(id_);
    table_.reset();
    id_ = 0;
  }
  bool active() const { return id_ != 0 && !table_.expired(); }

 private:
  std::weak_ptr<detail::SlotTableBase> table_;
  uint64_t id_ = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(const Args&...)>;

  Event() : table_(std::make_shared<Table>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>();
    slot->id = ++table_->next_id;
    slot->handler = std::move(handler);
    table_->slots.push_back(slot);
    return Subscription(table_, slot->id);
  }

  // Handlers added while an emission runs wait for the next one; handlers removed while it runs
  // are not called.
  void Emit(const Args&... args) const {
    const auto snapshot = table_->slots;
    for (const auto& slot : snapshot)
      if (slot->live) slot->handler(args...);
  }

  size_t subscriberCount() const { return table_->slots.size(); }

 private:
  struct Slot {
    uint64_t id = 0;
    Handler handler;
    bool live = true;
  };
  struct Table : detail::SlotTableBase {
    std::vector<std::shared_ptr<Slot>> slots;
    uint64_t next_id = 0;
    void Remove(uint64_t id) override {
      for (auto it = slots.begin(); it != slots.end(); ++it) {
        if ((*it)->id == id) {
          (*it)->live = false;
          slots.erase(it);
          return;
        }
      }
    }
  };
  std::shared_ptr<Table> table_;
};

}  // namespace engine
