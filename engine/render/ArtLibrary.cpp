#include "engine/render/ArtLibrary.h"

#include <cstdlib>
#include <vector>

#include <SDL_image.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SdlHandles.h"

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

bool HasAttribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
    size_t after = at + name.size();
    if (starts && after < tag.size() && tag[after] == '=') return true;
  }
  return false;
}

// nanosvg's own idea of the picture's size: rasterise once at scale 1. Only files
// whose root states a size get that far: the rasteriser cannot size the others
// (and SDL_image then loses a little memory).
std::optional<Vec2> SvgSize(const std::string& bytes) {
  std::string_view root = RootTag(bytes);
  bool sized = (HasAttribute(root, "width") && HasAttribute(root, "height")) || HasAttribute(root, "viewBox");
  if (!sized) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, 0, 0));
  SDL_RWclose(rw);
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
  return Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)};
}

}  // namespace

std::optional<Border> ArtLibrary::ParseSliceAttribute(std::string_view text) {
  std::string_view tag = RootTag(text);
  constexpr std::string_view kAttribute = "data-slice=\"";
  size_t at = tag.find(kAttribute);
  if (at == std::string_view::npos) return std::nullopt;
  size_t start = at + kAttribute.size();
  size_t end = tag.find('"', start);
  if (end == std::string_view::npos) return std::nullopt;
  std::string values(tag.substr(start, end - start));
  std::vector<float> numbers;
  const char* p = values.c_str();
  for (;;) {
    char* next = nullptr;
    float v = std::strtof(p, &next);
    if (next == p) break;
    if (v < 0) return std::nullopt;
    numbers.push_back(v);
    p = next;
  }
  if (*p != '\0' && std::string_view(p).find_first_not_of(" \t") != std::string_view::npos) return std::nullopt;
  switch (numbers.size()) {
    case 1: return Border{numbers[0], numbers[0], numbers[0], numbers[0]};
    case 2: return Border{numbers[1], numbers[0], numbers[1], numbers[0]};
    case 4: return Border{numbers[3], numbers[2], numbers[1], numbers[0]};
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
    std::optional<Vec2> size = f.svg ? SvgSize(*bytes) : PngSize(*bytes);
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
