#pragma once
// Textures of one SDL_Renderer: pictures by file and raster size, texts by their
// lines, font and pixel size. SVG art is rasterised at the size it is drawn,
// rounded up to steps of an eighth of an octave so that a scale animation
// reuses a few textures instead of making one per frame. Texts are rendered in
// white and tinted when drawn, so a colour change costs nothing; a text is
// rendered again only when its lines, font or size change. Entries unused for a
// few seconds of frames are freed.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameCache.h"
#include "engine/render/SdlHandles.h"

namespace engine {

// Rounds a scale up to the next step of 2^(1/stepsPerOctave); exact at 1.
float QuantizeScale(float scale, int stepsPerOctave);

struct ImageTexture {
  TexturePtr texture;
  int width = 0, height = 0;
  Vec2 naturalSize;  // the picture's own size, in its units
};

struct TextTextureKey {
  std::u16string lines;  // joined by '\n'
  std::string font;
  int pixelSize = 0;
  int alignment = 0;  // 0 left, 1 centre, 2 right
  float lineSpacing = 1;
  bool operator==(const TextTextureKey&) const = default;
};

struct TextTextureKeyHash {
  size_t operator()(const TextTextureKey& k) const;
};

struct TextTexture {
  TexturePtr texture;
  int width = 0, height = 0;
};

class TextureCache {
 public:
  static constexpr int kImageStepsPerOctave = 8;
  static constexpr int kTextStepsPerOctave = 12;

  explicit TextureCache(SDL_Renderer* renderer);

  // `texelsPerUnit`: wanted texture pixels per unit of the picture (SVG only; PNGs
  // are used at their own size). Null when the picture cannot be had.
  const ImageTexture* Image(ArtLibrary& art, const std::string& sprite, float texelsPerUnit);
  const TextTexture* Text(const FontLibrary& fonts, const TextTextureKey& key,
                          const std::vector<std::u16string>& lines);
  void EndFrame();

  size_t imageCount() const { return images_.size(); }
  size_t textCount() const { return texts_.size(); }
  int textRenders() const { return textRenders_; }
  int imageRasters() const { return imageRasters_; }

 private:
  struct ImageKey {
    std::string sprite;
    int rasterWidth;
    bool operator==(const ImageKey&) const = default;
  };
  struct ImageKeyHash {
    size_t operator()(const ImageKey& k) const;
  };

  TexturePtr MakeTexture(SDL_Surface* surface);

  SDL_Renderer* renderer_;
  int maxTextureSize_ = 4096;
  FrameCache<ImageKey, ImageTexture, ImageKeyHash> images_{300};
  FrameCache<TextTextureKey, TextTexture, TextTextureKeyHash> texts_{300};
  int textRenders_ = 0;
  int imageRasters_ = 0;
};

}  // namespace engine
