#pragma once
/// How many new names one client address may start counting per minute, so that a flood of
/// made-up names cannot fill the store. Thread-safe; memory stays bounded by the addresses
/// seen in the last minute.

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tallymint::serve {

class NewNameLimiter {
public:
  using Clock = std::chrono::steady_clock;
  explicit NewNameLimiter(int perMinute) : perMinute_(perMinute) {}

  /// Takes one new name from `address`'s allowance; false when the last minute used it up.
  bool reserve(const std::string &address, Clock::time_point now = Clock::now());
  /// Gives back what reserve() took, when the name turned out not to be new.
  void release(const std::string &address);

private:
  void forgetOld(std::deque<Clock::time_point> &times, Clock::time_point now) const;

  int perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::deque<Clock::time_point>> recent_;
  unsigned callsSinceSweep_ = 0;
};

} // namespace tallymint::serve
