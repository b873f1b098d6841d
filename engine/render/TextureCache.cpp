#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

float QuantizeScale(float scale, int stepsPerOctave) {
  if (scale <= 0) return 0;
  constexpr float kTolerance = 1e-3f;  // 0.9999 is 1, not a step below it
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
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height > 0 ? info.max_texture_height
                                                                                   : info.max_texture_width);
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

const ImageTexture* TextureCache::Image(ArtLibrary& art, const std::string& sprite, float texelsPerUnit) {
  const ArtLibrary::File* file = art.Find(sprite);
  if (!file) return nullptr;
  int rasterWidth = 0;
  if (file->svg) {
    float scale = QuantizeScale(std::max(texelsPerUnit, 1e-3f), kImageStepsPerOctave);
    float largest = std::max(file->naturalSize.x, file->naturalSize.y);
    scale = std::min(scale, static_cast<float>(maxTextureSize_) / largest);
    rasterWidth = std::max(1, static_cast<int>(std::ceil(file->naturalSize.x * scale)));
  }
  ImageKey key{sprite, rasterWidth};
  if (ImageTexture* cached = images_.Find(key)) return cached->texture ? cached : nullptr;

  SurfacePtr surface;
  if (file->svg) {
    SDL_RWops* rw = SDL_RWFromConstMem(file->bytes.data(), static_cast<int>(file->bytes.size()));
    if (rw) {
      surface.reset(IMG_LoadSizedSVG_RW(rw, rasterWidth, 0));
      SDL_RWclose(rw);
    }
  } else {
    surface.reset(IMG_Load(file->path.c_str()));
  }
  ++imageRasters_;
  ImageTexture entry;
  entry.naturalSize = file->naturalSize;
  if (!surface) {
    Log::Error("[TextureCache] cannot load \"" + sprite + "\": " + IMG_GetError());
  } else {
    entry.texture = MakeTexture(surface.get());
    entry.width = surface->w;
    entry.height = surface->h;
  }
  ImageTexture& stored = images_.Insert(std::move(key), std::move(entry));
  return stored.texture ? &stored : nullptr;
}

const TextTexture* TextureCache::Text(const FontLibrary& fonts, const TextTextureKey& key,
                                      const std::vector<std::u16string>& lines) {
  if (TextTexture* cached = texts_.Find(key)) return cached->texture ? cached : nullptr;
  ++textRenders_;
  TextTexture entry;
  float alignment = static_cast<float>(key.alignment) * 0.5f;
  if (SurfacePtr surface = fonts.RenderLines(lines, key.font, key.pixelSize, alignment, key.lineSpacing)) {
    entry.texture = MakeTexture(surface.get());
    entry.width = surface->w;
    entry.height = surface->h;
  }
  TextTexture& stored = texts_.Insert(key, std::move(entry));
  return stored.texture ? &stored : nullptr;
}

void TextureCache::EndFrame() {
  images_.EndFrame();
  texts_.EndFrame();
}

}  // namespace engine
