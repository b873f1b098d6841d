#pragma once
// The extra words as the build writes them: a sorted table that the game maps
// into memory and searches in place, so that opening it reads nothing but its
// header and offsets and its pages stay the page cache's, shared and never
// copied into the heap.
//
// The file, little-endian:
//   "VJWORDS1"                      magic, 8 bytes
//   u32 count, u32 units            words, and UTF-16 code units of all of them
//   u32 offsets[count + 1]          word i is units [offsets[i], offsets[i + 1])
//   u16 units[units]                the words in code-unit order, without repeats

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vajeh::levels {

class WordIndex {
 public:
  WordIndex() = default;

  // Maps the built file. One that cannot be read or is not an index (truncated,
  // wrong magic, sizes that do not add up, a folder, too large) is refused with a
  // log line, and the index is empty.
  static WordIndex Open(const std::filesystem::path& file);
  // An index held in memory, from words in any order; repeats are dropped.
  static WordIndex FromWords(std::vector<std::u16string> words);

  bool Contains(std::u16string_view word) const;
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The words in code-unit order.
  std::u16string_view operator[](size_t index) const;

 private:
  // False when `bytes` are not an index; `why` then says what is wrong.
  static bool Read(std::shared_ptr<const void> owner, std::string_view bytes, WordIndex& index, std::string& why);
  uint32_t Offset(size_t index) const;

  std::shared_ptr<const void> owner_;  // the mapping or the string that holds the bytes
  const char* offsets_ = nullptr;
  const char16_t* units_ = nullptr;
  uint32_t count_ = 0;
};

// The bytes of an index file of `words` (any order; repeats dropped).
std::string EncodeWordIndex(std::vector<std::u16string> words);

}  // namespace vajeh::levels
