#include "progress/AdPacing.h"

#include <algorithm>

namespace vajeh::economy {

bool InterstitialDue(const AdPacing& pacing, double nowMillis) {
  return pacing.levelsTillNextAd <= 0 && nowMillis >= pacing.nextAdAtMillis;
}

int LevelsTillNextAdAfterStart(int levelsTillNextAd) { return std::max(0, levelsTillNextAd - 1); }

AdPacing AfterInterstitial(double nowMillis, int minLevelsTillNextAd, int timeBetweenAdsSeconds) {
  return {minLevelsTillNextAd, nowMillis + timeBetweenAdsSeconds * 1000.0};
}

}  // namespace vajeh::economy
