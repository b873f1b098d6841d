#include "levels/Worker.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace vajeh::levels {

Worker::~Worker() {
  // The last owner is either the thread itself, as it ends, or someone after
  // the thread has let go of the worker, when joining no longer waits for work.
  if (thread_.joinable()) {
    if (thread_.get_id() == std::this_thread::get_id()) {
      thread_.detach();
    } else {
      thread_.join();
    }
  }
}

void Worker::Stop() {
  std::lock_guard lock(stopLock);
  stopping = true;
}

bool Worker::Stopping() const {
  std::lock_guard lock(stopLock);
  return stopping;
}

bool Worker::Stopped() const {
  std::lock_guard lock(stopLock);
  return stopped;
}

float Worker::Progress() const {
  std::lock_guard lock(progressLock);
  return progress;
}

void Worker::SetProgress(float value) {
  std::lock_guard lock(progressLock);
  progress = value;
}

void Worker::StartWorker() {
  std::shared_ptr<Worker> self = weak_from_this().lock();
  if (!self) {
    engine::Log::Error("[Worker] StartWorker: a worker must be owned by a shared_ptr");
    return;
  }
  if (thread_.joinable()) {
    engine::Log::Error("[Worker] StartWorker: the worker has already started");
    return;
  }
  thread_ = std::thread([self = std::move(self)] { self->Run(); });
}

void Worker::Run() {
  try {
    Begin();
    while (!Stopping()) DoWork();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("[Worker] the work failed: ") + e.what());
  } catch (...) {
    engine::Log::Exception("[Worker] the work failed");
  }
  SetStopped();
  {
    std::lock_guard lock(stopLock);
    ended_ = true;
  }
  endedSignal_.notify_all();
}

bool Worker::WaitUntilEnded(std::chrono::milliseconds limit) const {
  std::unique_lock lock(stopLock);
  return endedSignal_.wait_for(lock, limit, [this] { return ended_; });
}

void Worker::SetStopped() {
  {
    std::lock_guard lock(stopLock);
    stopped = true;
  }
  if (!OnStopped.empty()) OnStopped();
}

}  // namespace vajeh::levels
