// render-sounds OUTDIR: writes every effect and music loop as a WAV file, with
// one line of measurements per clip, so the sounds can be heard and checked. The
// build encodes these files into the game's assets/sounds.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/ClipAnalysis.h"
#include "engine/core/Files.h"
#include "sounds/Sounds.h"
#include "tools/ToolCommand.h"

namespace vajeh::tools {

namespace {
struct Rendered {
  std::string file;
  engine::ClipPtr clip;
};

// Named as the game names the clips: effects by their id, music as theme<N>/menu, game and win.
std::vector<Rendered> RenderAll() {
  std::vector<Rendered> out;
  for (std::string_view id : sounds::EffectIds()) out.push_back({std::string(id) + ".wav", sounds::MakeEffect(id)});
  for (size_t t = 0; t < sounds::MusicThemes().size(); ++t) {
    const auto music = sounds::MakeThemeMusic(sounds::MusicThemes()[t]);
    const std::string prefix = "theme" + std::to_string(t) + "/";
    out.push_back({prefix + "menu.wav", music.menu});
    out.push_back({prefix + "game.wav", music.game});
    out.push_back({prefix + "win.wav", music.win});
  }
  return out;
}

int RunRenderSounds(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: vajeh-tools render-sounds OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = args[0];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "render-sounds: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  const std::vector<Rendered> clips = RenderAll();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::printf("%-32s %7s %8s %8s %9s %8s %8s\n", "file", "seconds", "peak dB", "rms dB", "centroid", "ends", "seam");
  for (const auto& r : clips) {
    std::filesystem::create_directories((dir / r.file).parent_path(), ec);
    if (auto error = engine::WriteFileAtomic(dir / r.file, engine::EncodeWav(*r.clip))) {
      std::fprintf(stderr, "render-sounds: %s\n", error->c_str());
      return 1;
    }
    const engine::ClipStats s = engine::Analyse(*r.clip);
    std::printf("%-32s %7.3f %8.1f %8.1f %7.0fHz %8.5f %4.4f/%.4f\n", r.file.c_str(), s.length,
                engine::Decibels(s.peak), engine::Decibels(s.rms), s.centroidHz, std::max(s.firstLevel, s.lastLevel),
                s.seamStep, s.edgeStep);
  }
  std::printf("rendered %zu clips in %.0f ms\n", clips.size(), took.count());
  return 0;
}
}  // namespace

// The command's name has a hyphen, which the registration macro cannot paste.
[[maybe_unused]] static const bool kRegisteredRenderSounds = RegisterCommand(
    {"render-sounds", "render-sounds OUTDIR", "writes every sound effect and music loop as WAV", RunRenderSounds});

}  // namespace vajeh::tools
