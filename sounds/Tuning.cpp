#include "sounds/Tuning.h"

#include <cmath>

namespace vajeh::sounds {

Mode Mode::Mahur() { return {"Mahur", {0, 200, 400, 500, 700, 900, 1100}}; }

Mode Mode::Shur() { return {"Shur", {0, 200 + kKoron, 300, 500, 700, 800, 1000}}; }

Mode Mode::Segah() { return {"Segah", {0, 200 + kKoron, 350, 500, 700 + kKoron, 850, 1000}}; }

Mode Mode::Chahargah() { return {"Chahargah", {0, 200 + kKoron, 400, 500, 700, 900 + kKoron, 1100}}; }

Mode Mode::Homayun() { return {"Homayun", {0, 200 + kKoron, 400, 500, 700, 800, 1000}}; }

double Pitch(double tonicHz, const Mode& mode, int degree) {
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int step = degree - 7 * octave;
  return tonicHz * std::exp2(octave + mode.cents[static_cast<size_t>(step)] / 1200);
}

}  // namespace vajeh::sounds
