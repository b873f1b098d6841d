#pragma once
// A set of words that remembers the order in which they were added.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vajeh::levels {

class WordOrderSet {
 public:
  // False when the word was already there.
  bool Insert(std::u16string word) {
    if (Contains(word)) return false;
    words_.push_back(std::move(word));
    return true;
  }
  bool Contains(std::u16string_view word) const {
    return std::find(words_.begin(), words_.end(), word) != words_.end();
  }
  void Clear() { words_.clear(); }
  size_t size() const { return words_.size(); }
  bool empty() const { return words_.empty(); }
  auto begin() const { return words_.begin(); }
  auto end() const { return words_.end(); }
  bool operator==(const WordOrderSet&) const = default;

 private:
  std::vector<std::u16string> words_;
};

}  // namespace vajeh::levels
