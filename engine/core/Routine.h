#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the frame loop.
//
//   Routine Blink(Image& image) {
//     for (;;) { image.color.a = 1 - image.color.a; co_await WaitSeconds(0.5); }
//   }
//   StartRoutine(Blink(image));
//
// A routine may also `co_await` another Routine, which then runs as its next step.
// Waits resume after the frame's updates, except EndOfFrame, which resumes after drawing.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using RoutineId = int64_t;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a nested step of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

enum class WaitKind { Frames, EndOfFrame, Seconds, Until };

struct Wait {
  WaitKind kind = WaitKind::Frames;
  int frames = 1;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == WaitKind::Until && condition && condition(); }
  bool await_suspend(std::coroutine_handle<> h);
  void await_resume() const {}
};

inline Wait NextFrame() { return {WaitKind::Frames, 1, 0, {}}; }
inline Wait WaitFrames(int n) { return {WaitKind::Frames, n, 0, {}}; }
inline Wait EndOfFrame() { return {WaitKind::EndOfFrame, 0, 0, {}}; }
// Seconds of game time.
inline Wait WaitSeconds(double seconds) { return {WaitKind::Seconds, 0, seconds, {}}; }
inline Wait WaitSeconds(float seconds) { return WaitSeconds(static_cast<double>(seconds)); }
// Checked after each frame's updates (and once at once).
inline Wait WaitUntil(std::function<bool()> condition) { return {WaitKind::Until, 0, 0, std::move(condition)}; }

// Runs the routines of one world. Used by World and Component.
class RoutineScheduler {
 public:
  enum class Phase { AfterUpdate, EndOfFrame };

  RoutineScheduler();
  ~RoutineScheduler();

  // Starts a routine for an owner and runs it to its first wait.
  RoutineId Start(Routine routine, const void* owner, std::weak_ptr<const bool> ownerLife);
  void Stop(RoutineId id);
  void StopAllFor(const void* owner);
  void StopAll();
  // The frame number and game time that waits started from now count from.
  void BeginFrame(int64_t frame, double time);
  void Resume(Phase phase);
  size_t count() const;

 private:
  struct Entry;
  friend struct Wait;
  void Suspend(std::coroutine_handle<> leaf, const Wait& wait);
  void RunEntry(Entry& entry);
  void Cleanup();

  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
  int64_t frame_ = 0;
  double time_ = 0;
  Phase phase_ = Phase::AfterUpdate;
  bool inPass_ = false;
};

}  // namespace engine
