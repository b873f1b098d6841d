#include "levels/WordSet.h"

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "levels/Letters.h"

namespace vajeh::levels {

std::u16string_view WordSet::Member(uint32_t index) const {
  return std::u16string_view(chars_).substr(starts_[index], starts_[index + 1] - starts_[index]);
}

std::u16string_view WordSet::operator[](size_t index) const { return Member(static_cast<uint32_t>(index)); }

namespace {

// 64 bits on every target, 32-bit ones too: the low bits pick the slot and the
// high half is the slot's tag. FNV-1a over the code units, then a finaliser that
// spreads every unit into the low bits.
uint64_t HashOf(std::u16string_view word) {
  uint64_t h = 0xCBF29CE484222325u;
  for (char16_t c : word) h = (h ^ c) * 0x100000001B3u;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDu;
  h ^= h >> 33;
  return h;
}

size_t SlotFor(uint64_t hash, size_t mask) { return static_cast<size_t>(hash) & mask; }

// A slot holds the word's index + 1 in its low half and the top of its hash in
// the high half, so most probes settle without looking at the word itself.
uint64_t SlotOf(uint32_t index, uint64_t hash) { return (hash & 0xFFFFFFFF00000000u) | (index + 1u); }
uint32_t SlotIndex(uint64_t slot) { return static_cast<uint32_t>(slot) - 1; }
bool SameTag(uint64_t slot, uint64_t hash) { return (slot >> 32) == (hash >> 32); }

}  // namespace

void WordSet::Reserve(size_t count) {
  const size_t wanted = std::bit_ceil(std::max<size_t>(16, count + count / 2));
  if (wanted <= slots_.size()) return;
  slots_.assign(wanted, 0);
  const size_t mask = wanted - 1;
  for (uint32_t i = 0; i < size(); ++i) {
    const uint64_t hash = HashOf(Member(i));
    size_t slot = SlotFor(hash, mask);
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = SlotOf(i, hash);
  }
}

bool WordSet::AddMember(size_t end, uint64_t hash) {
  if (slots_.size() < size() + 1 + (size() + 1) / 2) Reserve(size() + 1);
  const size_t start = starts_.back();
  const std::u16string_view word = std::u16string_view(chars_).substr(start, end - start);
  const size_t mask = slots_.size() - 1;
  size_t slot = SlotFor(hash, mask);
  for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
    if (SameTag(slots_[slot], hash) && Member(SlotIndex(slots_[slot])) == word) return false;
  }
  slots_[slot] = SlotOf(static_cast<uint32_t>(size()), hash);
  starts_.push_back(static_cast<uint32_t>(end));
  return true;
}

bool WordSet::Insert(std::u16string_view word) {
  const size_t start = chars_.size();
  chars_.append(word);
  if (AddMember(chars_.size(), HashOf(word))) return true;
  chars_.resize(start);
  return false;
}

bool WordSet::Contains(std::u16string_view word) const {
  if (slots_.empty()) return false;
  const uint64_t hash = HashOf(word);
  const size_t mask = slots_.size() - 1;
  for (size_t slot = SlotFor(hash, mask); slots_[slot] != 0; slot = (slot + 1) & mask) {
    if (SameTag(slots_[slot], hash) && Member(SlotIndex(slots_[slot])) == word) return true;
  }
  return false;
}

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

struct TextCounts {
  size_t lineFeeds = 0;
  size_t units = 0;  // UTF-16 code units of valid UTF-8 text, line feeds left out
};

// One branch-free pass in blocks small enough for byte counters, so the
// compiler counts many bytes at a time.
TextCounts Count(std::string_view utf8) {
  size_t lineFeeds = 0, leads = 0, fourByte = 0;
  for (size_t i = 0; i < utf8.size();) {
    const size_t end = std::min(utf8.size(), i + 255);
    uint8_t blockLineFeeds = 0, blockLeads = 0, blockFourByte = 0;
    for (; i < end; ++i) {
      const auto b = static_cast<unsigned char>(utf8[i]);
      blockLineFeeds = static_cast<uint8_t>(blockLineFeeds + (b == '\n'));
      blockLeads = static_cast<uint8_t>(blockLeads + ((b & 0xC0) != 0x80));
      blockFourByte = static_cast<uint8_t>(blockFourByte + (b >= 0xF0));  // a surrogate pair
    }
    lineFeeds += blockLineFeeds;
    leads += blockLeads;
    fourByte += blockFourByte;
  }
  return {lineFeeds, leads + fourByte - lineFeeds};
}

// Decodes one line into `out` from `at`, leaving out carriage returns; ASCII and
// two-byte sequences (all of Persian) directly, the rest through the engine.
size_t DecodeLine(std::string_view line, std::u16string& out, size_t at) {
  auto put = [&](char16_t c) {
    if (at == out.size()) out.resize(out.size() * 2 + 16);
    out[at++] = c;
  };
  for (size_t i = 0; i < line.size();) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (b < 0x80) {
      if (b != '\r') put(b);
      ++i;
    } else if (b >= 0xC2 && b <= 0xDF && i + 1 < line.size() && IsContinuation(line[i + 1])) {
      put(static_cast<char16_t>(((b & 0x1Fu) << 6) | (static_cast<unsigned char>(line[i + 1]) & 0x3Fu)));
      i += 2;
    } else {
      size_t length = 1;
      while (length < 4 && i + length < line.size() && IsContinuation(line[i + length])) ++length;
      for (char16_t c : engine::Utf8ToUtf16(line.substr(i, length))) put(c);
      i += length;
    }
  }
  return at;
}

}  // namespace

// The words of a batch are decoded one after the other and their slots fetched
// ahead, then added in order; a repeated word closes up behind it.
void WordSet::ReadLines(std::string_view utf8Content) {
  struct Pending {
    size_t start, end;
    uint64_t hash;
  };
  constexpr size_t kBatch = 32;
  Pending batch[kBatch];
  size_t pending = 0;
  auto flush = [&] {
    for (size_t i = 0; i < pending; ++i) {
      const size_t at = starts_.back();
      if (at != batch[i].start) {
        std::copy(chars_.begin() + static_cast<ptrdiff_t>(batch[i].start),
                  chars_.begin() + static_cast<ptrdiff_t>(batch[i].end), chars_.begin() + static_cast<ptrdiff_t>(at));
      }
      AddMember(at + batch[i].end - batch[i].start, batch[i].hash);
    }
    pending = 0;
  };
  for (size_t start = 0;;) {
    const size_t end = std::min(utf8Content.find('\n', start), utf8Content.size());
    const size_t first = pending > 0 ? batch[pending - 1].end : starts_.back();
    size_t last = DecodeLine(utf8Content.substr(start, end - start), chars_, first);
    size_t from = first;
    while (from < last && IsWhiteSpace(chars_[from])) ++from;
    while (last > from && IsWhiteSpace(chars_[last - 1])) --last;
    if (from > first) {
      std::copy(chars_.begin() + static_cast<ptrdiff_t>(from), chars_.begin() + static_cast<ptrdiff_t>(last),
                chars_.begin() + static_cast<ptrdiff_t>(first));
    }
    const uint64_t hash = HashOf(std::u16string_view(chars_).substr(first, last - from));
    __builtin_prefetch(&slots_[SlotFor(hash, slots_.size() - 1)]);
    batch[pending++] = {first, first + (last - from), hash};
    if (pending == kBatch) flush();
    if (end == utf8Content.size()) break;
    start = end + 1;
  }
  flush();
}

WordSet ReadExtraWords(std::string_view utf8Content) {
  WordSet set;
  if (utf8Content.size() >= UINT32_MAX) {
    engine::Log::Error("[WordSet] the extra-words file is too large to read");
    return set;
  }
  const TextCounts counts = Count(utf8Content);
  set.Reserve(counts.lineFeeds + 1);
  set.starts_.reserve(counts.lineFeeds + 2);
  set.chars_.resize(counts.units);
  set.ReadLines(utf8Content);
  set.chars_.resize(set.starts_.back());
  if (set.chars_.capacity() - set.chars_.size() > set.chars_.size() / 8) set.chars_.shrink_to_fit();
  return set;
}

}  // namespace vajeh::levels
