#pragma once
// The log lines written while it lives, of every level, for tests that check what
// the game said.

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace vajeh::testing {

class LogLines {
 public:
  LogLines() {
    engine::Log::SetStderrEnabled(false);
    id_ = engine::Log::Subscribe([this](engine::LogLevel, std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    });
  }
  ~LogLines() {
    engine::Log::Unsubscribe(id_);
    engine::Log::SetStderrEnabled(true);
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // How many lines hold `part`.
  size_t Count(std::string_view part) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [part](const std::string& l) { return l.find(part) != l.npos; }));
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  int id_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace vajeh::testing
