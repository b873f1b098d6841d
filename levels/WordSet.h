#pragma once
// The extra words: a large set of words read once at start-up. All words share
// one buffer and an open-addressing table, which keeps a quarter of a million
// words in a few megabytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vajeh::levels {

class WordSet {
 public:
  // False when the word was already there.
  bool Insert(std::u16string_view word);
  bool Contains(std::u16string_view word) const;
  size_t size() const { return starts_.size() - 1; }
  bool empty() const { return size() == 0; }
  // The words in the order they were added.
  std::u16string_view operator[](size_t index) const;

 private:
  friend WordSet ReadExtraWords(std::string_view utf8Content);

  // Makes the characters [end of the last word, end) of the buffer a word,
  // unless the set holds them already.
  bool AddMember(size_t end, uint64_t hash);
  void ReadLines(std::string_view utf8Content);
  std::u16string_view Member(uint32_t index) const;
  void Reserve(size_t count);

  std::u16string chars_;
  std::vector<uint32_t> starts_{0};  // word i is [starts_[i], starts_[i + 1])
  std::vector<uint64_t> slots_;      // 0 for a free slot
};

// The extra-words file: cut at line feeds; every piece, cleaned, is a member,
// the empty one too; repeats collapse.
WordSet ReadExtraWords(std::string_view utf8Content);

}  // namespace vajeh::levels
