#pragma once
// A job that runs on a thread of its own. Run() calls Begin(), then DoWork()
// until Stop() is asked, and in every case, also when the work throws,
// SetStopped(), which raises OnStopped on the worker thread.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Signal.h"

namespace vajeh::levels {

// Owned through std::shared_ptr: the thread holds the worker until it ends, so
// an owner may let go of a running worker.
class Worker : public std::enable_shared_from_this<Worker> {
 public:
  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  virtual ~Worker();

  // Connect listeners to OnStopped before the worker starts.
  engine::Signal<> OnStopped;

  void Stop();
  bool Stopping() const;
  bool Stopped() const;
  float Progress() const;
  void SetProgress(float value);

  // Starts a new thread that runs Run(). A worker starts once.
  virtual void StartWorker();
  // Blocks until Run() has ended, OnStopped raised, or `limit` has passed; true
  // when it ended. Scripted runs wait so that results land on fixed frames.
  bool WaitUntilEnded(std::chrono::milliseconds limit) const;

 protected:
  virtual void DoWork() = 0;
  virtual void Begin() = 0;
  virtual void SetStopped();

 private:
  void Run();

  mutable std::mutex stopLock;
  mutable std::mutex progressLock;
  mutable std::condition_variable endedSignal_;
  bool stopping = false;
  bool stopped = false;
  bool ended_ = false;  // Run() is past SetStopped()
  float progress = 0;
  std::thread thread_;
};

}  // namespace vajeh::levels
