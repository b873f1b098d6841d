#pragma once
// The update reward: a player who updated from an earlier version that knew the
// reward gets 60 coins once for the new version. The stored setting "__V" holds
// the version whose reward is settled; it is written when the reward is claimed,
// so a reward closed unclaimed is offered again at the next start.

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/StateReporter.h"
#include "features/hearts/HeartPopup.h"
#include "framework/SingletonComponent.h"

namespace vajeh {

namespace rewards {
enum class UpdateRewardStart { Offer, SettleQuietly, Nothing };
// What a start does. A fresh installation settles the version without a reward;
// a stored version of 0 beside a save (a version from before the reward) gets none.
UpdateRewardStart DecideUpdateReward(int64_t storedVersion, int nextVersion, bool freshInstall);
bool UpdateRewardOwed(int64_t storedVersion, int nextVersion);
}  // namespace rewards

class UpdateReward final : public SingletonComponent<UpdateReward>, public engine::IStateReporter {
 public:
  static constexpr int kRewardCoins = 60;
  static constexpr const char* kVersionKey = "__V";

  int nextVersion = 0;
  engine::Handle<engine::GameObject> popup;  // where the reward's coins fly from
  std::string popupId = "UpdateReward";

  // Gives the reward once per version; false when it is not owed.
  bool ClaimReward();
  int64_t storedVersion() const;

  void Start() override;
  void ReportState(nlohmann::ordered_json& state) const override;
};

// The claim button of the popup "UpdateReward": claims and closes.
class ClaimUpdateRewardButton final : public HeartPopupButton {
 protected:
  void Clicked() override;
};

}  // namespace vajeh
