#include "engine/render/ArtLibrary.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/sdl/render/RenderServices.h"
#include "engine/sdl/render/SdlHandles.h"
#include "engine/sdl/render/SvgRaster.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

TEST(ArtLibraryTest, SliceAttributeTakesOneTwoOrFourNumbersInCssOrder) {
  struct Case {
    const char* svg;
    std::optional<Border> expected;  // left, bottom, right, top
  };
  const Case cases[] = {
      {R"(<svg width="9" data-slice="72">)", Border{72, 72, 72, 72}},
      {R"(<svg data-slice="10 20">)", Border{20, 10, 20, 10}},
      {R"(<svg data-slice=" 1 2 3 4 ">)", Border{4, 3, 2, 1}},
      {R"(<svg data-slice="1.5 2.5 3.5 4.5">)", Border{4.5f, 3.5f, 2.5f, 1.5f}},
      {R"(<svg width="9">)", std::nullopt},
      {R"(<svg data-slice="1 2 3">)", std::nullopt},
      {R"(<svg data-slice="-4">)", std::nullopt},
      {R"(<svg data-slice="wide">)", std::nullopt},
      {R"(<svg data-slice="4 px">)", std::nullopt},
      {R"(<svg data-slice="4)", std::nullopt},
      {R"(<svg><g data-slice="4"/></svg>)", std::nullopt},  // only the root element counts
      {"no svg at all", std::nullopt},
  };
  for (const Case& c : cases) {
    auto b = ArtLibrary::ParseSliceAttribute(c.svg);
    ASSERT_EQ(b.has_value(), c.expected.has_value()) << c.svg;
    if (!b) continue;
    EXPECT_EQ(b->left, c.expected->left) << c.svg;
    EXPECT_EQ(b->bottom, c.expected->bottom) << c.svg;
    EXPECT_EQ(b->right, c.expected->right) << c.svg;
    EXPECT_EQ(b->top, c.expected->top) << c.svg;
  }
}

TEST(ArtLibraryTest, FindsArtByNameWithItsSizeAndBorder) {
  World world(testing::RenderWorldOptions());
  RegisterRenderServices(world);
  ArtLibrary& art = *world.services().Get<ArtLibrary>();
  EXPECT_EQ(art.Resolve("frame"), "art/frame.svg");
  EXPECT_EQ(art.Resolve("frame.svg"), "art/frame.svg");
  EXPECT_EQ(art.Resolve("nothing"), "");
  const ArtLibrary::File* frame = art.Find("art/frame.svg");
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->svg);
  EXPECT_EQ(frame->naturalSize, Vec2(30, 30));
  ASSERT_TRUE(frame->slice);
  EXPECT_EQ(frame->slice->left, 10);
}

// The size read from the root element must be the one the rasteriser gives the
// picture, since textures are cut to it; roots it cannot read plainly (other
// units, a width without a height) are left to the rasteriser.
TEST(ArtLibraryTest, NaturalSizeIsTheRasterisersSizeOfThePicture) {
  struct Case {
    const char* root;
    Vec2 size;
  };
  const Case cases[] = {
      {R"(width="128" height="64" viewBox="0 0 256 128")", {128, 64}},
      {R"(width="10.5" height="7.2")", {11, 8}},
      {R"(width="10px" height='20px')", {10, 20}},
      {"\n  width=\"64\"\n  height=\"48\"", {64, 48}},
      {R"(viewBox="5,5,33.3,44")", {34, 44}},
      {R"(width="100%" height="100%" viewBox="0 0 50 60")", {50, 60}},
      {R"(width="40" viewBox="0 0 50 60")", {40, 60}},
      {R"(width="2in" height="1in")", {192, 96}},
  };
  const auto dir = std::filesystem::temp_directory_path() / "vajeh_art_size_test";
  std::filesystem::create_directories(dir / "art");
  Paths paths;
  paths.assetRoots = {dir};
  ArtLibrary art(paths, RasterisedSvgSize);
  int index = 0;
  for (const Case& c : cases) {
    const std::string text = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" )") + c.root +
                             R"(><rect x="1" y="1" width="3" height="3"/></svg>)";
    const std::string sprite = "art/case" + std::to_string(index++) + ".svg";
    std::ofstream(dir / sprite) << text;
    const ArtLibrary::File* file = art.Find(sprite);
    ASSERT_TRUE(file) << c.root;
    EXPECT_EQ(file->naturalSize, c.size) << c.root;
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SurfacePtr raster(IMG_LoadSizedSVG_RW(rw, 0, 0));
    SDL_RWclose(rw);
    ASSERT_TRUE(raster) << c.root;
    EXPECT_EQ(file->naturalSize, Vec2(static_cast<float>(raster->w), static_cast<float>(raster->h))) << c.root;
  }
  // Inches are read only by rasterising: a library that cannot rasterise refuses them.
  Log::SetStderrEnabled(false);
  ArtLibrary unsized(paths);
  EXPECT_FALSE(unsized.Find("art/case" + std::to_string(index - 1) + ".svg"));
  EXPECT_TRUE(unsized.Find("art/case0.svg"));
  Log::SetStderrEnabled(true);
  std::filesystem::remove_all(dir);
}

TEST(ArtLibraryTest, SetArtTintsAndSlicesAndLeavesTheImageAloneWhenArtIsMissing) {
  Log::SetStderrEnabled(false);
  World world(testing::RenderWorldOptions());
  Image& image = world.CreateObject("I").AddComponent<Image>();
  const Color tint{0.2f, 0.4f, 0.6f, 1};
  ASSERT_TRUE(SetArt(image, "frame", tint));
  EXPECT_EQ(image.sprite, "art/frame.svg");
  EXPECT_EQ(image.color, tint);
  EXPECT_EQ(image.type, Image::Type::Sliced);
  EXPECT_EQ(image.border.top, 10);

  ASSERT_TRUE(SetArt(image, "shapes"));  // no border of its own: back to simple
  EXPECT_EQ(image.type, Image::Type::Simple);
  ASSERT_TRUE(SetArt(image, "shapes", Color::White(), Border{1, 2, 3, 4}));
  EXPECT_EQ(image.type, Image::Type::Sliced);
  EXPECT_EQ(image.border.right, 3);

  EXPECT_FALSE(SetArt(image, "missing", Color::Black()));
  EXPECT_EQ(image.sprite, "art/shapes.svg");
  EXPECT_EQ(image.color, Color::White());
  EXPECT_FALSE(SetArt(image, "broken"));
  Log::SetStderrEnabled(true);
}

}  // namespace
}  // namespace engine
