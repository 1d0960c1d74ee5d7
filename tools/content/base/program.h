#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

/// Runs a program from the search path, without a shell, and gives all that it printed. The first of
/// `command` is its name. Throws std::runtime_error, with that output, unless it succeeds.
std::string RunProgram(const std::vector<std::string>& command);

/// A private folder for the files that programs hand each other. It is removed with all that is in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace content
