#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace content {

/// A place in a content source. Line 0 stands for the file as a whole.
class Location {
 public:
  Location() = default;
  Location(const std::filesystem::path& file, int line = 0)
      : _file(std::make_shared<const std::string>(file.string())), _line(line) {}

  /// Another line of the same file.
  Location AtLine(int line) const {
    Location other = *this;
    other._line = line;
    return other;
  }

  std::string ToString() const {
    return (_file ? *_file : "") + (_line > 0 ? ":" + std::to_string(_line) : "");
  }

 private:
  std::shared_ptr<const std::string> _file;
  int _line = 0;
};

/// A fault in a content source, worded as a compiler would: "file:line: what is wrong".
class ContentError : public std::runtime_error {
 public:
  ContentError(const Location& where, const std::string& message)
      : std::runtime_error(where.ToString() + ": " + message) {}
};

}  // namespace content
