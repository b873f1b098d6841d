#pragma once
// Persian modes as cents above their tonic. Quarter tones are exact: koron
// lowers a note by 50 cents and sori raises it by 50, so a mode is just seven
// numbers and any of them may sit between the piano's keys.

#include <array>

namespace vajeh::sounds {

inline constexpr double kKoron = -50;
inline constexpr double kSori = 50;

struct Mode {
  const char* name;
  std::array<double, 7> cents;  // degrees 0..6 above the tonic

  // Mahur: bright, the intervals of the major scale.
  static Mode Mahur();
  // Shur: the second degree koron, then the minor third, fourth, fifth, minor sixth and seventh.
  static Mode Shur();
  // Segah: a tonic that is itself a koron note; the second and the fifth a three-quarter tone above the notes below
  // them.
  static Mode Segah();
  // Chahargah: two three-quarter tones with a wide step between, in both halves of the octave.
  static Mode Chahargah();
  // Homayun: the second degree koron over a major third, and a minor sixth and seventh.
  static Mode Homayun();
};

// Frequency of a degree of the mode; degrees below 0 or above 6 go down or up by octaves.
double Pitch(double tonicHz, const Mode& mode, int degree);

}  // namespace vajeh::sounds
