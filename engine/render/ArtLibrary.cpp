#include "engine/render/ArtLibrary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Width and height from a PNG's header.
std::optional<Vec2> PngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return std::nullopt;
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<float>(v);
  };
  return Vec2{be32(16), be32(20)};
}

// The root <svg ...> tag, without its closing '>'; empty when there is none.
std::string_view RootTag(std::string_view text) {
  size_t open = text.find("<svg");
  if (open == std::string_view::npos) return {};
  size_t close = text.find('>', open);
  return text.substr(open, close == std::string_view::npos ? text.npos : close - open);
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// What stands between the quotes of the attribute `name` on a tag (empty when
// the quotes are missing); nullopt when the tag has no such attribute.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    size_t open = at + name.size() + 1;
    if (at == 0 || !IsSpace(tag[at - 1]) || open > tag.size() || tag[open - 1] != '=') continue;
    if (open == tag.size() || (tag[open] != '"' && tag[open] != '\'')) return std::string_view{};
    size_t close = tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) return std::string_view{};
    return tag.substr(open + 1, close - open - 1);
  }
  return std::nullopt;
}

// The numbers of a list such as "0 0 128 64"; nullopt when anything but
// numbers and `separators` stands in it.
std::optional<std::vector<float>> Numbers(std::string_view text, std::string_view separators) {
  std::vector<float> numbers;
  const char* end = text.data() + text.size();
  for (size_t at = text.find_first_not_of(separators); at != std::string_view::npos;
       at = text.find_first_not_of(separators, at)) {
    float v = 0;
    auto [next, error] = std::from_chars(text.data() + at, end, v);
    at = static_cast<size_t>(next - text.data());
    if (error != std::errc() || (at < text.size() && separators.find(text[at]) == std::string_view::npos)) {
      return std::nullopt;
    }
    numbers.push_back(v);
  }
  return numbers;
}

// A width or height in user units: a positive number, perhaps followed by "px".
std::optional<float> UserUnits(std::string_view text) {
  if (text.ends_with("px")) text.remove_suffix(2);
  auto numbers = Numbers(text, " ");
  if (!numbers || numbers->size() != 1 || !(numbers->front() > 0)) return std::nullopt;
  return numbers->front();
}

// The size the root element states in user units: its width and height, else
// its viewBox's when it gives neither; rounded up to whole units, as the
// rasteriser sizes its picture. Nullopt when the root states it any other way.
std::optional<Vec2> StatedSize(std::string_view root) {
  auto width = Attribute(root, "width");
  auto height = Attribute(root, "height");
  if (width || height) {
    auto w = width ? UserUnits(*width) : std::nullopt;
    auto h = height ? UserUnits(*height) : std::nullopt;
    if (!w || !h) return std::nullopt;
    return Vec2{std::ceil(*w), std::ceil(*h)};
  }
  auto box = Attribute(root, "viewBox");
  auto numbers = box ? Numbers(*box, " \t\n\r,") : std::nullopt;
  if (!numbers || numbers->size() != 4 || !((*numbers)[2] > 0) || !((*numbers)[3] > 0)) return std::nullopt;
  return Vec2{std::ceil((*numbers)[2]), std::ceil((*numbers)[3])};
}

// The picture's size at scale 1: as the root states it, else the rasteriser's own
// idea. Only files whose root states a size at all get that far: the rasteriser
// cannot size the others (and SDL_image then loses a little memory).
std::optional<Vec2> SvgSize(const std::string& bytes, const ArtLibrary::SvgSizer& rasterSize) {
  std::string_view root = RootTag(bytes);
  if (auto stated = StatedSize(root)) return stated;
  bool sized = (Attribute(root, "width") && Attribute(root, "height")) || Attribute(root, "viewBox");
  if (!sized || !rasterSize) return std::nullopt;
  return rasterSize(bytes);
}

}  // namespace

std::optional<Border> ArtLibrary::ParseSliceAttribute(std::string_view text) {
  auto value = Attribute(RootTag(text), "data-slice");
  auto numbers = value ? Numbers(*value, " \t") : std::nullopt;
  if (!numbers) return std::nullopt;
  const std::vector<float>& n = *numbers;
  if (std::any_of(n.begin(), n.end(), [](float v) { return !(v >= 0); })) return std::nullopt;
  switch (n.size()) {
    case 1: return Border{n[0], n[0], n[0], n[0]};
    case 2: return Border{n[1], n[0], n[1], n[0]};
    case 4: return Border{n[3], n[2], n[1], n[0]};
    default: return std::nullopt;
  }
}

const ArtLibrary::File* ArtLibrary::Find(const std::string& sprite) {
  if (auto it = files_.find(sprite); it != files_.end()) return it->second ? &*it->second : nullptr;
  std::optional<File> file;
  auto path = paths_.FindAsset(sprite);
  auto bytes = path ? ReadFile(*path) : std::nullopt;
  if (!bytes) {
    Log::Error("[ArtLibrary] missing art \"" + sprite + "\"");
  } else {
    File f{*path, EndsWith(sprite, ".svg"), {}, {}, std::nullopt};
    std::optional<Vec2> size = f.svg ? SvgSize(*bytes, rasterSize_) : PngSize(*bytes);
    if (!size || size->x <= 0 || size->y <= 0) {
      Log::Error("[ArtLibrary] cannot read the picture \"" + sprite + "\"");
    } else {
      f.naturalSize = *size;
      if (f.svg) {
        f.slice = ParseSliceAttribute(*bytes);
        f.bytes = std::move(*bytes);
      }
      file = std::move(f);
    }
  }
  auto [it, inserted] = files_.emplace(sprite, std::move(file));
  return it->second ? &*it->second : nullptr;
}

std::string ArtLibrary::Resolve(std::string_view name) const {
  std::string base = "art/" + std::string(name);
  if (EndsWith(name, ".svg") || EndsWith(name, ".png")) return paths_.FindAsset(base) ? base : std::string();
  for (const char* ext : {".svg", ".png"}) {
    if (paths_.FindAsset(base + ext)) return base + ext;
  }
  return {};
}

bool SetArt(Image& image, std::string_view name, Color tint, std::optional<Border> border) {
  World& world = image.world();
  ArtLibrary* art = world.services().Get<ArtLibrary>();
  ArtLibrary local(world.paths());
  if (!art) art = &local;
  std::string sprite = art->Resolve(name);
  const ArtLibrary::File* file = sprite.empty() ? nullptr : art->Find(sprite);
  if (!file) {
    Log::Error("[ArtLibrary] no art called \"" + std::string(name) + "\"");
    return false;
  }
  image.sprite = sprite;
  image.color = tint;
  if (!border) border = file->slice;
  if (border && !border->isZero()) {
    image.type = Image::Type::Sliced;
    image.border = *border;
  } else if (image.type == Image::Type::Sliced) {
    image.type = Image::Type::Simple;
  }
  return true;
}

}  // namespace engine
