#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tovik {

/// One of the servers of tests/support/peers.py, which nobody here wrote, in a process of its own on loopback.
class PeerProcess {
 public:
  /// Returns once it listens; throws if it does not start.
  explicit PeerProcess(const std::vector<std::string>& arguments);
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;
  ~PeerProcess();

  std::string HelloUrl() const;
  std::string Address() const;
  void Signal(int signal) const;

 private:
  pid_t pid = -1;
  int port = 0;
};

}  // namespace tovik
