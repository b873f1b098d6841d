#pragma once
// The main-thread side of a worker: an engine object named "worker" whose
// component checks every frame whether its worker has stopped, then calls back
// and destroys its object. The callback thus runs on the main thread, at most
// one frame after the worker ends. A world that awaits background work (scripted
// runs) waits for the worker as it starts, so the callback comes on the first
// poll, and the run does not depend on how fast the thread was.

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "levels/Worker.h"

namespace engine {
class World;
}

namespace vajeh::levels {

class WorkerBehaviour : public engine::Component {
 public:
  using FinishedCallback = std::function<void(Worker&)>;

  // Makes the poller object, hands it the worker and the callback, and starts the
  // worker; waits for it as long as the world awaits background work.
  static WorkerBehaviour& StartWorker(engine::World& world, std::shared_ptr<Worker> worker,
                                      FinishedCallback finishedCallback);

  void Update() override;

 private:
  std::shared_ptr<Worker> worker;
  FinishedCallback finishedCallback;
};

}  // namespace vajeh::levels
