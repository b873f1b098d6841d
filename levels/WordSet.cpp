#include "levels/WordSet.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "levels/Letters.h"

namespace vajeh::levels {

std::u16string_view WordSet::Member(uint32_t index) const {
  return std::u16string_view(chars_).substr(starts_[index], starts_[index + 1] - starts_[index]);
}

std::u16string_view WordSet::operator[](size_t index) const { return Member(static_cast<uint32_t>(index)); }

void WordSet::Reserve(size_t count) {
  const size_t wanted = std::bit_ceil(std::max<size_t>(16, count * 2));
  if (wanted <= slots_.size()) return;
  slots_.assign(wanted, 0);
  const size_t mask = wanted - 1;
  for (uint32_t i = 0; i < size(); ++i) {
    size_t slot = std::hash<std::u16string_view>{}(Member(i)) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = i + 1;
  }
}

bool WordSet::AddMember(size_t end) {
  if (slots_.size() < (size() + 1) * 2) Reserve(size() + 1);
  const size_t start = starts_.back();
  const std::u16string_view word = std::u16string_view(chars_).substr(start, end - start);
  const size_t mask = slots_.size() - 1;
  size_t slot = std::hash<std::u16string_view>{}(word) & mask;
  for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
    if (Member(slots_[slot] - 1) == word) return false;
  }
  slots_[slot] = static_cast<uint32_t>(size() + 1);
  starts_.push_back(static_cast<uint32_t>(end));
  return true;
}

bool WordSet::Insert(std::u16string_view word) {
  const size_t start = chars_.size();
  chars_.append(word);
  if (AddMember(chars_.size())) return true;
  chars_.resize(start);
  return false;
}

bool WordSet::Contains(std::u16string_view word) const {
  if (slots_.empty()) return false;
  const size_t mask = slots_.size() - 1;
  for (size_t slot = std::hash<std::u16string_view>{}(word) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    if (Member(slots_[slot] - 1) == word) return true;
  }
  return false;
}

WordSet ReadExtraWords(std::string_view utf8Content) {
  WordSet set;
  if (utf8Content.size() >= UINT32_MAX) {
    engine::Log::Error("[WordSet] the extra-words file is too large to read");
    return set;
  }
  // Each cleaned piece is copied down to the end of the words kept so far, in
  // the same buffer: the write position never passes the read position.
  std::u16string& buffer = set.chars_;
  buffer = engine::Utf8ToUtf16(utf8Content);
  set.Reserve(static_cast<size_t>(std::count(buffer.begin(), buffer.end(), u'\n')) + 1);
  const size_t size = buffer.size();
  size_t kept = 0;
  for (size_t start = 0;;) {
    size_t end = std::min(buffer.find(u'\n', start), size);
    size_t first = start, last = end;
    while (first < last && IsWhiteSpace(buffer[first])) ++first;
    while (last > first && IsWhiteSpace(buffer[last - 1])) --last;
    size_t write = kept;
    for (size_t i = first; i < last; ++i) {
      if (buffer[i] != u'\r') buffer[write++] = buffer[i];
    }
    if (set.AddMember(write)) kept = write;
    if (end == size) break;
    start = end + 1;
  }
  buffer.resize(kept);
  buffer.shrink_to_fit();
  return set;
}

}  // namespace vajeh::levels
