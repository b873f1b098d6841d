#include "levels/WorkerBehaviour.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace vajeh::levels {

WorkerBehaviour& WorkerBehaviour::StartWorker(engine::World& world, std::shared_ptr<Worker> worker,
                                              FinishedCallback finishedCallback) {
  engine::GameObject& object = world.CreateObject("worker");
  WorkerBehaviour& poller = object.AddComponent<WorkerBehaviour>();
  poller.worker = std::move(worker);
  poller.finishedCallback = std::move(finishedCallback);
  if (!poller.worker) {
    engine::Log::Error("[WorkerBehaviour] StartWorker: no worker given");
    world.Destroy(&object);
    return poller;
  }
  poller.worker->StartWorker();
  const engine::Millis wait = world.awaitBackgroundWork();
  if (wait.count() > 0 && !poller.worker->WaitUntilEnded(wait)) {
    engine::Log::Warning("[WorkerBehaviour] the worker did not finish within " + std::to_string(wait.count()) +
                         " ms; its result comes on the first frame after it ends");
  }
  return poller;
}

void WorkerBehaviour::Update() {
  if (!worker || !worker->Stopped()) return;
  std::shared_ptr<Worker> finished = std::move(worker);
  if (finishedCallback) finishedCallback(*finished);
  world().Destroy(&gameObject());
}

}  // namespace vajeh::levels
