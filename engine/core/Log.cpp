/*
 * Sends each message to stderr and to the subscribers held in one process-wide state. A mutex
 * guards the subscriber table, the id counter and the stderr switch; Write copies what it needs
 * under the lock and delivers after releasing it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "info";
}

namespace {
struct LogState {
  std::mutex mutex;
  std::map<int, LogSubscriber> subscribers;
  int nextId = 1;
  bool toStderr = true;
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::map<int, LogSubscriber> subscribers;
  bool toStderr = false;
  {
    std::lock_guard lock(state.mutex);
    subscribers = state.subscribers;
    toStderr = state.toStderr;
  }
  if (toStderr) {
    std::string_view name = LogLevelName(level);
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(message.size()),
                 message.data());
  }
  // Calling from the copy lets a subscriber log or unsubscribe without deadlock; one removed
  // meanwhile by another thread may still get this message.
  for (auto& [id, subscriber] : subscribers) subscriber(level, message);
}

void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }
void Exception(std::string_view message) { Write(LogLevel::Exception, message); }

int Subscribe(LogSubscriber subscriber) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  int id = state.nextId++;
  state.subscribers.emplace(id, std::move(subscriber));
  return id;
}

void Unsubscribe(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.subscribers.erase(id);
}

void SetStderrEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.toStderr = enabled;
}

}  // namespace Log
}  // namespace engine
