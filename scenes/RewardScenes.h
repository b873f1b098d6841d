#pragma once
// The coin rewards of the game scene: their managers, the menu's wheel and store
// buttons, and their popups ("lucky_wheel", "daily_gift", "store", "UpdateReward").

#include "scenes/Scenes.h"

namespace vajeh {

class UpdateReward;

struct RewardParts {
  UpdateReward* updateReward = nullptr;
};

// The daily gift and the update reward, asleep on the managers' object.
RewardParts AddRewardManagers(engine::GameObject& managers, const GameContent& content, const SceneSetup& setup);
// The wheel button (with its wait) and the store button of the main screen.
void BuildRewardButtons(engine::GameObject& main, GameSceneParts& parts);
void BuildRewardPopups(engine::GameObject& canvas, GameSceneParts& parts, const RewardParts& rewards);

}  // namespace vajeh
