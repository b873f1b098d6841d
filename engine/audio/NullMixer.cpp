#include "engine/audio/NullMixer.h"

#include <unordered_map>

#include "engine/audio/OggLength.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;

class NullVoice final : public AudioVoice {
 public:
  NullVoice(double length, bool loop) : length_(length), loop_(loop) {}
  bool Start(float) override { return true; }
  bool HasEnded(double dt) override {
    played_ += dt;
    return !loop_ && played_ >= length_ - kTimeEpsilon;
  }
  void SetVolume(float) override {}

 private:
  double length_;
  bool loop_;
  double played_ = 0;
};

class NullOutput final : public AudioOutput {
 public:
  std::unique_ptr<AudioVoice> CreateVoice(const ClipPtr& clip, bool loop) override {
    return std::make_unique<NullVoice>(Length(clip), loop);
  }
  std::string_view name() const override { return "null"; }

 private:
  // An encoded clip's length is read from its file once, when it first plays;
  // one that cannot be read lasts no time.
  double Length(const ClipPtr& clip) {
    if (!clip->encoded()) return clip->length();
    auto [it, added] = encodedLengths_.try_emplace(clip.get(), clip, 0.0);
    if (added) it->second.second = ReadOggVorbisLength(clip->encodedFile).value_or(0.0);
    return it->second.second;
  }

  std::unordered_map<const AudioClip*, std::pair<ClipPtr, double>> encodedLengths_;  // the clip kept alive
};
}  // namespace

std::shared_ptr<AudioMixer> MakeNullMixer() { return AudioMixer::Create(std::make_unique<NullOutput>()); }

}  // namespace engine
