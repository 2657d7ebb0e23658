/*
 * Keeps, per client address, a deque of (time, name) reservations in arrival order under one
 * mutex. reserve() drops entries older than a minute, then answers Known, Refused or Reserved.
 * release() removes one entry again. Every 4096th reserve() sweeps all addresses and erases those
 * left empty.
 */
#include "serve/NewNameLimiter.h"

#include <algorithm>

namespace tallymint::serve {

namespace {
constexpr auto Window = std::chrono::minutes(1);
}

void NewNameLimiter::forgetOld(Recent &recent, Clock::time_point now) {
  // The front is the oldest entry, provided the times passed in do not decrease.
  while (!recent.empty() && now - recent.front().first >= Window)
    recent.pop_front();
}

NewNameLimiter::Answer NewNameLimiter::reserve(const std::string &address, const std::string &name,
                                               Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (++callsSinceSweep_ >= 4096) { // addresses quiet for a minute are forgotten
    callsSinceSweep_ = 0;
    for (auto it = recent_.begin(); it != recent_.end();) {
      forgetOld(it->second, now);
      it = it->second.empty() ? recent_.erase(it) : std::next(it);
    }
  }
  Recent &recent = recent_[address];
  forgetOld(recent, now);
  // Known is checked before the limit, so a name already reserved is never refused.
  if (std::any_of(recent.begin(), recent.end(),
                  [&](const auto &entry) { return entry.second == name; }))
    return Answer::Known;
  if (int(recent.size()) >= perMinute_)
    return Answer::Refused;
  recent.emplace_back(now, name);
  return Answer::Reserved;
}

void NewNameLimiter::release(const std::string &address, const std::string &name) {
  std::lock_guard lock(mutex_);
  const auto found = recent_.find(address);
  if (found == recent_.end())
    return;
  Recent &recent = found->second;
  // Searching from the back removes the newest entry with that name; std::next(entry).base() is
  // the forward iterator to that same element.
  const auto entry =
      std::find_if(recent.rbegin(), recent.rend(), [&](const auto &e) { return e.second == name; });
  if (entry != recent.rend())
    recent.erase(std::next(entry).base());
}

} // namespace tallymint::serve
