#pragma once
// The sound player: configured sound entries by id, one new source for each play,
// separate switches for music and sound effects (saved under "sound_manager").

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/StateReporter.h"
#include "framework/SingletonComponent.h"
#include "framework/save/ISaveable.h"

namespace vajeh {

// Finds clips by name; the game's sound bank registers one on the world.
class ClipLibrary {
 public:
  virtual ~ClipLibrary() = default;
  virtual engine::ClipPtr Find(const std::string& name) const = 0;
};

struct SoundInfo {
  enum class Type { SoundEffect = 0, Music = 1 };
  std::string id;
  std::string clipName;  // looked up in the clip library when the player wakes
  engine::ClipPtr clip;
  Type type = Type::SoundEffect;
  bool playAndLoopOnStart = false;
  float clipVolume = 1;
};

class SoundManager final : public SingletonComponent<SoundManager>, public ISaveable, public engine::IStateReporter {
 public:
  std::vector<SoundInfo> sounds;  // configured
  bool IsMusicOn = true;
  bool IsSoundEffectsOn = true;

  void Play(const std::string& id) { Play(id, false, 0); }
  void Play(const std::string& id, bool loop, float playDelay);
  void Stop(const std::string& id);
  void Stop(SoundInfo::Type type);
  void SetSoundTypeOnOff(SoundInfo::Type type, bool isOn);
  void PlayAtStart(SoundInfo::Type type);
  // Puts the theme's clips behind "bkg-music", "bkg-game" and "victory" and
  // restarts the background music.
  void SetThemeMusics(const std::string& backgroundMusic, const std::string& backgroundGame, const std::string& win);

  // Ids of the sounds playing or waiting to play, in the order they were started.
  std::vector<std::string> PlayingIds() const;

  // State key "sound": the two switches, `music` and `soundEffects`.
  void ReportState(nlohmann::ordered_json& state) const override;

  std::string SaveId() const override { return "sound_manager"; }
  nlohmann::ordered_json Save() override;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  struct Playing {
    std::string id;
    SoundInfo::Type type;
    std::unique_ptr<engine::AudioSource> source;
  };
  SoundInfo* Find(const std::string& id);
  engine::ClipPtr Clip(const std::string& name);

  std::vector<Playing> playing_;
};

}  // namespace vajeh
