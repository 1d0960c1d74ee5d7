#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json_fwd.hpp>

namespace host {

/// A file of JSON lines, each with its time. A full one becomes NAME.old in place of the one before, so two
/// files' worth is all that is kept. A record that cannot be written is dropped. Safe from any thread.
class RecordLog {
 public:
  static constexpr std::uintmax_t kFullBytes = 1 << 20;

  explicit RecordLog(std::filesystem::path file) : _file(std::move(file)) {}

  void Append(nlohmann::json record);

 private:
  void MakeRoom(std::size_t bytes);

  std::filesystem::path _file;
  std::mutex _mutex;
  std::ofstream _stream;
  std::uintmax_t _size = 0;
};

}  // namespace host
