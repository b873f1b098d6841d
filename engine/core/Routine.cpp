/*
 * Drives coroutines from their first step to their destruction. Start takes over the coroutine and
 * runs it to its first wait, which finds the running entry through thread-local pointers and
 * records there what to resume and when. Resume then checks the entries once per phase and
 * continues those that are ready. Stopping only marks an entry dead; Cleanup destroys it outside a
 * pass, because a pass walks the entries by index.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

struct RoutineScheduler::Entry {
  RoutineId id = 0;
  const void* owner = nullptr;
  std::weak_ptr<const bool> ownerLife;
  Routine::Handle root;
  // The innermost suspended coroutine, which differs from root while a nested routine is being
  // awaited. Only root is owned here.
  std::coroutine_handle<> leaf;
  Wait wait;
  int64_t waitFrame = 0;
  double waitTime = 0;
  // Keeps an EndOfFrame wait made during the end-of-frame pass from resuming again in the same
  // frame.
  bool waitSetInEndPass = false;
  bool running = false;
  bool dead = false;

  ~Entry() {
    if (root) root.destroy();
  }
};

namespace {
thread_local RoutineScheduler* g_scheduler = nullptr;
thread_local void* g_entry = nullptr;
}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  // Hands control straight to the awaiting routine; without one, the no-op handle returns control
  // to RunEntry.
  if (auto next = h.promise().continuation) return next;
  return std::noop_coroutine();
}

// The exception stops here: the routine then counts as finished, and a routine awaiting it carries
// on.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Exception(std::string("[Routine] ") + e.what());
  } catch (...) {
    Log::Exception("[Routine] unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
  handle_.promise().continuation = parent;
  return handle_;
}

bool Wait::await_suspend(std::coroutine_handle<> h) {
  if (!g_scheduler || !g_entry) {
    Log::Error("[Routine] a wait was awaited outside of a running routine");
    // False resumes the coroutine at once, so the wait is skipped.
    return false;
  }
  g_scheduler->Suspend(h, *this);
  return true;
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

void RoutineScheduler::Suspend(std::coroutine_handle<> leaf, const Wait& wait) {
  auto& entry = *static_cast<Entry*>(g_entry);
  entry.leaf = leaf;
  entry.wait = wait;
  entry.waitFrame = frame_;
  entry.waitTime = time_;
  entry.waitSetInEndPass = inPass_ && phase_ == Phase::EndOfFrame;
}

void RoutineScheduler::RunEntry(Entry& entry) {
  // Saved and restored because a running routine can start another, which nests this call.
  RoutineScheduler* prevScheduler = g_scheduler;
  void* prevEntry = g_entry;
  g_scheduler = this;
  g_entry = &entry;
  entry.running = true;
  entry.leaf.resume();
  entry.running = false;
  g_scheduler = prevScheduler;
  g_entry = prevEntry;
  if (entry.root.done()) entry.dead = true;
}

RoutineId RoutineScheduler::Start(Routine routine, const void* owner, std::weak_ptr<const bool> ownerLife) {
  if (!routine.valid()) return 0;
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->ownerLife = std::move(ownerLife);
  entry->root = routine.release();
  entry->leaf = entry->root;
  // Stays valid when the vector grows, since the entry itself lives on the heap.
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  // Copied first because Cleanup may destroy an entry that finished in its first run.
  RoutineId id = ref.id;
  RunEntry(ref);
  if (!inPass_) Cleanup();
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id == id) e->dead = true;
  }
  if (!inPass_) Cleanup();
}

void RoutineScheduler::StopAllFor(const void* owner) {
  for (auto& e : entries_) {
    if (e->owner == owner) e->dead = true;
  }
  if (!inPass_) Cleanup();
}

void RoutineScheduler::StopAll() {
  for (auto& e : entries_) e->dead = true;
  if (!inPass_) Cleanup();
}

void RoutineScheduler::Cleanup() {
  // A routine that stops itself is only destroyed once its resume has returned.
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead && !e->running; });
}

void RoutineScheduler::BeginFrame(int64_t frame, double time) {
  frame_ = frame;
  time_ = time;
}

void RoutineScheduler::Resume(Phase phase) {
  const int64_t frame = frame_;
  const double time = time_;
  phase_ = phase;
  bool wasInPass = inPass_;
  inPass_ = true;
  // Routines started during this pass wait for the next one.
  size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.dead || e.running) continue;
    // The owner is gone, so the coroutine must not run again.
    if (e.ownerLife.expired()) {
      e.dead = true;
      continue;
    }
    bool ready = false;
    switch (e.wait.kind) {
      // WaitFrames(2) made in frame 10 resumes after the updates of frame 12.
      case WaitKind::Frames: ready = phase == Phase::AfterUpdate && frame >= e.waitFrame + e.wait.frames; break;
      case WaitKind::Seconds:
        // The frame test makes even a wait of zero seconds last until a later frame.
        ready = phase == Phase::AfterUpdate && frame > e.waitFrame && time >= e.waitTime + e.wait.seconds;
        break;
      case WaitKind::Until:
        ready = phase == Phase::AfterUpdate && frame > e.waitFrame && (!e.wait.condition || e.wait.condition());
        break;
      case WaitKind::EndOfFrame:
        // Made during the updates of frame 10, it resumes at the end of frame 10; made in that end
        // pass, at the end of frame 11.
        ready = phase == Phase::EndOfFrame && (frame > e.waitFrame || !e.waitSetInEndPass);
        break;
    }
    if (ready) RunEntry(e);
  }
  // A nested pass leaves the cleanup to the outer one, which is still using the entries.
  inPass_ = wasInPass;
  if (!inPass_) Cleanup();
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

}  // namespace engine
