#pragma once
/// How many new names one client address may start counting per minute, so that a flood of
/// made-up names cannot fill the store. A name counts once however many of its first visits
/// are in flight together. Thread-safe; memory stays bounded by the limit times the addresses
/// seen in the last minute.

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace tallymint::serve {

class NewNameLimiter {
public:
  using Clock = std::chrono::steady_clock;
  explicit NewNameLimiter(int perMinute) : perMinute_(perMinute) {}

  enum class Answer {
    Reserved, ///< `name` took one of the address's new names (give it back if it was not new)
    Known,    ///< `name` is among the address's new names of the last minute already
    Refused,  ///< the address has used up its new names for now
  };
  Answer reserve(const std::string &address, const std::string &name,
                 Clock::time_point now = Clock::now());
  /// Gives back what reserve() took for `name`, when it turned out not to be new.
  void release(const std::string &address, const std::string &name);

private:
  using Recent = std::deque<std::pair<Clock::time_point, std::string>>;
  static void forgetOld(Recent &recent, Clock::time_point now);

  int perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, Recent> recent_;
  unsigned callsSinceSweep_ = 0;
};

} // namespace tallymint::serve
