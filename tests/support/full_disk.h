#pragma once

#include <sys/resource.h>

#include <csignal>

/// Lets no file grow past a size, as a full disk would not.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) : _handler(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit limit{bytes, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    signal(SIGXFSZ, _handler);
  }

 private:
  sighandler_t _handler;
  rlimit _limit{};
};
