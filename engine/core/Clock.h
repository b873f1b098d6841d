#pragma once
// The device clock: UTC and local wall-clock time. Injected so that scripts and
// tests can set and advance it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Millis = std::chrono::milliseconds;
using UtcTime = std::chrono::sys_time<Millis>;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual UtcTime UtcNow() const = 0;
  // Offset of local time from UTC at `at`, in minutes (Tehran is +210).
  virtual int LocalOffsetMinutes(UtcTime at) const = 0;
  // Local wall-clock time expressed on the UTC axis (UtcNow + offset).
  UtcTime LocalNow() const;
  int64_t UtcNowMillis() const { return UtcNow().time_since_epoch().count(); }
};

class SystemClock final : public Clock {
 public:
  UtcTime UtcNow() const override;
  int LocalOffsetMinutes(UtcTime at) const override;
};

// A clock that only moves when told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(UtcTime start, int offsetMinutes = 0) : now_(start), offset_(offsetMinutes) {}
  UtcTime UtcNow() const override { return now_; }
  int LocalOffsetMinutes(UtcTime) const override { return offset_; }
  void Set(UtcTime t) { now_ = t; }
  void Advance(Millis d) { now_ += d; }

 private:
  UtcTime now_;
  int offset_;
};

// "2026-12-23T10:00:00Z", "2026-12-23T10:00:00.250Z", "2026-12-23T13:30:00+03:30".
std::optional<UtcTime> ParseIso8601(std::string_view text);
// "2026-12-23T10:00:00.000Z".
std::string FormatIso8601(UtcTime t);

}  // namespace engine
