#pragma once
// The game's art: flat SVG (and PNG) files under the assets' art/ folder.
// Art is found by name ("ui/panel" is art/ui/panel.svg, else art/ui/panel.png),
// drawn in white and greys so that an image's colour tints it, and may carry
// its nine-slice border on the root element:
//
//   <svg width="256" height="256" data-slice="72"> ...
//
// `data-slice` takes one, two or four numbers in the order of CSS borders
// ("all", "top-bottom left-right", "top right bottom left"), in the file's units.
//
// The root element must state the picture's size (width and height, or a
// viewBox); files without one are refused. SDL2_image rasterises SVG with a
// small rasteriser: gradient coordinates must be percentages ("100%") or in
// user space (gradientUnits="userSpaceOnUse"); plain fractions of the bounding
// box ("1") are read as user units and draw flat.
//
// The renderer keeps the files it reads here; textures are made per renderer.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Paths.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ArtLibrary {
 public:
  struct File {
    std::filesystem::path path;
    bool svg = false;
    std::string bytes;  // SVG text; PNGs are read again when a texture is made
    Vec2 naturalSize;   // SVG user units or PNG pixels
    std::optional<Border> slice;
  };

  // Sizes an SVG by rasterising it, for roots that state their size in a form
  // read here only that way; without one such files are refused.
  using SvgSizer = std::function<std::optional<Vec2>(const std::string& svgText)>;

  explicit ArtLibrary(const Paths& paths, SvgSizer rasterSize = {})
      : paths_(paths), rasterSize_(std::move(rasterSize)) {}

  // The file behind an asset path such as "art/ui/panel.svg"; null when it is
  // missing or unreadable (logged once per path).
  const File* Find(const std::string& sprite);
  // The asset path of an art name: "ui/panel" -> "art/ui/panel.svg"; empty when there is none.
  std::string Resolve(std::string_view name) const;

  static std::optional<Border> ParseSliceAttribute(std::string_view svgText);

 private:
  Paths paths_;
  SvgSizer rasterSize_;
  std::unordered_map<std::string, std::optional<File>> files_;
};

// Points `image` at the art called `name`, tinted with `tint`. A border given here,
// else the art's own `data-slice`, makes the image sliced. False when the art is missing.
bool SetArt(Image& image, std::string_view name, Color tint = Color::White(),
            std::optional<Border> border = std::nullopt);

}  // namespace engine
