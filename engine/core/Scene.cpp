/*
 * Keeps the list of registered scenes and turns load requests into one deferred switch. LoadScene
 * and a finished asynchronous load just set pendingIndex_, so the last request before the end of
 * the frame wins. Update runs the preload steps of the current asynchronous load, and
 * ApplyPendingSwitch then does the switch and completes the operation.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

int SceneManager::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= scenes_.size()) {
    Log::Error("[SceneManager] no scene at build index " + std::to_string(buildIndex));
    return;
  }
  pendingIndex_ = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
  int index = IndexOf(name);
  if (index < 0) {
    Log::Error("[SceneManager] no scene named " + name);
    return;
  }
  LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= scenes_.size()) {
    Log::Error("[SceneManager] no scene at build index " + std::to_string(buildIndex));
    // Marked done at once, so a caller that waits on isDone does not wait for ever.
    op->isDone = true;
    return op;
  }
  async_ = op;
  asyncIndex_ = buildIndex;
  asyncStep_ = 0;
  return op;
}

void SceneManager::LoadSceneNow(int buildIndex) {
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= scenes_.size()) return;
  Switch(buildIndex);
}

void SceneManager::Update() {
  if (!async_ || async_->isDone) return;
  const auto& steps = scenes_[static_cast<size_t>(asyncIndex_)].preload;
  if (asyncStep_ < steps.size()) steps[asyncStep_++]();
  // The minimum of 1 avoids dividing by zero without preload steps. With two of four steps done,
  // progress is 0.9 * 2 / 4 = 0.45.
  float total = static_cast<float>(std::max<size_t>(steps.size(), 1));
  float done = steps.empty() ? 1.0f : static_cast<float>(asyncStep_);
  async_->progress = 0.9f * done / total;
  if (asyncStep_ >= steps.size() && async_->allowSceneActivation) pendingIndex_ = asyncIndex_;
}

void SceneManager::ApplyPendingSwitch() {
  if (pendingIndex_ < 0) return;
  int index = pendingIndex_;
  // Cleared before the switch, so a LoadScene made by the scene's builder stays pending for the
  // next frame.
  pendingIndex_ = -1;
  Switch(index);
  if (async_ && asyncIndex_ == index) {
    async_->progress = 1;
    async_->isDone = true;
    async_.reset();
    asyncIndex_ = -1;
  }
}

void SceneManager::Switch(int buildIndex) {
  world_.DestroySceneRoots(world_.activeSceneId());
  // Set before the builder runs, because CreateObject stamps new objects with the active id.
  world_.SetActiveSceneId(nextSceneId_++);
  activeIndex_ = buildIndex;
  activeName_ = scenes_[static_cast<size_t>(buildIndex)].name;
  Log::Info("[SceneManager] scene " + activeName_);
  if (scenes_[static_cast<size_t>(buildIndex)].build) scenes_[static_cast<size_t>(buildIndex)].build(world_);
}

}  // namespace engine
