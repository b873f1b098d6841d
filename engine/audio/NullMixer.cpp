#include "engine/audio/NullMixer.h"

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
    return std::make_unique<NullVoice>(clip->length(), loop);
  }
  std::string_view name() const override { return "null"; }
};
}  // namespace

std::shared_ptr<AudioMixer> MakeNullMixer() { return AudioMixer::Create(std::make_unique<NullOutput>()); }

}  // namespace engine
