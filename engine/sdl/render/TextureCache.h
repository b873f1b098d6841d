#pragma once
// Textures of one SDL_Renderer: pictures by file and raster size, texts by their
// lines, font and pixel size.
//
// Sizes: a picture or text gets a texture of exactly the size it is drawn at
// (SVG rasterised at it, text rendered at it), which draws crisp and, on the
// software renderer, as a plain copy. But when the same picture or text was
// drawn at another size in the frame before and this size is new (a scale
// animation is running), it is drawn from a texture of a rounded size instead:
// pictures round up to an eighth of an octave, texts to a twelfth, so an
// animation reuses a few textures rather than making one per frame; once a size
// has been asked for in two frames running it gets its exact texture. One-off
// pictures (screenshots) always get exact sizes.
//
// Texts are rendered in white and tinted when drawn, so a colour change costs
// nothing; a text is rendered again only when its lines, font or size change.
// Entries unused for a few seconds of frames are freed.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/FrameCache.h"
#include "engine/sdl/render/FontLibrary.h"
#include "engine/sdl/render/SdlHandles.h"

namespace engine {

// Rounds a scale up to the next step of 2^(1/stepsPerOctave); exact at 1.
float QuantizeScale(float scale, int stepsPerOctave);

struct ImageTexture {
  TexturePtr texture;
  int width = 0, height = 0;
};

struct TextTextureKey {
  std::u16string lines;  // joined by '\n'
  std::string font;
  int pixelSize = 0;
  float alignment = 0;  // of the lines in the block: 0 left, 0.5 centre, 1 right
  float lineSpacing = 1;
  bool operator==(const TextTextureKey&) const = default;
};

struct TextTextureKeyHash {
  size_t operator()(const TextTextureKey& k) const;
};

struct TextTexture {
  TexturePtr texture;
  int width = 0, height = 0;
  int pixelSize = 0;
};

class TextureCache {
 public:
  static constexpr int kImageStepsPerOctave = 8;
  static constexpr int kTextStepsPerOctave = 12;

  explicit TextureCache(SDL_Renderer* renderer);

  // Exact sizes at once, for renderers that draw a single frame.
  void SetExactAtOnce(bool exact) { exactAtOnce_ = exact; }

  // `texelsPerUnit`: wanted texture pixels per unit of the picture (SVG only; PNGs
  // are used at their own size). Null when the picture cannot be had.
  const ImageTexture* Image(ArtLibrary& art, const std::string& sprite, float texelsPerUnit);
  // `key.pixelSize` is the size the text is drawn at; `lines` its laid-out lines.
  const TextTexture* Text(const FontLibrary& fonts, const TextTextureKey& key,
                          const std::vector<std::u16string>& lines);
  void EndFrame();

  size_t imageCount() const { return images_.size(); }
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

  struct Asked {
    uint64_t frame = 0;  // the last frame it was asked for in; 0: never
    bool alsoBefore = false;
  };
  template <class Key, class Hash>
  using AskedMap = std::unordered_map<Key, Asked, Hash>;
  // Records that `key` is asked for in this frame; whether it was in the frame before.
  template <class Key, class Hash>
  bool AskedInFrameBefore(AskedMap<Key, Hash>& asked, const Key& key);
  // Exact size now, or a rounded stand-in while the size of `what` keeps changing.
  template <class Key, class Hash, class What, class WhatHash>
  bool ExactNow(AskedMap<Key, Hash>& sizes, const Key& size, AskedMap<What, WhatHash>& things, const What& what);
  const ImageTexture* Raster(const ArtLibrary::File& file, const ImageKey& key);
  const TextTexture* Render(const FontLibrary& fonts, const TextTextureKey& key,
                            const std::vector<std::u16string>& lines);
  TexturePtr MakeTexture(SDL_Surface* surface);

  SDL_Renderer* renderer_;
  int maxTextureSize_ = 4096;
  bool exactAtOnce_ = false;
  uint64_t frame_ = 1;
  FrameCache<ImageKey, ImageTexture, ImageKeyHash> images_{300};
  FrameCache<TextTextureKey, TextTexture, TextTextureKeyHash> texts_{300};
  AskedMap<ImageKey, ImageKeyHash> askedImages_;
  AskedMap<std::string, std::hash<std::string>> askedSprites_;
  AskedMap<TextTextureKey, TextTextureKeyHash> askedTexts_;  // by size, and by content with size 0
  int textRenders_ = 0;
  int imageRasters_ = 0;
};

}  // namespace engine
