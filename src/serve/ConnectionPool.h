#pragma once
/// A fixed set of database connections shared by worker threads: a thread borrows one for a
/// statement and hands it back. Never more threads use the store at once than there are
/// connections, so a borrow waits only when the pool was made too small.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace tallymint::serve {

template <typename Connection> class ConnectionPool {
public:
  class Lease {
  public:
    Lease(ConnectionPool &pool, std::unique_ptr<Connection> connection)
        : pool_(pool), connection_(std::move(connection)) {}
    Lease(const Lease &) = delete;
    Lease &operator=(const Lease &) = delete;
    ~Lease() { pool_.giveBack(std::move(connection_)); }
    Connection &operator*() const { return *connection_; }
    Connection *operator->() const { return connection_.get(); }

  private:
    ConnectionPool &pool_;
    std::unique_ptr<Connection> connection_;
  };

  void add(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(mutex_);
    free_.push_back(std::move(connection));
  }

  Lease borrow() {
    std::unique_lock lock(mutex_);
    available_.wait(lock, [this] { return !free_.empty(); });
    std::unique_ptr<Connection> connection = std::move(free_.back());
    free_.pop_back();
    return Lease(*this, std::move(connection));
  }

private:
  void giveBack(std::unique_ptr<Connection> connection) {
    {
      std::lock_guard lock(mutex_);
      free_.push_back(std::move(connection));
    }
    available_.notify_one();
  }

  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<Connection>> free_;
};

} // namespace tallymint::serve
