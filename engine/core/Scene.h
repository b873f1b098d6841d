#pragma once
// Scenes: builder functions in a build list. Switching destroys the roots of the
// scene that is left, except those marked to survive, and builds the next one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

struct SceneDefinition {
  std::string name;
  std::function<void(World&)> build;
  // Work done a step per frame while the scene loads asynchronously.
  std::vector<std::function<void()>> preload;
};

class AsyncOperation {
 public:
  float progress = 0;  // 0..0.9 while loading, 1 when done
  bool isDone = false;
  bool allowSceneActivation = true;
};

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  void Register(SceneDefinition scene) { scenes_.push_back(std::move(scene)); }
  // The switch happens at the end of the frame.
  void LoadScene(int buildIndex);
  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Builds a scene at once; for start-up and tests.
  void LoadSceneNow(int buildIndex);

  const std::string& activeSceneName() const { return activeName_; }
  int activeSceneIndex() const { return activeIndex_; }

  // Called by the world each frame.
  void Update();
  void ApplyPendingSwitch();

 private:
  int IndexOf(const std::string& name) const;
  void Switch(int buildIndex);

  World& world_;
  std::vector<SceneDefinition> scenes_;
  std::string activeName_;
  int activeIndex_ = -1;
  int pendingIndex_ = -1;
  int nextSceneId_ = 1;
  std::shared_ptr<AsyncOperation> async_;
  int asyncIndex_ = -1;
  size_t asyncStep_ = 0;
};

}  // namespace engine
