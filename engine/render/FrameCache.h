#pragma once
// A cache whose entries go away once they have not been used for a number of
// frames. Values own their resources (textures, fonts), so eviction frees them.

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace engine {

template <class Key, class Value, class Hash = std::hash<Key>>
class FrameCache {
 public:
  explicit FrameCache(uint64_t keepFrames) : keepFrames_(keepFrames) {}

  // The value under `key`, marked as used this frame; null when absent.
  Value* Find(const Key& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.value;
  }
  Value& Insert(Key key, Value value) {
    auto [it, inserted] = map_.insert_or_assign(std::move(key), Entry{std::move(value), frame_});
    return it->second.value;
  }
  // Ends a frame; every so often drops the entries left unused for `keepFrames` frames.
  void EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    std::erase_if(map_, [this](const auto& item) { return frame_ - item.second.lastUsed > keepFrames_; });
  }
  size_t size() const { return map_.size(); }
  void Clear() { map_.clear(); }

 private:
  static constexpr uint64_t kSweepEvery = 32;
  struct Entry {
    Value value;
    uint64_t lastUsed;
  };
  std::unordered_map<Key, Entry, Hash> map_;
  uint64_t frame_ = 0;
  uint64_t keepFrames_;
};

// Mixes a value's hash into a running seed (boost's recipe).
template <class T>
void HashCombine(size_t& seed, const T& value) {
  seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace engine
