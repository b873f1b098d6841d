/*
 * Makes textures for sprites and laid-out text near the pixel size they are drawn at, and keeps
 * them. Image() and Text() choose the size through ExactNow(), then Raster() and Render() find or
 * make the texture. While something drawn in the last frame keeps changing size, a rounded-up size
 * stands in, so a zoom reuses a few textures instead of making one a frame. EndFrame() must run
 * once a frame, because these checks compare frame numbers.
 */
#include "engine/sdl/render/TextureCache.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

float QuantizeScale(float scale, int stepsPerOctave) {
  if (scale <= 0) return 0;
  constexpr float kTolerance = 1e-3f;  // 0.9999 is 1, not a step below it
  // Rounds up, so that a texture is shrunk rather than stretched. With 4 steps an octave, 1.3 has
  // log2 0.379, times 4 is 1.51, which rounds up to 2 and gives 2^(2/4) = 1.41.
  float steps = std::ceil(std::log2(scale) * static_cast<float>(stepsPerOctave) - kTolerance);
  return std::exp2(steps / static_cast<float>(stepsPerOctave));
}

size_t TextTextureKeyHash::operator()(const TextTextureKey& k) const {
  size_t seed = std::hash<std::u16string>{}(k.lines);
  HashCombine(seed, k.font);
  HashCombine(seed, k.pixelSize);
  HashCombine(seed, k.alignment);
  HashCombine(seed, k.lineSpacing);
  return seed;
}

size_t TextureCache::ImageKeyHash::operator()(const ImageKey& k) const {
  size_t seed = std::hash<std::string>{}(k.sprite);
  HashCombine(seed, k.rasterWidth);
  return seed;
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
    maxTextureSize_ = std::min(info.max_texture_width,
                               info.max_texture_height > 0 ? info.max_texture_height : info.max_texture_width);
  }
}

TexturePtr TextureCache::MakeTexture(SDL_Surface* surface) {
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
  if (!texture) {
    Log::Error(std::string("[TextureCache] cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

namespace {

// SDL_image sizes its SVG surface as ceil(size * (width / size)), which float
// rounding can push one pixel past the width asked for; that edge lies outside
// the picture, so it is cut off.
SurfacePtr CropTo(SurfacePtr surface, int width, int height) {
  if (!surface || (surface->w <= width && surface->h <= height)) return surface;
  SurfacePtr cropped(SDL_CreateRGBSurfaceWithFormat(0, std::min(width, surface->w), std::min(height, surface->h), 32,
                                                    surface->format->format));
  if (!cropped) return surface;
  // With blending on, the copy would mix the colours with the new surface's transparent black and
  // darken soft edges.
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(surface.get(), nullptr, cropped.get(), nullptr);
  return cropped;
}

}  // namespace

template <class Key, class Hash>
bool TextureCache::AskedInFrameBefore(AskedMap<Key, Hash>& asked, const Key& key) {
  // The answer is worked out at the first ask in a frame and kept, so later asks in that frame
  // agree. A key asked for in frames 7 and 8 gives false, then true; left out in 9, it gives false
  // again in 10.
  Asked& a = asked[key];
  if (a.frame != frame_) {
    a.alsoBefore = a.frame != 0 && a.frame + 1 == frame_;
    a.frame = frame_;
  }
  return a.alsoBefore;
}

template <class Key, class Hash, class What, class WhatHash>
bool TextureCache::ExactNow(AskedMap<Key, Hash>& sizes, const Key& size, AskedMap<What, WhatHash>& things,
                            const What& what) {
  // Both calls stand before the return because each also records its ask; inside the condition one
  // could be skipped, and the next frame would miss it.
  bool settled = AskedInFrameBefore(sizes, size);
  bool drawnBefore = AskedInFrameBefore(things, what);
  return exactAtOnce_ || settled || !drawnBefore;
}

const ImageTexture* TextureCache::Raster(const ArtLibrary::File& file, const ImageKey& key) {
  // A failed load is kept as an entry without a texture, so it is not tried and logged again while
  // cached.
  if (ImageTexture* cached = images_.Find(key)) return cached->texture ? cached : nullptr;
  SurfacePtr surface;
  if (file.svg) {
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    if (rw) {
      surface.reset(IMG_LoadSizedSVG_RW(rw, key.rasterWidth, 0));
      SDL_RWclose(rw);
      // The height that keeps the proportions: 30 by 20 at a width of 45 gives 30. The small
      // subtraction keeps 30.0001 from becoming 31.
      float height = file.naturalSize.y * static_cast<float>(key.rasterWidth) / file.naturalSize.x;
      surface = CropTo(std::move(surface), key.rasterWidth, std::max(1, static_cast<int>(std::ceil(height - 1e-3f))));
    }
  } else if (std::optional<std::string> png = ReadFile(file.path)) {
    SDL_RWops* rw = SDL_RWFromConstMem(png->data(), static_cast<int>(png->size()));
    if (rw) surface.reset(IMG_Load_RW(rw, 1));
  }
  ++imageRasters_;
  ImageTexture entry;
  if (!surface) {
    Log::Error("[TextureCache] cannot load \"" + key.sprite + "\": " + IMG_GetError());
  } else {
    entry.texture = MakeTexture(surface.get());
    entry.width = surface->w;
    entry.height = surface->h;
  }
  ImageTexture& stored = images_.Insert(key, std::move(entry));
  return stored.texture ? &stored : nullptr;
}

const ImageTexture* TextureCache::Image(ArtLibrary& art, const std::string& sprite, float texelsPerUnit) {
  const ArtLibrary::File* file = art.Find(sprite);
  if (!file) return nullptr;
  // Other pictures load at their own size, so one key with width 0 serves every scale.
  if (!file->svg) return Raster(*file, {sprite, 0});
  float largest = std::max(file->naturalSize.x, file->naturalSize.y);
  // Caps the scale so that the longer side fits: with a maximum of 4096, a picture 100 by 200 is
  // scaled by at most 20.48.
  float limit = static_cast<float>(maxTextureSize_) / largest;
  auto width = [&](float scale) {
    return std::max(1, static_cast<int>(std::ceil(file->naturalSize.x * std::min(scale, limit) - 1e-3f)));
  };
  ImageKey exact{sprite, width(std::max(texelsPerUnit, 1e-3f))};
  bool exactNow = ExactNow(askedImages_, exact, askedSprites_, sprite);  // records the ask in any case
  // An exact texture that is still cached is used even while the size is changing, as it costs
  // nothing to make.
  if (exactNow || images_.Find(exact)) return Raster(*file, exact);
  return Raster(*file, {sprite, width(QuantizeScale(std::max(texelsPerUnit, 1e-3f), kImageStepsPerOctave))});
}

const TextTexture* TextureCache::Render(const FontLibrary& fonts, const TextTextureKey& key,
                                        const std::vector<std::u16string>& lines) {
  if (TextTexture* cached = texts_.Find(key)) return cached->texture ? cached : nullptr;
  ++textRenders_;
  TextTexture entry;
  entry.pixelSize = key.pixelSize;
  if (SurfacePtr surface = fonts.RenderLines(lines, key.font, key.pixelSize, key.alignment, key.lineSpacing)) {
    entry.texture = MakeTexture(surface.get());
    entry.width = surface->w;
    entry.height = surface->h;
  }
  TextTexture& stored = texts_.Insert(key, std::move(entry));
  return stored.texture ? &stored : nullptr;
}

const TextTexture* TextureCache::Text(const FontLibrary& fonts, const TextTextureKey& key,
                                      const std::vector<std::u16string>& lines) {
  TextTextureKey content = key;
  // With the size zeroed, the key stands for the text at any size; ExactNow() uses it to tell
  // whether the text itself was drawn in the frame before.
  content.pixelSize = 0;
  bool exactNow = ExactNow(askedTexts_, key, askedTexts_, content);  // records the ask in any case
  if (exactNow || texts_.Find(key)) return Render(fonts, key, lines);
  // Still changing: the nearest rounded size at or above the one asked for.
  TextTextureKey rounded = key;
  // This holds a pixel size: at 4 steps an octave, 30 would become 32.
  float ratio = QuantizeScale(static_cast<float>(key.pixelSize), kTextStepsPerOctave);
  rounded.pixelSize = std::max(1, static_cast<int>(std::lround(ratio)));
  return Render(fonts, rounded, lines);
}

void TextureCache::EndFrame() {
  images_.EndFrame();
  texts_.EndFrame();
  ++frame_;
  // frame_ now names the coming frame, so what was asked for in the frame just ended stays and
  // older entries go; only the frame before counts.
  auto stale = [this](const auto& item) { return item.second.frame + 1 < frame_; };
  std::erase_if(askedImages_, stale);
  std::erase_if(askedSprites_, stale);
  std::erase_if(askedTexts_, stale);
}

}  // namespace engine
