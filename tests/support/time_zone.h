#pragma once

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

/// Puts the process in a time zone, given in the form of the TZ variable, while it exists.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* before = getenv("TZ")) _before = before;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    _before ? setenv("TZ", _before->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> _before;
};
