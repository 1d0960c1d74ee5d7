/*
 * Stamps a record with the time and appends it as one line under a lock, after MakeRoom has opened
 * the file or moved a full one aside.
 */
#include "host/reports/record_log.h"

#include <nlohmann/json.hpp>

#include "engine/time/calendar.h"

namespace host {

namespace fs = std::filesystem;

void RecordLog::Append(nlohmann::json record) {
  record["time"] = engine::Calendar::Now().ToString("yyyy-MM-dd HH:mm:ss");
  // A strict dump would throw on invalid UTF-8, such as a character cut in half.
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (line.size() > kFullBytes) return;

  std::scoped_lock lock(_mutex);
  MakeRoom(line.size());
  _stream << line << std::flush;
  _size += line.size();
  // A failed stream stays failed; a fresh, closed one makes the next call open the file again.
  if (!_stream) _stream = {};
}

void RecordLog::MakeRoom(std::size_t bytes) {
  std::error_code error;
  if (!_stream.is_open()) {
    fs::create_directories(_file.parent_path(), error);
    _stream.open(_file, std::ios::app);
    _size = fs::file_size(_file, error);
    // On an error file_size gives the largest value, which would overflow the sum below.
    if (error) _size = 0;
  }
  if (_size + bytes <= kFullBytes) return;
  fs::rename(_file, fs::path(_file) += ".old", error);
  _stream = std::ofstream(_file);
  _size = 0;
}

}  // namespace host
