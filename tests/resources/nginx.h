#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

/// A real web server on a free loopback port, for as long as this exists. It sends the first 32 KB of
/// `slowFile` at once and then crawls, so that a test can cut a download off; a request for a range has no
/// such limit.
class Nginx {
 public:
  /// Throws when it does not start.
  Nginx(const std::filesystem::path& root, const std::string& slowFile);
  ~Nginx();

  std::string url() const { return "http://127.0.0.1:" + std::to_string(_port); }

 private:
  bool Start(const std::filesystem::path& root, const std::string& slowFile);

  TempFolder _folder;
  int _port = 0;
  pid_t _process = 0;
};
