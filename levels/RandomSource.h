#pragma once
// The random source of board generation. Its only draw is a uniform integer in
// [a, b); sources can be seeded, recorded and fed a fixed sequence of draws.

#include <cstdint>
#include <random>
#include <vector>

namespace vajeh::levels {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform integer in [a, b); a when the range is empty.
  virtual int Range(int a, int b) = 0;
};

// Mersenne twister with its own uniform draw, so a seed gives the same board on
// every platform.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint32_t seed);
  int Range(int a, int b) override;

 private:
  std::mt19937 engine_;
};

struct Draw {
  int a = 0;
  int b = 0;
  int value = 0;
  bool operator==(const Draw&) const = default;
};

// Passes every draw on to another source and keeps a copy.
class RecordingRandom final : public RandomSource {
 public:
  explicit RecordingRandom(RandomSource& inner) : inner_(inner) {}
  int Range(int a, int b) override;
  const std::vector<Draw>& draws() const { return draws_; }

 private:
  RandomSource& inner_;
  std::vector<Draw> draws_;
};

// Answers with a fixed sequence of draws. A draw asked with other bounds than
// the next one given, or after the sequence ends, answers a and marks the
// source as diverged.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<Draw> draws) : draws_(std::move(draws)) {}
  int Range(int a, int b) override;
  bool diverged() const { return diverged_; }
  bool finished() const { return next_ == draws_.size(); }

 private:
  std::vector<Draw> draws_;
  size_t next_ = 0;
  bool diverged_ = false;
};

}  // namespace vajeh::levels
