#pragma once
// A list of callbacks raised together (button clicks, notifications).

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  int Connect(Slot slot) {
    int id = nextId_++;
    slots_.emplace_back(id, std::move(slot));
    return id;
  }
  void Disconnect(int id) {
    std::erase_if(slots_, [id](const auto& s) { return s.first == id; });
  }
  bool empty() const { return slots_.empty(); }

  // Slots connected or disconnected while raising take effect next time.
  void operator()(Args... args) const {
    auto copy = slots_;
    for (auto& [id, slot] : copy) slot(args...);
  }

 private:
  std::vector<std::pair<int, Slot>> slots_;
  int nextId_ = 1;
};

}  // namespace engine
