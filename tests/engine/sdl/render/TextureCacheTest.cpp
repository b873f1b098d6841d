/*
 * Checks that TextureCache makes textures of the right size from SVG, PNG and text, reuses them
 * and frees those no longer asked for. The fixture gives the cache a software renderer that draws
 * onto a plain surface, so a texture can be drawn and its pixels read. EndFrame marks the end of a
 * frame, from which the cache tells a settled size from a changing one and notices unused entries.
 * Where pixels would look the same, pointers and counters tell reuse from new work.
 */
#include "engine/sdl/render/TextureCache.h"

#include <atomic>
#include <cmath>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using testing::Near;
using testing::PixelAt;
using testing::Rgba;

// A software renderer on a black surface; pictures are drawn onto it to read them back.
class TextureCacheTest : public ::testing::Test {
 protected:
  TextureCacheTest()
      : target_(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(target_.get())),
        cache_(renderer_.get()),
        art_(testing::RenderWorldOptions().paths) {}

  // Draws the texture at its own size at the top left and returns the target.
  SDL_Surface* Show(const ImageTexture& t) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    // The target is 256 x 256, so a larger texture would be cut off at the right and bottom.
    SDL_Rect dst{0, 0, t.width, t.height};
    SDL_RenderCopy(renderer_.get(), t.texture.get(), nullptr, &dst);
    // SDL may queue drawing commands; without the flush the surface could be read before they are
    // carried out.
    SDL_RenderFlush(renderer_.get());
    return target_.get();
  }

  // Members are built in this order and destroyed in reverse. The renderer needs the surface and
  // the cache needs the renderer, so the cached textures go before the renderer and the renderer
  // before its surface.
  SurfacePtr target_;
  RendererPtr renderer_;
  TextureCache cache_;
  ArtLibrary art_;
};

TEST_F(TextureCacheTest, RasterisesSimpleShapesAtTheSizeAsked) {
  // Scale 2 turns the 100 x 100 picture into 200 x 200, so the points read below are twice the
  // picture's own: (150, 20) is (75, 10) there.
  const ImageTexture* t = cache_.Image(art_, "art/shapes.svg", 2);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width, 200);
  EXPECT_EQ(t->height, 200);
  EXPECT_EQ(art_.Find("art/shapes.svg")->naturalSize, Vec2(100, 100));
  SDL_Surface* s = Show(*t);
  EXPECT_TRUE(Near(PixelAt(s, 40, 100), {255, 0, 0, 255}));   // the rectangle
  EXPECT_TRUE(Near(PixelAt(s, 150, 100), {0, 0, 255, 255}));  // the circle's centre
  EXPECT_TRUE(Near(PixelAt(s, 150, 20), {0, 255, 0, 255}));   // inside the triangle
  EXPECT_TRUE(Near(PixelAt(s, 150, 180), {0, 0, 0, 255}));    // transparent: the black below shows
  EXPECT_TRUE(Near(PixelAt(s, 104, 100), {0, 0, 0, 255}));    // between rectangle and circle
}

TEST_F(TextureCacheTest, RasterisesLinearAndRadialGradients) {
  const ImageTexture* linear = cache_.Image(art_, "art/linear.svg", 1);
  ASSERT_TRUE(linear);
  SDL_Surface* s = Show(*linear);
  // Green climbs from left to right and passes about half of 255 in the middle. The radial picture
  // is read the same way, its red falling from the centre (50, 50) outwards.
  int left = PixelAt(s, 5, 10).g, middle = PixelAt(s, 50, 10).g, right = PixelAt(s, 95, 10).g;
  EXPECT_LT(left, 30);
  EXPECT_NEAR(middle, 128, 20);
  EXPECT_GT(right, 225);

  const ImageTexture* radial = cache_.Image(art_, "art/radial.svg", 1);
  ASSERT_TRUE(radial);
  s = Show(*radial);
  EXPECT_GT(PixelAt(s, 50, 50).r, 230);
  EXPECT_NEAR(PixelAt(s, 75, 50).r, 128, 25);
  EXPECT_LT(PixelAt(s, 96, 50).r, 40);
}

TEST_F(TextureCacheTest, NewPicturesGetTheirExactSizeAndAreCachedByIt) {
  // The pointers are compared and read after further lookups, so a new entry must not move the
  // ones already handed out.
  const ImageTexture* a = cache_.Image(art_, "art/shapes.svg", 1.37f);
  const ImageTexture* b = cache_.Image(art_, "art/shapes.svg", 1.37f);
  const ImageTexture* c = cache_.Image(art_, "art/linear.svg", 2);
  ASSERT_TRUE(a && c);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->width, 137);
  EXPECT_EQ(c->width, 200);
  EXPECT_EQ(c->height, 40);
  // Three requests cost two rasters, as the second found the first one's texture.
  EXPECT_EQ(cache_.imageRasters(), 2);
}

TEST_F(TextureCacheTest, ASizeThatKeepsChangingUsesRoundedTexturesUntilItSettles) {
  // Each call stands for one frame: one request, then the end of the frame. A missing picture
  // would count as width 0.
  auto widthAt = [&](float scale) {
    const ImageTexture* t = cache_.Image(art_, "art/shapes.svg", scale);
    cache_.EndFrame();
    return t ? t->width : 0;
  };
  EXPECT_EQ(widthAt(1), 100);
  int before = cache_.imageRasters();
  for (int frame = 1; frame <= 20; ++frame) {
    float scale = 1 + 0.01f * static_cast<float>(frame);  // growing every frame, as in a pulse
    // A rounded texture may be larger than asked but not smaller, so drawing it shrinks it and
    // does not blur it by enlargement.
    EXPECT_GE(widthAt(scale), static_cast<int>(100 * scale)) << frame;
  }
  // With eight steps per doubling, as in the QuantizeScale test, scales 1.01 to 1.20 would need
  // only the steps 1.091, 1.189 and 1.297.
  EXPECT_LE(cache_.imageRasters() - before, 3);  // a few rounded sizes instead of twenty
  // The last frame of the loop asked for 1.2 already, so this is the second in a row.
  EXPECT_EQ(widthAt(1.2f), 120);                 // asked for in two frames running: exact
  EXPECT_EQ(widthAt(1.2f), 120);
}

TEST_F(TextureCacheTest, OneOffRenderersGetExactSizesAlways) {
  // A renderer used for a single picture has no later frame in which a size could settle. With
  // this set, even a scale that differs in every frame gets its exact texture.
  cache_.SetExactAtOnce(true);
  for (int frame = 0; frame < 5; ++frame) {
    const ImageTexture* t = cache_.Image(art_, "art/shapes.svg", 1 + 0.1f * static_cast<float>(frame));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width, 100 + 10 * frame);
    cache_.EndFrame();
  }
}

TEST(QuantizeScaleTest, RoundsUpToTheNextStepAndIsExactAtOne) {
  EXPECT_EQ(QuantizeScale(1, 8), 1);
  EXPECT_EQ(QuantizeScale(0.99995f, 8), 1);
  EXPECT_EQ(QuantizeScale(2, 8), 2);
  // Steps are powers of 2^(1/8), about 1.09 apart. For 1.5 the exponent in eighths is 4.68,
  // rounded up to 5, which gives 1.542: not below 1.5 and less than one step above it. The factor
  // 0.999 lets a value a hair above a step count as that step.
  for (float s : {0.1f, 0.37f, 0.6667f, 1.01f, 1.5f, 3.3f}) {
    float q = QuantizeScale(s, 8);
    EXPECT_GE(q, s * 0.999f) << s;
    EXPECT_LT(q, s * std::exp2(1.0f / 8)) << s;
  }
  // Zero has no logarithm and so no step of its own; it stays zero.
  EXPECT_EQ(QuantizeScale(0, 8), 0);
}

TEST_F(TextureCacheTest, MissingAndBrokenPicturesGiveNothingAndAreLoggedOnce) {
  std::atomic<int> errors = 0;
  Log::SetStderrEnabled(false);
  // The callback holds a reference to the local counter, so it must be unsubscribed before the
  // test ends.
  int id = Log::Subscribe([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  EXPECT_FALSE(cache_.Image(art_, "art/nothing.svg", 1));
  // Another scale of the same missing picture adds no second error: the failure is remembered for
  // the picture, not for the size.
  EXPECT_FALSE(cache_.Image(art_, "art/nothing.svg", 2));
  EXPECT_EQ(errors.load(), 1);
  EXPECT_FALSE(cache_.Image(art_, "art/broken.svg", 1));
  EXPECT_FALSE(cache_.Image(art_, "art/unsized.svg", 1));  // the root must state a size
  Log::Unsubscribe(id);
  Log::SetStderrEnabled(true);
}

TEST_F(TextureCacheTest, PngsAreUsedAtTheirOwnSize) {
  auto dir = std::filesystem::temp_directory_path() / "vajeh_png_test";
  std::filesystem::create_directories(dir / "art");
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 12, 7, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(picture.get(), nullptr, 0xFF00FF00u);
  ASSERT_EQ(IMG_SavePNG(picture.get(), (dir / "art/green.png").c_str()), 0);
  Paths paths;
  paths.assetRoots = {dir};
  ArtLibrary art(paths);
  // Scale 3 changes nothing: a bitmap has no finer detail to rasterise, so the texture keeps its
  // 12 x 7 pixels.
  const ImageTexture* t = cache_.Image(art, "art/green.png", 3);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width, 12);
  EXPECT_EQ(t->height, 7);
  EXPECT_EQ(art.Find("art/green.png")->naturalSize, Vec2(12, 7));
  EXPECT_TRUE(Near(PixelAt(Show(*t), 5, 3), {0, 255, 0, 255}));
  std::filesystem::remove_all(dir);
}

TEST_F(TextureCacheTest, TextsAreRenderedOncePerLinesFontAndSize) {
  // (Sizes of one text that change every frame follow the pictures' rule.)
  FontLibrary fonts(testing::RenderWorldOptions().paths);
  std::vector<std::u16string> lines{u"Vajeh"};
  TextTextureKey key{u"Vajeh", "regular", 40, 0.5f, 1};
  const TextTexture* first = cache_.Text(fonts, key, lines);
  ASSERT_TRUE(first);
  EXPECT_EQ(cache_.Text(fonts, key, lines), first);
  EXPECT_EQ(cache_.textRenders(), 1);
  // The pixel size is part of the key, so one pixel more makes a separate entry with its own
  // render.
  key.pixelSize = 41;
  EXPECT_NE(cache_.Text(fonts, key, lines), first);
  EXPECT_EQ(cache_.textRenders(), 2);
}

TEST_F(TextureCacheTest, UnusedEntriesAreFreedAfterAWhile) {
  ASSERT_TRUE(cache_.Image(art_, "art/shapes.svg", 1));
  // The texture is not asked for in any of these frames, so the cache may drop it. A pointer from
  // Image must not be kept over such a stretch.
  for (int i = 0; i < 400; ++i) cache_.EndFrame();
  EXPECT_EQ(cache_.imageCount(), 0u);
}

}  // namespace
}  // namespace engine
