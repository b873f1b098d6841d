#include "levels/WordIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "levels/TextAsset.h"

namespace vajeh::levels {

// The file is read in place as the machine's own numbers: every target the game
// runs on (x86-64, ARM phones) is little-endian.
static_assert(std::endian::native == std::endian::little);

namespace {
constexpr std::string_view kMagic = "VJWORDS1";
constexpr size_t kHeaderBytes = 16;

uint32_t U32At(const char* at) {
  uint32_t v = 0;
  std::memcpy(&v, at, sizeof v);
  return v;
}

void PutU32(std::string& out, uint32_t v) {
  char bytes[sizeof v];
  std::memcpy(bytes, &v, sizeof v);
  out.append(bytes, sizeof v);
}
}  // namespace

std::string EncodeWordIndex(std::vector<std::u16string> words) {
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  size_t units = 0;
  for (const std::u16string& w : words) units += w.size();
  std::string out(kMagic);
  PutU32(out, static_cast<uint32_t>(words.size()));
  PutU32(out, static_cast<uint32_t>(units));
  uint32_t offset = 0;
  PutU32(out, offset);
  for (const std::u16string& w : words) PutU32(out, offset += static_cast<uint32_t>(w.size()));
  for (const std::u16string& w : words)
    out.append(reinterpret_cast<const char*>(w.data()), w.size() * sizeof(char16_t));
  return out;
}

bool WordIndex::Read(std::shared_ptr<const void> owner, std::string_view bytes, WordIndex& index, std::string& why) {
  if (bytes.size() < kHeaderBytes || bytes.substr(0, kMagic.size()) != kMagic) {
    why = "it is not an extra-words index";
    return false;
  }
  const uint64_t count = U32At(bytes.data() + 8), units = U32At(bytes.data() + 12);
  const uint64_t expected = kHeaderBytes + 4 * (count + 1) + 2 * units;
  if (bytes.size() != expected) {
    why = "its size (" + std::to_string(bytes.size()) + " bytes) is not the " + std::to_string(expected) +
          " its header gives: it is cut short or has more after it";
    return false;
  }
  const char* offsets = bytes.data() + kHeaderBytes;
  uint32_t previous = 0;
  for (uint64_t i = 0; i <= count; ++i) {
    const uint32_t offset = U32At(offsets + 4 * i);
    if ((i == 0 && offset != 0) || offset < previous || (i == count && offset != units)) {
      why = "its word offsets are out of order";
      return false;
    }
    previous = offset;
  }
  index.owner_ = std::move(owner);
  index.offsets_ = offsets;
  index.units_ = static_cast<const char16_t*>(static_cast<const void*>(offsets + 4 * (count + 1)));
  index.count_ = static_cast<uint32_t>(count);
  return true;
}

WordIndex WordIndex::Open(const std::filesystem::path& file) {
  WordIndex index;
  auto mapped = engine::MappedFile::Map(file, kMaxWordListBytes);
  if (!mapped) {
    engine::Log::Error("[WordIndex] cannot read the extra words " + file.string() + "; playing without them");
    return index;
  }
  auto owner = std::make_shared<engine::MappedFile>(std::move(*mapped));
  std::string why;
  if (!Read(owner, owner->bytes(), index, why)) {
    engine::Log::Error("[WordIndex] " + file.string() + " is refused: " + why + "; playing without extra words");
    return WordIndex();
  }
  return index;
}

WordIndex WordIndex::FromWords(std::vector<std::u16string> words) {
  auto bytes = std::make_shared<const std::string>(EncodeWordIndex(std::move(words)));
  WordIndex index;
  std::string why;
  Read(bytes, *bytes, index, why);
  return index;
}

uint32_t WordIndex::Offset(size_t index) const { return U32At(offsets_ + 4 * index); }

std::u16string_view WordIndex::operator[](size_t index) const {
  return {units_ + Offset(index), Offset(index + 1) - Offset(index)};
}

bool WordIndex::Contains(std::u16string_view word) const {
  size_t low = 0, high = count_;
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    const int order = (*this)[middle].compare(word);
    if (order == 0) return true;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return false;
}

}  // namespace vajeh::levels
