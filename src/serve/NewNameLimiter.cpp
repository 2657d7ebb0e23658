#include "serve/NewNameLimiter.h"

namespace tallymint::serve {

namespace {
constexpr auto Window = std::chrono::minutes(1);
}

void NewNameLimiter::forgetOld(std::deque<Clock::time_point> &times, Clock::time_point now) const {
  while (!times.empty() && now - times.front() >= Window)
    times.pop_front();
}

bool NewNameLimiter::reserve(const std::string &address, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (++callsSinceSweep_ >= 4096) { // addresses quiet for a minute are forgotten
    callsSinceSweep_ = 0;
    for (auto it = recent_.begin(); it != recent_.end();) {
      forgetOld(it->second, now);
      it = it->second.empty() ? recent_.erase(it) : std::next(it);
    }
  }
  std::deque<Clock::time_point> &times = recent_[address];
  forgetOld(times, now);
  if (int(times.size()) >= perMinute_)
    return false;
  times.push_back(now);
  return true;
}

void NewNameLimiter::release(const std::string &address) {
  std::lock_guard lock(mutex_);
  if (auto found = recent_.find(address); found != recent_.end() && !found->second.empty())
    found->second.pop_back();
}

} // namespace tallymint::serve
