#include "features/rewards/UpdateReward.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/PopupManager.h"
#include "progress/GameManager.h"

namespace vajeh {

namespace rewards {

UpdateRewardStart DecideUpdateReward(int64_t storedVersion, int nextVersion, bool freshInstall) {
  if (UpdateRewardOwed(storedVersion, nextVersion)) return UpdateRewardStart::Offer;
  if (storedVersion == 0 && freshInstall) return UpdateRewardStart::SettleQuietly;
  return UpdateRewardStart::Nothing;
}

bool UpdateRewardOwed(int64_t storedVersion, int nextVersion) {
  return storedVersion != 0 && storedVersion < nextVersion;
}

}  // namespace rewards

namespace {
constexpr float kRewardCoinsDelay = 0.3f;
}  // namespace

int64_t UpdateReward::storedVersion() const { return world().settings().GetInt(kVersionKey, 0); }

// At the first frame rather than on waking: the popups wake after the managers.
void UpdateReward::Start() {
  auto* saves = SaveManager::Of(world());
  bool fresh = !saves || !saves->HasLoadedSave();
  switch (rewards::DecideUpdateReward(storedVersion(), nextVersion, fresh)) {
    case rewards::UpdateRewardStart::Offer:
      if (auto* popups = PopupManager::Of(world())) popups->Show(popupId);
      break;
    case rewards::UpdateRewardStart::SettleQuietly: world().settings().SetInt(kVersionKey, nextVersion); break;
    case rewards::UpdateRewardStart::Nothing: break;
  }
}

bool UpdateReward::ClaimReward() {
  if (!rewards::UpdateRewardOwed(storedVersion(), nextVersion)) {
    engine::Log::Info("[UpdateReward] the reward of this version is already settled");
    return false;
  }
  world().settings().SetInt(kVersionKey, nextVersion);
  auto* gm = GameManager::Of(world());
  if (!gm) return false;
  engine::GameObject* from = popup ? popup.get() : &gameObject();
  gm->AddCoinsAnimate(kRewardCoins, from->rect(), kRewardCoinsDelay);
  return true;
}

void UpdateReward::ReportState(nlohmann::ordered_json& state) const {
  int64_t stored = storedVersion();
  state["updateReward"] = {
      {"__V", stored}, {"nextVersion", nextVersion}, {"owed", rewards::UpdateRewardOwed(stored, nextVersion)}};
}

void ClaimUpdateRewardButton::Clicked() {
  if (auto* reward = UpdateReward::Of(world())) reward->ClaimReward();
  HideOwnPopup();
}

}  // namespace vajeh
