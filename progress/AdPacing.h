#pragma once
// When the level flow may ask for an interstitial advert: once enough levels have
// been started since the last one, and once enough time has passed. Plain rules
// over the game manager's counters; the game manager applies them.

namespace vajeh::economy {

struct AdPacing {
  int levelsTillNextAd = 0;
  double nextAdAtMillis = 0;  // device time, milliseconds since 1970
};

bool InterstitialDue(const AdPacing& pacing, double nowMillis);
// A level started: one level fewer to wait for, never below none.
int LevelsTillNextAdAfterStart(int levelsTillNextAd);
// An interstitial was shown: the wait starts again, in levels and in time.
AdPacing AfterInterstitial(double nowMillis, int minLevelsTillNextAd, int timeBetweenAdsSeconds);

}  // namespace vajeh::economy
